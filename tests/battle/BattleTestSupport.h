/*
 * Builds the state that the launcher suites start from and gives them short ways to reach a
 * battle. SetUp runs the army fixture first, then adds fake services, the battle registration, a
 * stand-alone battle scene and mana for the player, so a fight passes its check unless a test
 * spoils it. Tests make a request and an opponent, start them through Starter() or OpenVersus(),
 * and answer the loopback server with WonLog() or a refusal. The controller, the scene registry
 * and the player are shared state, which is why every test goes through SetUp and TearDown.
 */
#pragma once
// The battle suites' fixture: the army fixture's player (army 0 holding two cards) with the battle
// templates, an army mana cost of 6 within a "FATIGUE" of 12 out of 20, fake services for the
// analytics and a plain "BattleScene" to load on top.
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleStarter.h"
#include "battle/BattleSubsystem.h"
#include "battle/PopupFinishBattle.h"
#include "battle/PopupVS.h"
#include "core/hooks/OfferHooks.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeServices.h"
#include "tests/armies/ArmyTestSupport.h"
#include "tests/support/PlainScene.h"

namespace battle_test {

using engine::testing::TestResponse;

constexpr const char* kBoss = "/Skarvel//api/StartBattleBoss";

class BattleTest : public armies_test::ArmyTest {
public:
    void SetUp() override {
        armies_test::ArmyTest::SetUp();
        fakes.Install(engine::services::Services::Current());
        Kestrune::RegisterBattle();
        // The fixture's controller was made before the battles registered.
        Kestrune::GameController::Instance().BattleStarter = Kestrune::BattleLauncher::Factory();
        // The extra root object lets a test see that the loaded battle scene has its own
        // "EventSystem" switched off.
        engine::SceneManager::Register("BattleScene", [](engine::Scene& scene) {
            engine::testing::BuildPlainScene(scene);
            engine::GameObject::Create("EventSystem");
        });
        Kestrune::ResourceStatic bottle;
        bottle.Type = "Fatigue bottle";
        Config().resouceTypes.push_back(bottle);
        // With a cost of 6, a current value of 12 and a maximum of 20 both suffice; tests fail the
        // check by lowering one of them, to 5 for the maximum or 2 for the value.
        ThePlayer().AddStat("FATIGUE", 12, 0, 20);
        ThePlayer().Armies.at(0)->SetManaCost(6);
    }
    void TearDown() override {
        // The hook outlives the fixture object, so it is reset before the base fixture goes.
        Kestrune::OfferHooks::AskOffer.Reset();
        armies_test::ArmyTest::TearDown();
    }

    Kestrune::BattleStarter& Starter() {
        // The cast is to a reference, so a launcher of another type throws std::bad_cast instead
        // of giving null.
        return dynamic_cast<Kestrune::BattleStarter&>(*Kestrune::GameController::Instance().BattleStarter);
    }
    static Kestrune::BattleRequest Request(const std::string& type, int enemyId = 9, int armyIndex = 0) {
        Kestrune::BattleRequest request;
        request.enemyType = type;
        request.enemyID = enemyId;
        request.armyIndex = armyIndex;
        return request;
    }
    static Kestrune::OpponentData Opponent(bool withSquads = true) {
        Kestrune::OpponentData opponent;
        opponent.ID = 9;
        opponent.Name.Set("EN", "Frost Wyrm");
        opponent.Attack = 1200;
        opponent.Health = 34000;
        opponent.GraphicPartName = "boss_wyrm";
        opponent.Type = "B";
        if (withSquads) opponent.Squads.resize(1);
        return opponent;
    }
    // A won log with one reward of each kind.
    static std::string WonLog() {
        return R"({"Success":"true","IsWin":true,"Back":"ice","Armies":{"Player":[{"Army":1,"Squad":1}],
                   "Opponent":[{"Army":2,"Squad":6}]},"Battle":{"Turns":[{"Turn":1}]},
                   "RewardsForBattle":[{"Type":"Money","Amount":{"baseValue":50}}]})";
    }
    // Returns null when the popup never opens, so callers assert on the result before they click.
    // The extra frames run after the popup is found and before a test uses it.
    PopupVS* OpenVersus(const Kestrune::OpponentData& opponent, std::shared_ptr<Kestrune::BattleLauncher::AfterBattleEvent> event = nullptr) {
        Starter().PrepareBattle(Request("B"), opponent, std::move(event));
        PopupVS* popup = nullptr;
        EXPECT_TRUE(app.RunUntil([&] { return (popup = dynamic_cast<PopupVS*>(OpenPopup("PopupVS"))) != nullptr; }));
        for (int i = 0; i < 5; ++i) app.Step();
        return popup;
    }
    static bool BattleSceneLoaded() { return engine::SceneManager::GetSceneByName("BattleScene") != nullptr; }

    engine::services::FakeServices fakes;
};

}  // namespace battle_test
