#pragma once
// The guild screens against the in-process sample server: a logged-in player of the data files
// (no guild, 12800 gold, a guild costing 5000) standing in the guild hall, with the guilds of
// the sample data as they are in the files.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/popups/AnswerPopups.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupOneButton.h"
#include "engine/net/HttpPump.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "social/GuildScene.h"
#include "social/SocialSubsystem.h"
#include "tests/model/player/SampleSessionTest.h"
#include "tests/support/PlainScene.h"
#include "tests/support/UiDriver.h"
#include "widgets/WidgetsSubsystem.h"

namespace guild_test {

class GuildTest : public player_test::SampleSessionTest {
protected:
    void SetUp() override {
        sample->state().erase("guilds");
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterAnswerPopupTemplates();
        Kestrune::RegisterWidgets();
        Kestrune::RegisterSocial();
        player_test::SampleSessionTest::SetUp();
        engine::SceneManager::Register("City", &engine::testing::BuildPlainScene);
        ThePlayer().isLoggedIn = true;
        EnterHall();
    }

    void EnterHall() {
        // The scene shown before is gone once the new hall is current (a new object may take its address).
        engine::Ref<BaseScene> before(Kestrune::GameController::Instance().scene());
        const bool hadScene = bool(before);
        Kestrune::GameController::Instance().LoadScene("GuildScene");
        ASSERT_TRUE(app.RunUntil([before, hadScene] {
            BaseScene* now = Kestrune::GameController::Instance().scene();
            return dynamic_cast<GuildScene*>(now) && (!hadScene || !before);
        }));
        app.Advance(0.5);
    }
    GuildScene& Hall() { return *dynamic_cast<GuildScene*>(Kestrune::GameController::Instance().scene()); }

    // Clicks and lets the requests it starts be answered and the popups they open fade in.
    void Press(const std::string& what) {
        ASSERT_TRUE(ui.Click(what));
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(app.RunUntilLoopback([] { return engine::net::HttpPump::Current().ActiveCount() == 0; }));
            app.Advance(0.6);
        }
    }

    // The open popup (not closing) of that class; null when there is none.
    template <class P>
    static P* Open() {
        for (P* p : engine::FindObjectsOfType<P>())
            if (!p->IsClosed()) return p;
        return nullptr;
    }
    static std::string AlertText() {
        auto* alert = Open<PopupOneButton>();
        return alert && alert->Message ? alert->Message->VisibleText() : "(no alert on screen)";
    }
    static std::string Label(engine::Button* button) {
        auto* text = button ? button->gameObject()->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->VisibleText() : "(no label)";
    }

    engine::testing::UiDriver ui{app};
};

}  // namespace guild_test
