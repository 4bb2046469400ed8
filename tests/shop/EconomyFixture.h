/*
 * JSON helpers build the text that the fixture feeds in, either straight to the JSON reader or as
 * the body of a server answer. SetUp installs the fake services, registers the templates, logs the
 * player in, stores the item types, gives the endpoints a plain success answer and then waits for
 * the scene. A test then changes an answer, sets the player's inventory and slots, opens a popup
 * and lets it settle. What the game sent is read back afterwards from the server's request list,
 * so a check must come after the wait that lets the request arrive.
 */
#pragma once
// The chest, VIP and achievement screens against a loopback game server: a logged-in player on a
// plain scene with the real templates, a few item types, and a player state the test sets
// through the real refresh ("api/GetPlayer").
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <mutex>
#include <string>
#include <vector>

#include "cards/CardsSubsystem.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/popups/AnswerPopups.h"
#include "engine/json/Reader.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeServices.h"
#include "model/player/Player.h"
#include "shop/EconomySubsystem.h"
#include "shop/ShopSubsystem.h"
#include "tests/core/io/IoTestSupport.h"
#include "tests/support/PlainScene.h"
#include "tests/support/UiDriver.h"
#include "widgets/WidgetsSubsystem.h"

namespace economy_test {

// Base is written as both baseValue and effectiveValue, so an amount made here carries no bonus:
// Amount(5, 0, 10) reads 5 in both, with the limits 0 and 10.
inline std::string Amount(int base, int min, int max) {
    return R"({"baseValue":)" + std::to_string(base) + R"(,"effectiveValue":)" + std::to_string(base) +
           R"(,"maxValue":)" + std::to_string(max) + R"(,"minValue":)" + std::to_string(min) + R"(,"type":"Amount"})";
}
// The upper limit is the largest 32-bit int, so no non-negative amount passed here can exceed it.
inline std::string Resource(const std::string& type, int amount) {
    return R"({"Amount":)" + Amount(amount, 0, 2147483647) + R"(,"CardTypeID":0,"Type":")" + type + R"("})";
}
// The box name goes between quotes without escaping, so it must hold no quote or backslash.
inline std::string Slot(int number, const std::string& box, int seconds, int cost) {
    return R"({"Slot":)" + std::to_string(number) + R"(,"Box":")" + box + R"(","RemainingTime":)" +
           std::to_string(seconds) + R"(,"RemainingCost":)" + std::to_string(cost) + "}";
}
// Items must be finished JSON. A comma is added only once the output has text: {"a", "b"} gives
// [a,b] and an empty list gives [].
inline std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : ",") + i;
    return "[" + out + "]";
}

// Type and kind are put in quotes, but box is inserted as raw JSON, so the default becomes a JSON
// null and not the text "null".
inline std::string ItemType(const std::string& type, const std::string& kind, const std::string& box = "null") {
    return R"({"Type":")" + type + R"(","ResourceType":")" + kind + R"(","Name":{"EN":")" + type +
           R"("},"Description":{"EN":"About )" + type + R"("},"GraphicPartName":"pic","BoxProperty":)" + box + "}";
}

