/*
 * Drives the arena screens by clicks and lets requests, answers and animations run out between the
 * steps. Set-up first clears the server's arena state, then installs the fake services and
 * registers the templates, and only then logs in. A test calls EnterArenas before anything else,
 * because List and Single reach their managers through the scene that is current at that moment.
 * Press and Settle carry it from one screen to the next, and Open finds the popup that came up. A
 * test that makes profiles refuse has the handlers put back in TearDown.
 */
#pragma once
// The arena screens against the in-process sample server: a logged-in player of the data files
// (40th level, VIP 3, 5 arena tickets) with the arenas of the sample data, standing in the arena
// scene. Fights play on a plain battle scene on top.
#include <gtest/gtest.h>

#include <string>

#include "arena/ArenaPopups.h"
#include "arena/ArenaScene.h"
#include "arena/ArenaSubsystem.h"
#include "arena/SingleArena.h"
#include "armies/ArmiesSubsystem.h"
#include "battle/BattleStarter.h"
#include "battle/BattleSubsystem.h"
#include "cards/CardsSubsystem.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/popups/AnswerPopups.h"
#include "core/popups/PopupOneButton.h"
#include "engine/net/HttpPump.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeServices.h"
#include "model/arena/ArenaRuntime.h"
#include "social/SocialSubsystem.h"
#include "tests/model/player/SampleSessionTest.h"
#include "tests/support/PlainScene.h"
#include "tests/support/UiDriver.h"
#include "tools/sample-server/MailEndpoints.h"
#include "widgets/WidgetsSubsystem.h"

namespace arena_test {

class ArenaTest : public player_test::SampleSessionTest {
protected:
    void SetUp() override {
        sample->state().erase("arenaStates");
        // The fakes take the place of the current services before any screen is built, so what the
        // screens schedule ends up in this fixture's own object, where tests can read it.
        fakes.Install(engine::services::Services::Current());
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterAnswerPopupTemplates();
        Kestrune::RegisterWidgets();
        Kestrune::RegisterCards();
        Kestrune::RegisterArmies();
        Kestrune::RegisterBattle();
        Kestrune::RegisterSocial();
        Kestrune::RegisterArena();
        player_test::SampleSessionTest::SetUp();
        // The controller may have been made before the battles registered.
        Kestrune::GameController::Instance().BattleStarter = Kestrune::BattleLauncher::Factory();
        engine::SceneManager::Register("City", &engine::testing::BuildPlainScene);
        engine::SceneManager::Register("BattleScene", [](engine::Scene& scene) { engine::testing::BuildPlainScene(scene); });
        ThePlayer().isLoggedIn = true;
    }

    ArenaScene* EnterArenas() {
        // The reference turns false once its scene is destroyed. When an arena scene is entered
        // from an arena scene, the type check alone would already pass on the old one, so the wait
        // also needs the old scene gone.
        engine::Ref<BaseScene> before(Kestrune::GameController::Instance().scene());
        const bool hadScene = bool(before);
        Kestrune::GameController::Instance().LoadScene("ArenaScene");
        EXPECT_TRUE(app.RunUntil([before, hadScene] {
            return dynamic_cast<ArenaScene*>(Kestrune::GameController::Instance().scene()) && (!hadScene || !before);
        }));
        Settle();
        return dynamic_cast<ArenaScene*>(Kestrune::GameController::Instance().scene());
    }
    // Dereferences without a check, so the arena scene must be the current one. After a fight this
    // holds only once the game is back from the battle scene.
    Kestrune::ArenaMainManager& List() { return *EnterArenasScene()->ArenasManager; }
    ArenaScene* EnterArenasScene() { return dynamic_cast<ArenaScene*>(Kestrune::GameController::Instance().scene()); }
    Kestrune::SingleArenaManager& Single() { return *List().SingleArena; }

    // A failed ASSERT leaves only this helper, not the test that called it, so the test runs on to
    // its own next check.
    void Press(const std::string& what) {
        ASSERT_TRUE(ui.Click(what));
        Settle();
    }
    void Settle() {
        // An answer may open a popup or send a further request, so one quiet moment is not enough.
        // Each of the six rounds waits until no request is active and then advances the app by
        // 0.6, or 3.6 in all.
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(app.RunUntilLoopback([] { return engine::net::HttpPump::Current().ActiveCount() == 0; }));
            app.Advance(0.6);
        }
    }
    template <class P>
    static P* Open() {
        // A closed popup can still turn up in the search, so the first one that is not closed is
        // returned. Null means none is open, which some tests expect.
        for (P* p : engine::FindObjectsOfType<P>())
            if (!p->IsClosed()) return p;
        return nullptr;
    }
    static std::vector<std::string> Names(const std::vector<engine::Ref<Kestrune::ArenaPanelUI>>& panels) {
        std::vector<std::string> names;
        // A missing panel or label becomes "?", so it shows up as a difference in the comparison
        // instead of crashing the test.
        for (const auto& p : panels) names.push_back(p && p->nameText ? p->nameText->text : "?");
        return names;
    }

    // Until the test ends, "api/ShowOtherPlayer" refuses, though its answer still carries the profile.
    void RefuseProfiles() {
        sample->OnPost("api/ShowOtherPlayer", [](const boost::json::object& data, Kestrune::Tools::SampleServer&) {
            const auto* id = data.if_contains("playerID");
            // The asked id is echoed when it is an integer; a missing id or one of another type
            // becomes 0.
            const std::string other = id && id->is_int64() ? std::to_string(id->as_int64()) : "0";
            return Kestrune::Tools::SampleAnswer{
                200, R"({"Success":"false","Error":"Refused.","Other":{"PlayerId":)" + other + R"(,"Name":"Brynja"}})"};
        });
        profilesRefused = true;
    }
    void TearDown() override {
        // The refusing handler sits on the sample server and not in the test, so the usual mail
        // endpoints are registered over it before the base class tears down.
        if (profilesRefused) Kestrune::Tools::RegisterMailEndpoints(*sample);
        player_test::SampleSessionTest::TearDown();
    }

    engine::services::FakeServices fakes;
    engine::testing::UiDriver ui{app};
    bool profilesRefused = false;
};

}  // namespace arena_test
