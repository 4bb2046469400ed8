/*
 * Puts a logged-in player on a bare "City" scene, with fake services and a mailbox whose content a
 * test can rewrite at will. Mail and List build the JSON, SetLists stores it in four strings, and
 * the "CheckMail.do" handler pastes those strings together anew for each request. A screen
 * therefore sees changed lists only after it asks again. SetLists has to come before the popup is
 * opened if its first answer is to hold the test's mails. Popups are opened and found below the
 * current scene, so these helpers need SetUp to have loaded it.
 */
#pragma once
// The mail and profile screens against a loopback game server that plays a small mailbox: the
// test keeps the lists the server answers "CheckMail.do" with, and the answers of the other
// endpoints. A logged-in player on a plain scene, with the real templates.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "armies/ArmiesSubsystem.h"
#include "cards/CardsSubsystem.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/popups/AnswerPopups.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeServices.h"
#include "model/player/Player.h"
#include "social/SocialSubsystem.h"
#include "social/mail/MailPages.h"
#include "social/mail/PopupMailBox.h"
#include "social/mail/PopupWriteNewMail.h"
#include "social/profile/PopupPlayerInfo.h"
#include "tests/core/io/IoTestSupport.h"
#include "tests/support/PlainScene.h"
#include "tests/support/UiDriver.h"
#include "widgets/WidgetsSubsystem.h"

namespace mail_test {

// Has to agree with the default toId "500" in Mail, which addresses a mail to the logged-in player
// unless a test says otherwise.
inline constexpr int kPlayer = 500;

// JSON of one mail.
struct Mail {
    // Ids and the read flag are strings because Json() puts them in quotes. Attachments go in
    // unquoted, so they must be a complete JSON array.
    std::string id, from = "Brynja", fromId = "9001", header = "Hello", text = "Hi there", readed = "false",
                to = "Sigrid", toId = "500", attachments = "[]";
    // Nothing is escaped here: a quote or backslash in a field has to be given already escaped, or
    // the whole answer stops being JSON.
    std::string Json() const {
        return R"({"Id":")" + id + R"(","FromName":")" + from + R"(","FromID":")" + fromId + R"(","Header":")" +
               header + R"(","Text":")" + text + R"(","Readed":")" + readed + R"(","ToName":")" + to +
               R"(","ToID":")" + toId + R"(","Date":"2026-12-28","Attachments":)" + attachments + "}";
    }
};

// The unread count isn't worked out from the mails. List({Mail{}}) reports a total of "1" and "0"
// unread although that mail's flag is "false"; a test that needs a count passes it.
inline std::string List(const std::vector<Mail>& mails, int unread = -1) {
    std::string items;
    for (const auto& m : mails) items += (items.empty() ? "" : ",") + m.Json();
    return R"({"TotalMailsCount":")" + std::to_string(mails.size()) + R"(","UnreadedMailsCount":")" +
           std::to_string(unread < 0 ? 0 : unread) + R"(","Mails":[)" + items + "]}";
}

class MailTest : public io_test::IoTest {
protected:
    void SetUp() override {
        services.Install(engine::services::Services::Current());
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterAnswerPopupTemplates();
        Kestrune::RegisterWidgets();
        Kestrune::RegisterCards();
        Kestrune::RegisterArmies();
        Kestrune::RegisterSocial();
        engine::SceneManager::Register("City", &engine::testing::BuildPlainScene);
        auto& player = Kestrune::Player::Instance();
        player.isLoggedIn = true;
        player.playerId = kPlayer;
        player.SessionId = "sess-1";
        server.On("/Skarvel/CheckMail.do", [this](const engine::testing::RecordedRequest&) {
            // Pairs with the lock in SetLists, so one answer never mixes old and new lists.
            std::lock_guard lock(mutex);
            return engine::testing::TestResponse::Json(R"({"Success":"true","PlayersMail":)" + inbox +
                                                       R"(,"SendedMail":)" + sent + R"(,"NewsMail":)" + news +
                                                       R"(,"Rewards":)" + rewards + "}");
        });
        // These answers are fixed and leave the lists alone: after "DeleteMail.do" the mail is
        // still in the next "CheckMail.do" answer unless the test calls SetLists.
        for (const char* ok : {"MarkMailAsReaded.do", "DeleteMail.do", "ObtainMailAttachments.do",
                               "ObtainAllMailRewards.do", "SendMail.do", "api/GetPlayer"})
            server.On(std::string("/Skarvel/") + ok, engine::testing::TestResponse::Json(R"({"Success":"true"})"));
        Kestrune::GameController::Instance().LoadScene("City");
        // A failed assertion in SetUp keeps the test body from running, which lets Scene()
        // dereference the scene without a check.
        ASSERT_TRUE(app.RunUntil([] { return Kestrune::GameController::Instance().scene() != nullptr; }));
        app.Step();
    }

    // Replaces all four lists at once, so one that should be empty is passed as List({}).
    void SetLists(std::string in, std::string out, std::string newsList, std::string rewardList) {
        std::lock_guard lock(mutex);
        inbox = std::move(in), sent = std::move(out), news = std::move(newsList), rewards = std::move(rewardList);
    }

    BaseScene& Scene() { return *Kestrune::GameController::Instance().scene(); }
    template <class T>
    T* Find() { return Scene().gameObject()->GetComponentInChildren<T>(); }
    template <class T>
    T* OpenOne(const std::string& name) {
        // A popup that doesn't appear is only recorded as a failure; the test goes on and gets
        // null from here.
        Scene().OpenPopup<T>(name);
        EXPECT_TRUE(app.RunUntil([&] { return Find<T>() != nullptr; }));
        Settle();
        return Find<T>();
    }
    // The half second after the idle wait gives frames to whatever the last answers set going,
    // such as a popup that opens on one.
    void Settle() {
        app.Advance(1);
        StepUntilIdle();
        app.Advance(0.5);
    }
    size_t Count(const std::string& endpoint) {
        size_t n = 0;
        // Adds one for each recorded request with exactly this path, counted from the start of the
        // test's server, so compare against an earlier count when only new requests matter.
        for (const auto& r : server.Requests()) n += r.path == "/Skarvel/" + endpoint;
        return n;
    }
    // The texts of a page's rows, in order.
    template <class Page>
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        // Empty rows and rows without a MailInboxPrefab are skipped, so the result can be shorter
        // than the page's own list. The page must already be open.
        for (auto& row : Find<Page>()->rows)
            if (auto* preview = row ? row->template GetComponent<MailInboxPrefab>() : nullptr)
                out.push_back(preview->theme->VisibleText());
        return out;
    }

    engine::services::FakeServices services;
    engine::testing::UiDriver ui{app};
    std::mutex mutex;
    // Valid empty lists from the start, so a mailbox opened before any SetLists still gets a
    // well-formed answer.
    std::string inbox = List({}), sent = List({}), news = List({}), rewards = List({});
};

}  // namespace mail_test