class EconomyTest : public io_test::IoTest {
protected:
    // A fatal assertion in SetUp makes GoogleTest skip the test body, so a test can count on the
    // scene being there.
    void SetUp() override {
        services.Install(engine::services::Services::Current());
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterAnswerPopupTemplates();
        Kestrune::RegisterWidgets();
        Kestrune::RegisterCards();
        Kestrune::RegisterShop();
        Kestrune::RegisterEconomy();
        engine::SceneManager::Register("City", &engine::testing::BuildPlainScene);
        auto& player = Kestrune::Player::Instance();
        player.isLoggedIn = true;
        player.playerId = 500;
        player.SessionId = "sess-1";
        const std::string box = R"({"OpenTime":3600,"OpenPriceInGems":30,"PlainRewards":)" +
                                Join({Resource("Money", 500)}) + R"(,"PossibleRewards":)" +
                                Join({Resource("Dust common", 5)}) + "}";
        // The two boxes cover both shapes: the chest has a time, a gem price and rewards, the gift
        // box has time 0, empty lists and no gem price at all.
        Config().OnItemTypes(Read<std::vector<Kestrune::ResourceStatic>>(
            Join({ItemType("Premium money", "CURRENCY"), ItemType("Money", "CURRENCY"), ItemType("Dust common", "DUST"),
                  ItemType("Wooden chest", "BOX", box),
                  ItemType("Gift box", "BOX", R"({"OpenTime":0,"PlainRewards":[],"PossibleRewards":[]})"),
                  ItemType("vip", "OLD")})));
        // Endpoints written with a leading "/" reach the server with it.
        for (const char* ok : {"api/SlotOpen", "api/SlotUse", "api/UseItem", "/api/UseItem", "ObtainAchievementReward.do",
                               "/api/ObtainDailyTask", "/api/ObtainDailyBonus", "ObtainMailAttachments.do",
                               "api/GetPlayer"})
            Answer(ok, R"({"Success":"true"})");
        Kestrune::GameController::Instance().LoadScene("City");
        ASSERT_TRUE(app.RunUntil([] { return Kestrune::GameController::Instance().scene() != nullptr; }));
        app.Step();
    }

    // The endpoint is appended as it stands, so "/api/UseItem" is served at
    // "/Skarvel//api/UseItem", a different path from that of "api/UseItem". SetPlayer counts on a
    // later answer replacing the one from SetUp.
    void Answer(const std::string& endpoint, const std::string& body) {
        server.On("/Skarvel/" + endpoint, engine::testing::TestResponse::Json(body));
    }
    // The player block as "api/GetPlayer" and every other answer of the test would carry it.
    void SetPlayer(const std::string& inventory, const std::string& slots) {
        // Both arguments are raw JSON arrays, as Join makes them. A failed wait ends only this
        // function, not the calling test.
        const std::string block = R"({"Inventory":)" + inventory + R"(,"Slots":)" + slots + "}";
        Answer("api/GetPlayer", R"({"Success":"true","Player":)" + block + "}");
        bool done = false;
        Kestrune::IOManager::Instance().UpdatePlayerState([&](bool) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }

    template <class T>
    static T Read(const std::string& text) {
        // Unreadable text is reported with the text itself and yields a default T, so the test
        // goes on with empty data.
        auto read = engine::json::Read<T>(text);
        EXPECT_TRUE(read.has_value()) << text;
        return read ? *read : T{};
    }

    Kestrune::GameConfiguration& Config() { return *Kestrune::Player::_gameConfiguration; }
    BaseScene& Scene() { return *Kestrune::GameController::Instance().scene(); }
    template <class T>
    T* Find() { return Scene().gameObject()->GetComponentInChildren<T>(); }
    template <class T>
    T* OpenOne(const std::string& name) {
        // The wait fails without stopping the test, so the result can be null and callers check
        // it. The popup is looked up again after settling, in case it went away meanwhile.
        Scene().OpenPopup<T>(name);
        EXPECT_TRUE(app.RunUntil([&] { return Find<T>() != nullptr; }));
        Settle();
        return Find<T>();
    }
    // Time moves on both before and after the wait for idle, so timed steps started by an answer
    // get to run too.
    void Settle() {
        app.Advance(1);
        StepUntilIdle();
        app.Advance(0.5);
    }
    // Adds 1 for each exact path match, so the spellings with and without a leading "/" are
    // counted apart.
    size_t Count(const std::string& endpoint) {
        size_t n = 0;
        for (const auto& r : server.Requests()) n += r.path == "/Skarvel/" + endpoint;
        return n;
    }
    // The form data of the last request to that endpoint.
    boost::json::object Sent(const std::string& endpoint) {
        // Each match overwrites the one before, which leaves the last. No matching request gives
        // an empty object, while a section that is not a JSON object makes Boost.JSON throw.
        boost::json::object data;
        for (const auto& r : server.Requests())
            if (r.path == "/Skarvel/" + endpoint)
                if (const auto* s = r.Section("data")) data = boost::json::parse(s->bytes).as_object();
        return data;
    }

    engine::services::FakeServices services;
    engine::testing::UiDriver ui{app};
};

}  // namespace economy_test
