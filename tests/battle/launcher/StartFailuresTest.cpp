// The launcher when a start goes wrong: a versus popup always comes back usable or goes, a stale
// popup starts its own fight, types outside the table and arena enemies that have gone are
// refused with an alert, and the arena's army listener does not pile up.
#include <gtest/gtest.h>

#include "model/arena/ArenaRuntime.h"
#include "tests/battle/BattleTestSupport.h"

namespace battle_test {
namespace {

using Kestrune::BattleStarter;

// These answers differ from a clear refusal, which closes the versus popup: here nobody knows
// whether the fight was accepted, so the popup must stay and allow another try.
TEST_F(BattleTest, AnAnswerThatGivesNothingToGoOnHandsTheVersusPopupBack) {
    struct Case {
        const char* name;
        TestResponse answer;
    };
    // The cases cover unreadable text with a good status, the same with 404, and readable JSON
    // whose Success is absent.
    const Case cases[] = {
        {"a body that does not read", TestResponse::Json("<html>busy</html>")},
        {"the same with a client error status", TestResponse::Json("<html>gone</html>", 404)},
        {"no boolean Success", TestResponse::Json(R"({"IsWin":true})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.On(kBoss, c.answer);
        PopupVS* versus = OpenVersus(Opponent());
        ASSERT_NE(versus, nullptr);
        ASSERT_TRUE(ui.Click(versus->fightButton->gameObject()));
        ASSERT_TRUE(StepUntilIdle());
        for (int i = 0; i < 40; ++i) app.Step();
        // Compares pointers, so a new popup opened in place of the old one would not pass.
        EXPECT_EQ(OpenPopup("PopupVS"), versus);
        EXPECT_EQ(OpenPopup("PopupLoading"), nullptr) << "no \"Prepare to Fight!\" left behind";
        EXPECT_FALSE(BattleSceneLoaded());
        // An alert the failure opened covers the popup while it is up, as any popup on top does;
        // once it goes the popup is usable again.
        for (const char* name : {"PopUpOneButton", "PopupOneButton"})
            while (Popup* alert = OpenPopup(name)) {
                // The loop closes alerts until none is left under this name, as more than one may
                // have opened. The frames in between let each one go, or the same alert would be
                // found again.
                alert->Close();
                for (int i = 0; i < 40; ++i) app.Step();
            }
        EXPECT_EQ(OpenPopup("PopupVS"), versus);
        EXPECT_TRUE(versus->canvasGroup->interactable);
        // Closed and run out before the next case, whose OpenVersus() would otherwise find this
        // popup and not its own.
        versus->Close();
        for (int i = 0; i < 40; ++i) app.Step();
    }
}

// Opens a popup for enemy 9, lets another start for enemy 33 run and be refused, then clicks fight
// in the first popup. The popup must hold on to its own battle and not read whatever is current at
// the click.
TEST_F(BattleTest, AVersusPopupStartsTheFightItWasOpenedFor) {
    server.On(kBoss, TestResponse::Json(WonLog()));
    server.On("/Skarvel//api/StartBattleDefender", TestResponse::Json(R"({"Success":"false"})"));
    PopupVS* versus = OpenVersus(Opponent());
    ASSERT_NE(versus, nullptr);
    // A later start replaces the current battle while the popup waits.
    Starter().PrepareBattle(Request("D", 33));
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(ui.Click(versus->fightButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_EQ(Sent(kBoss).size(), 1u);
    // 9 is the enemy the popup was opened for; 33 would mean that the later start had taken its
    // place.
    EXPECT_EQ(Sent(kBoss).at(0).at("enemyID").as_int64(), 9);
    ASSERT_TRUE(app.RunUntil([] { return BattleSceneLoaded(); }));
    // The click has to make its battle the current one again, since the log is stored there and
    // the scene is shown from it.
    EXPECT_EQ(Starter().CurrentBattle->Request->enemyType, "B") << "the battle shown is the one answered";
    EXPECT_NE(Starter().CurrentBattle->BattleData, nullptr);
}

// The lookup is case-sensitive, so "fb" does not match "FB". The refusal must come before any
// popup or request, with an opponent or without.
TEST_F(BattleTest, AnEnemyTypeOutsideTheTableIsRefusedWithAnAlert) {
    for (bool withOpponent : {false, true}) {
        SCOPED_TRACE(withOpponent);
        if (withOpponent) Starter().PrepareBattle(Request("fb"), Opponent());
        else Starter().PrepareBattle(Request("fb"));
        ASSERT_TRUE(app.RunUntil([&] { return OpenPopup("PopupOneButton") != nullptr; }));
        EXPECT_EQ(AlertText("PopupOneButton"), "This fight cannot be started.");
        // Even with an opponent to show, no versus popup may open for a fight that has nowhere to
        // go.
        EXPECT_EQ(OpenPopup("PopupVS"), nullptr);
        OpenPopup("PopupOneButton")->Close();
        for (int i = 0; i < 40; ++i) app.Step();
    }
    EXPECT_TRUE(server.Requests().empty());
}

// Adds one arena, number 3, that offers one enemy, number 9. It costs nothing to enter, so its
// tests reach the request without holding a ticket.
class ArenaStartTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Kestrune::ArenaData data;
        data.ArenaID = 3;
        data.BattleCost = 0;
        data.BattleForItem = "Arena ticket";
        data.PlayerState.emplace();
        Kestrune::Enemy enemy;
        enemy.Id = 9;
        enemy.Type = "A";
        enemy.Name = "Hrolf";
        data.PlayerState->Enemies = {enemy};
        ThePlayer().AvailableArenas = {std::make_shared<Kestrune::ArenaRuntime>(data)};
    }
    // Leaves arenaBerserk unset, so the fight goes through the versus popup. Passing 9 asks for
    // the enemy on offer; another ID asks for one that is gone.
    static Kestrune::ArenaBattleRequest Arena(int enemyId) {
        Kestrune::ArenaBattleRequest request;
        request.enemyType = "A";
        request.enemyID = enemyId;
        request.arenaID = 3;
        return request;
    }
    // The count is compared with one taken before the start, since other parts of the game may
    // listen to the same event.
    size_t ArmyListeners() { return ThePlayer().DefaultArmyChanged.ListenerCount(); }
};

TEST_F(ArenaStartTest, AnEnemyTheArenaNoLongerOffersClosesTheVersusPopupWithAnAlert) {
    const size_t before = ArmyListeners();
    // The request asks for enemy 77 while the opponent shown has ID 9. The refusal follows the
    // request, so the valid ID in the opponent does not save it.
    Starter().StartArenaBattle(Arena(77), Opponent());
    ASSERT_TRUE(app.RunUntil([&] { return OpenPopup("PopupOneButton") != nullptr; }));
    EXPECT_EQ(AlertText("PopupOneButton"), "This enemy is no longer in the arena.");
    ASSERT_TRUE(app.RunUntil([&] { return OpenPopup("PopupVS") == nullptr; }));
    // The refused start must take its listener away too, or each failed try would add another.
    EXPECT_EQ(ArmyListeners(), before);
    EXPECT_TRUE(server.Requests().empty());
}

// Ends one start by giving up and the next by a refused fight, since both ways out must drop the
// listener. If the first round left its own behind, the second would count before + 2.
TEST_F(ArenaStartTest, TheArmyListenerIsOneAtATimeAndGoesWithTheStart) {
    server.On("/Skarvel//api/StartBattleArena", TestResponse::Json(R"({"Success":"false"})"));
    const size_t before = ArmyListeners();
    for (int round = 0; round < 2; ++round) {
        Starter().StartArenaBattle(Arena(9), Opponent());
        PopupVS* versus = nullptr;
        ASSERT_TRUE(app.RunUntil([&] { return (versus = dynamic_cast<PopupVS*>(OpenPopup("PopupVS"))) != nullptr; }));
        for (int i = 0; i < 5; ++i) app.Step();
        EXPECT_EQ(ArmyListeners(), before + 1);
        if (round == 0) {
            ASSERT_TRUE(ui.Click(versus->giveUpButton->gameObject()));
        } else {
            // No entry item held and a cost of 0: the check lets the fight go.
            ASSERT_TRUE(ui.Click(versus->fightButton->gameObject()));
            ASSERT_TRUE(StepUntilIdle());
            EXPECT_EQ(Sent("/Skarvel//api/StartBattleArena").size(), 1u);
        }
        ASSERT_TRUE(app.RunUntil([&] { return OpenPopup("PopupVS") == nullptr; }));
        EXPECT_EQ(ArmyListeners(), before) << round;
    }
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

// Calls the update directly with a made-up log. The arena is fetched again unless both sides have
// a next reward and the counts agree; in each case the power from the log still has to reach the
// arena.
TEST_F(ArenaStartTest, AfterAnArenaFightTheStateIsAppliedOrTheArenaRefreshedWhenItsNextRewardMoved) {
    struct Case {
        const char* name;
        // An empty value stands for no next reward at all, which is not the same as a count of 0.
        std::optional<int> held, got;  // the arena's and the log's next reward count
        bool refreshed;
    };
    const Case cases[] = {
        {"same next reward", 150, 150, false},
        {"the next reward moved", 150, 300, true},
        {"the arena has none", std::nullopt, 150, true},
        {"the log has none", 150, std::nullopt, true},
    };
    // The refresh does not carry the arena: the log's state is applied all the same.
    server.On("/Skarvel/api/ShowArenaSingle", TestResponse::Json(R"({"Success":"true","Arenas":[]})"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto arena = ThePlayer().AvailableArenas.at(0);
        // Power goes back to 10 for every case, so the 55 found at the end must come from this
        // case's log and not from the one before.
        arena->PlayerState->Power->SetBaseValue(10);
        arena->PlayerState->NearestReward.reset();
        if (c.held) arena->PlayerState->NearestReward = Kestrune::ArenaNearestReward{*c.held, {}};
        auto log = std::make_shared<Kestrune::BattleData>();
        log->PlayerState.emplace();
        log->PlayerState->Power = 55;
        if (c.got) log->PlayerState->NearestReward = Kestrune::ArenaNearestReward{*c.got, {}};
        const size_t before = Sent("/Skarvel/api/ShowArenaSingle").size();
        // No fight ran, so the current battle is made by hand. ArenaID is what ties the log to
        // arena 3, and it has to be set before the call.
        Starter().CurrentBattle = std::make_shared<BattleStarter::CurrentBattleData>();
        Starter().CurrentBattle->ArenaID = 3;
        Starter().ArenaAfterBattleUpdate(log);
        ASSERT_TRUE(StepUntilIdle());
        // Counted from the number before the call, because the requests of earlier cases stay in
        // the list.
        EXPECT_EQ(Sent("/Skarvel/api/ShowArenaSingle").size(), before + (c.refreshed ? 1 : 0));
        EXPECT_EQ(arena->PlayerState->Power->BaseValue(), 55);
    }
    // A log without an arena state, or a fight outside an arena, changes nothing.
    auto plain = std::make_shared<Kestrune::BattleData>();
    // The current battle still names arena 3 here, so only the missing player state stops the
    // update.
    Starter().ArenaAfterBattleUpdate(plain);
    Starter().CurrentBattle->ArenaID = 0;
    plain->PlayerState.emplace();
    // Now the log has a state but the battle has no arena. 99 differs from the 55 already stored,
    // so a wrong update would show.
    plain->PlayerState->Power = 99;
    Starter().ArenaAfterBattleUpdate(plain);
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(ThePlayer().AvailableArenas.at(0)->PlayerState->Power->BaseValue(), 55);
}

}  // namespace
}  // namespace battle_test
