// The battle launcher over loopback: the start table, the fight check with its popups, the
// stored log and the order around the after-battle event, replays and the ways out.
#include <gtest/gtest.h>

#include <climits>

#include "core/popups/PopupLoading.h"
#include "model/arena/ArenaRuntime.h"
#include "tests/battle/BattleTestSupport.h"
#include "widgets/PopupUseItem.h"

namespace battle_test {
namespace {

using Kestrune::BattleStarter;
using Type = BattleStarter::BattleType;

// Runs each row as a refused start, so no battle scene opens and the next row can follow at once.
TEST_F(BattleTest, EachEnemyTypeGoesToItsEndpointWithTheDefaultArmy) {
    struct Row {
        const char* enemyType;
        const char* path;
        Type type;
    };
    // Several types share a result: A and P use the same endpoint, and two trip rows share
    // TRIP_BOSS while their endpoints differ. That is why both the path and the type are checked.
    const Row table[] = {
        {"A", "/Skarvel//api/StartBattleArena", Type::ARENA},
        {"P", "/Skarvel//api/StartBattleArena", Type::ARENA},
        {"B", kBoss, Type::STRANGER},
        {"FB", "/Skarvel//api/StartBattleFinalBoss", Type::BOSS},
        {"D", "/Skarvel//api/StartBattleDefender", Type::DEFENDER},
        {"TripDefender", "/Skarvel//api/TripStartBattleDefender", Type::TRIP_DEFENDER},
        {"TripWanderingBoss", "/Skarvel//api/TripStartBattleBoss", Type::TRIP_BOSS},
        {"TripBoss", "/Skarvel//api/TripStartBattleFinalBoss", Type::TRIP_BOSS},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.enemyType);
        server.On(row.path, TestResponse::Json(R"({"Success":"false","Error":"no"})"));
        // The count is taken per path before the start because a path can come up twice: when P
        // runs, the request from A is already there.
        const size_t before = Sent(row.path).size();
        Starter().PrepareBattle(Request(row.enemyType, 4, /*armyIndex*/ 3));
        ASSERT_TRUE(StepUntilIdle());
        EXPECT_EQ(Starter().CurrentBattle->BattleType, row.type);
        ASSERT_EQ(Sent(row.path).size(), before + 1);
        const auto sent = Sent(row.path).back();
        EXPECT_EQ(sent.at("armyIndex").as_int64(), 0) << "the default army, whatever the caller set";
        EXPECT_EQ(sent.at("enemyType").as_string(), row.enemyType);
        // The type name travels with the request, so a plain request must not be sent under the
        // name of a derived one.
        EXPECT_EQ(sent.at("$type").as_string(), "Kestrune.BattleRequest");
        EXPECT_EQ(Starter().CurrentBattle->BattleData, nullptr) << "a refused start keeps no log";
    }
    // Case counts, and an unknown type has nowhere to go.
    Starter().PrepareBattle(Request("fb"));
    ASSERT_TRUE(StepUntilIdle());
    // The total equals the number of rows, so the lower-case "fb" start added no request of its
    // own.
    EXPECT_EQ(server.Requests().size(), std::size(table));
    EXPECT_TRUE(Starter().CurrentBattle->Controller.empty());
}

// Each case spoils one condition of a fight that would otherwise pass, then looks for the popup
// and its text. The type field also picks how the fight is started and which popup class is read.
TEST_F(BattleTest, AFailedCheckOpensItsPopupAndSendsNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Type type;
        const char* popup;
        std::string message;
    };
    auto& player = ThePlayer();
    // A maximum of 5 can never cover the cost of 6, so a bottle would not help and a plain alert
    // opens. A value of 2 under a maximum of 20 can be filled up, so that case offers the bottle.
    const Case cases[] = {
        {"mana maximum below the cost", [&] { (*player.namedStats.Find("FATIGUE"))->SetMaxValue(5); }, Type::STRANGER,
         "PopupOneButton", "Not enough maximum value of Mana to fight this army..."},
        {"berserk arena fight with the same lack", [&] { (*player.namedStats.Find("FATIGUE"))->SetMaxValue(5); },
         Type::ARENA, "PopupOneButton", "Not enough maximum value of Mana to fight this army..."},
        {"empty army", [&] { player.UpdateAllArmies({armies_test::ArmyOf(0, {})}); }, Type::STRANGER,
         "PopupOneButton", "You can't fight with empty army! Please add minimum 1 card to your army in Barracks."},
        {"too little mana now", [&] { (*player.namedStats.Find("FATIGUE"))->SetBaseValue(2); }, Type::BOSS,
         "PopUpUseItem", "You Have enough Mana to fight. Please use a Bottle of Mana."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state per case.
        player.UpdateAllArmies({armies_test::ArmyOf(0, {armies_test::Squad(1, {1})})});
        // The cases change the shared player, so the maximum, the value and the cost are all put
        // back before the next one is arranged.
        auto fatigue = *player.namedStats.Find("FATIGUE");
        fatigue->SetMaxValue(20);
        fatigue->SetBaseValue(12);
        player.Armies.at(0)->SetManaCost(6);
        c.arrange();
        if (c.type == Type::ARENA) {
            Kestrune::ArenaBattleRequest request;
            request.enemyType = "A";
            // A berserk fight goes straight to its check even though an opponent is given; nothing
            // here clicks a fight button.
            request.arenaBerserk = true;
            request.arenaID = 3;
            Starter().StartArenaBattle(request, Opponent());
        } else {
            // Without an opponent there is no versus popup to wait for, and the check runs right
            // away.
            Starter().PrepareBattle(Request(c.type == Type::BOSS ? "FB" : "B"));
        }
        ASSERT_TRUE(app.RunUntil([&] { return OpenPopup(c.popup) != nullptr; }));
        if (c.type == Type::BOSS) {
            auto* use = dynamic_cast<PopupUseItem*>(OpenPopup(c.popup));
            EXPECT_EQ(use->Message->text, c.message);
            EXPECT_EQ(use->buttonText->text, "Drink");
            EXPECT_EQ(use->Item->type, "Fatigue bottle");
        } else {
            EXPECT_EQ(AlertText(c.popup), c.message);
        }
        ASSERT_TRUE(StepUntilIdle());
        // The check comes before the request, so a failed one must leave the server untouched.
        EXPECT_TRUE(server.Requests().empty());
        OpenPopup(c.popup)->Close();
        // Three cases wait for the same popup name. The frames let the closed one go, or the next
        // case would find it and read the old text.
        for (int i = 0; i < 40; ++i) app.Step();
    }
}

// Follows one start through two failed checks and one that passes. The versus popup stays open
// throughout and must take a click after each failure.
TEST_F(BattleTest, TheBottleRestartsTheFightFromTheSameVersusPopup) {
    (*ThePlayer().namedStats.Find("FATIGUE"))->SetBaseValue(2);
    server.On("/Skarvel//api/StartBattleFinalBoss", TestResponse::Json(WonLog()));
    Starter().PrepareBattle(Request("FB"), Opponent());
    PopupVS* versus = nullptr;
    ASSERT_TRUE(app.RunUntil([&] { return (versus = dynamic_cast<PopupVS*>(OpenPopup("PopupVS"))) != nullptr; }));
    for (int i = 0; i < 5; ++i) app.Step();
    // The first click fails the check, as a mana value of 2 is below the cost of 6, and the bottle
    // popup opens over the versus popup.
    ASSERT_TRUE(ui.Click(versus->fightButton->gameObject()));
    PopupUseItem* use = nullptr;
    ASSERT_TRUE(app.RunUntil([&] { return (use = dynamic_cast<PopupUseItem*>(OpenPopup("PopUpUseItem"))) != nullptr; }));
    // Closed without drinking: the versus popup takes the fight button again.
    ASSERT_TRUE(ui.Click(use->ExitButton->gameObject()));
    ASSERT_TRUE(app.RunUntil([&] { return OpenPopup("PopUpUseItem") == nullptr; }));
    // Lets the closing end first, so that the next click lands on the versus popup and not on what
    // covered it.
    for (int i = 0; i < 40; ++i) app.Step();
    ASSERT_TRUE(ui.Click(versus->fightButton->gameObject())) << "a failed check gives the popup back";
    ASSERT_TRUE(app.RunUntil([&] { return (use = dynamic_cast<PopupUseItem*>(OpenPopup("PopUpUseItem"))) != nullptr; }));
    // Two clicks and two failed checks so far, and still no request.
    EXPECT_TRUE(server.Requests().empty());
    (*ThePlayer().namedStats.Find("FATIGUE"))->SetBaseValue(12);
    // Raises the event by hand in place of really drinking. The mana was set to 12 just before,
    // because the restarted fight goes through the same check again.
    use->afterUseEvent.Invoke();
    ASSERT_TRUE(StepUntilIdle());
    // Exactly one request: neither of the earlier clicks left a start behind that now goes out as
    // well.
    EXPECT_EQ(Sent("/Skarvel//api/StartBattleFinalBoss").size(), 1u);
    ASSERT_TRUE(app.RunUntil([&] { return OpenPopup("PopupVS") == nullptr; }));
}

// Holding a bottle leads to plain use without a price. Holding none, whether the resource stands
// at 0 or is missing altogether, leads to buying and using with the price shown.
TEST_F(BattleTest, ThePlayerWithoutABottleIsOfferedOneForGemsInTheManaPopup) {
    for (auto& type : Config().resouceTypes)
        if (type.Type == "Fatigue bottle") type.PriceInGems = 20;
    struct Case {
        int held;  // -1: the player has no such resource
        UseItemTypes sent;
        bool priced;
    };
    for (const Case& c : {Case{1, UseItemTypes::USE, false}, Case{0, UseItemTypes::BUY_AND_USE, true},
                          Case{-1, UseItemTypes::BUY_AND_USE, true}}) {
        SCOPED_TRACE(c.held);
        // The resource is erased first so that the case of -1 really runs without one, and a held
        // count from the case before cannot leak in.
        ThePlayer().namedResources.Erase("Fatigue bottle");
        if (c.held >= 0)
            ThePlayer().namedResources.Set(
                "Fatigue bottle", std::make_shared<Kestrune::ResourceRuntime>("Fatigue bottle", c.held, 0, 100, true));
        (*ThePlayer().namedStats.Find("FATIGUE"))->SetBaseValue(2);
        Starter().PrepareBattle(Request("B"));
        PopupUseItem* use = nullptr;
        ASSERT_TRUE(app.RunUntil([&] { return (use = dynamic_cast<PopupUseItem*>(OpenPopup("PopUpUseItem"))) != nullptr; }));
        // One more frame passes before the popup's request and price are read.
        app.Step();
        EXPECT_EQ(use->request()->useType, c.sent);
        EXPECT_EQ(use->request()->itemType, "Fatigue bottle");
        EXPECT_EQ(use->BuyPrice->gameObject()->activeSelf(), c.priced);
        use->Close();
        for (int i = 0; i < 40; ++i) app.Step();
    }
}

// The same request is sent for an arena the player holds and for one the player does not; only the
// first can be stopped for lack of tickets.
TEST_F(BattleTest, ArenaEntryItemsAreCheckedOnlyForAHeldArena) {
    Kestrune::ResourceStatic ticket;
    ticket.Type = "Arena ticket";
    Config().resouceTypes.push_back(ticket);
    auto held = std::make_shared<Kestrune::ResourceRuntime>("Arena ticket", 1, 0, 100, false);
    held->name = "Ticket";
    ThePlayer().namedResources.Set("Arena ticket", held);
    Kestrune::ArenaData data;
    data.ArenaID = 3;
    // A fight costs 2 and the player has 1, so the check fails by one ticket.
    data.BattleCost = 2;
    data.BattleForItem = "Arena ticket";
    data.PlayerState.emplace();
    data.PlayerState->ItemsCount = 1;
    ThePlayer().AvailableArenas = {std::make_shared<Kestrune::ArenaRuntime>(data)};
    server.On("/Skarvel//api/StartBattleArena", TestResponse::Json(R"({"Success":"false"})"));

    Kestrune::ArenaBattleRequest request;
    request.enemyType = "A";
    request.arenaBerserk = true;
    request.arenaID = 3;
    Starter().StartArenaBattle(request, Opponent());
    ASSERT_TRUE(app.RunUntil([&] { return OpenPopup("PopupOneButton") != nullptr; }));
    // The alert shows the resource's name, "Ticket", and not its type, "Arena ticket".
    EXPECT_EQ(AlertText("PopupOneButton"), "Not enough items of Ticket to fight...");
    OpenPopup("PopupOneButton")->Close();

    // Effective mana below the cost never stops an arena fight, and an arena not held lets it go.
    (*ThePlayer().namedStats.Find("FATIGUE"))->SetBaseValue(0);
    // Arena 4 is not in the player's list, so there is no entry cost to compare. The mana value is
    // now 0, but the maximum of 20 still covers the cost of 6, and that is all an arena fight
    // needs here.
    request.arenaID = 4;
    Starter().StartArenaBattle(request, Opponent());
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_EQ(Sent("/Skarvel//api/StartBattleArena").size(), 1u);
    const auto sent = Sent("/Skarvel//api/StartBattleArena").at(0);
    // The arena request must keep its own type name and its arenaID on the way out, although it is
    // handled as a battle request.
    EXPECT_EQ(sent.at("$type").as_string(), "Kestrune.ArenaBattleRequest");
    EXPECT_EQ(sent.at("arenaID").as_int64(), 4);
}

// Checks the order of a good start from inside the listener: the log is stored and the analytics
// event sent before it runs, and the battle scene comes after it. What follows covers the popups,
// a replay and leaving.
TEST_F(BattleTest, ASuccessfulStartKeepsTheLogReportsItFiresTheEventThenShowsTheBattle) {
    server.On(kBoss, TestResponse::Json(WonLog()));
    auto event = std::make_shared<Kestrune::BattleLauncher::AfterBattleEvent>();
    int fired = 0;
    event->AddListener([&] {
        ++fired;
        const auto& battle = *Starter().CurrentBattle;
        // A failed assertion here ends only the listener, not the test, but it keeps the next line
        // from reading a missing log.
        ASSERT_NE(battle.BattleData, nullptr) << "the log is kept before the event";
        EXPECT_TRUE(battle.result);
        EXPECT_EQ(fakes.analytics->EventsNamed("Battle").size(), 1u) << "analytics goes before the event";
        EXPECT_FALSE(BattleSceneLoaded()) << "the event runs before the battle shows";
    });
    PopupVS* versus = OpenVersus(Opponent(), event);
    ASSERT_NE(versus, nullptr);
    // Holding the answers keeps the start half-way, so the locked versus popup and the loading
    // popup can be seen before the reply arrives.
    server.HoldAnswers();
    ASSERT_TRUE(ui.Click(versus->fightButton->gameObject()));
    app.Step();
    EXPECT_FALSE(versus->canvasGroup->interactable) << "no second fight while the first is under way";
    ASSERT_TRUE(app.RunUntil([&] { return OpenPopup("PopupLoading") != nullptr; }));
    EXPECT_EQ(dynamic_cast<PopupLoading*>(OpenPopup("PopupLoading"))->text->text, "Prepare to Fight!");
    server.ReleaseAnswers();
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(app.RunUntil([] { return BattleSceneLoaded(); }));
    // The popups close around the time the scene loads, so a few frames pass before they are
    // expected to be gone.
    for (int i = 0; i < 5; ++i) app.Step();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Sent(kBoss).size(), 1u);
    EXPECT_EQ(OpenPopup("PopupVS"), nullptr);
    EXPECT_EQ(OpenPopup("PopupLoading"), nullptr) << "the loading popup goes with the versus popup";
    EXPECT_EQ(Starter().CurrentBattle->BattleData->Back, "ice");

    // The parameters are copied out of the list. A fight outside an arena must leave out ArenaID
    // entirely, not send it as 0.
    const auto event0 = fakes.analytics->EventsNamed("Battle").at(0).parameters;
    EXPECT_EQ(*event0.Find("BattleType")->If<std::string>(), "STRANGER");
    EXPECT_EQ(*event0.Find("OpponentType")->If<std::string>(), "B");
    EXPECT_EQ(*event0.Find("OpponentID")->If<std::int64_t>(), 9);
    EXPECT_EQ(*event0.Find("isWin")->If<std::string>(), "True");
    EXPECT_EQ(event0.Find("ArenaID"), nullptr);

    // The battle scene's own input is off: the scene below stays in charge.
    auto* battleScene = engine::SceneManager::GetSceneByName("BattleScene");
    // Two active event systems would compete for the same input, so the one in the upper scene has
    // to be off.
    for (auto* object : battleScene->GetRootGameObjects())
        if (object->name == "EventSystem") EXPECT_FALSE(object->activeSelf());

    // Replaying sends nothing and fires nothing; leaving gives the city back.
    Starter().ReplayBattle();
    // Gives the replay time to do something wrong: a second event or request would show in the
    // counts below.
    for (int i = 0; i < 60; ++i) app.Step();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Sent(kBoss).size(), 1u);
    EXPECT_TRUE(BattleSceneLoaded());
    Starter().ExitFromBattle();
    ASSERT_TRUE(app.RunUntil([] { return !BattleSceneLoaded(); }));
    // After leaving, the controller's own scene is the city again, as no other scene was named for
    // after the battle.
    EXPECT_EQ(Kestrune::GameController::Instance().scene()->gameObject()->scene()->name(), "City");
}

// The counterpart of the successful start: the server's refusal ends the attempt, so the versus
// popup goes and is not handed back.
TEST_F(BattleTest, ARefusedStartClosesTheVersusPopupAndFiresNothing) {
    server.On(kBoss, TestResponse::Json(R"({"Success":"false","Error":"The boss has gone."})"));
    auto event = std::make_shared<Kestrune::BattleLauncher::AfterBattleEvent>();
    int fired = 0;
    event->AddListener([&] { ++fired; });
    PopupVS* versus = OpenVersus(Opponent(), event);
    ASSERT_TRUE(ui.Click(versus->fightButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(app.RunUntil([&] { return OpenPopup("PopupVS") == nullptr; }));
    // The extra frames give a late event or scene load the chance to appear before its absence is
    // checked.
    for (int i = 0; i < 30; ++i) app.Step();
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(BattleSceneLoaded());
    EXPECT_TRUE(fakes.analytics->EventsNamed("Battle").empty());
}

TEST_F(BattleTest, AStoredBattleIsShownWithoutCheckEventOrAnalytics) {
    // The stored log sits inside a "Battle" field of the answer, one level deeper than the log a
    // fresh start returns. The launcher has to unwrap it, or the result below would not be true.
    server.On("/Skarvel/ShowBattleTourney.do", TestResponse::Json(R"({"Success":"true","Battle":)" + WonLog() + "}"));
    (*ThePlayer().namedStats.Find("FATIGUE"))->SetMaxValue(0);  // would fail any check
    Kestrune::BattleReplayRequest request;
    request.battleID = 44;
    // The caller names the endpoint, and the request goes out under /Skarvel/ plus that name.
    Starter().WatchSavedBattle("ShowBattleTourney.do", request);
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(app.RunUntil([] { return BattleSceneLoaded(); }));
    EXPECT_EQ(Sent("/Skarvel/ShowBattleTourney.do").at(0).at("battleID").as_int64(), 44);
    EXPECT_TRUE(Starter().CurrentBattle->result);
    // The request carries only a battle ID and no enemy type, yet the shown battle counts as an
    // arena one.
    EXPECT_EQ(Starter().CurrentBattle->BattleType, Type::ARENA);
    EXPECT_TRUE(fakes.analytics->EventsNamed("Battle").empty());
    EXPECT_EQ(OpenPopup("PopupOneButton"), nullptr);
}

TEST_F(BattleTest, LeavingLoadsTheSceneNamedForAfterTheBattle) {
    server.On(kBoss, TestResponse::Json(WonLog()));
    // The scene has to be registered before it is loaded by name on the way out.
    engine::SceneManager::Register("TripScene", &engine::testing::BuildPlainScene);
    // The third argument is a scene name here, where other tests pass an event.
    Starter().PrepareBattle(Request("B"), Opponent(), std::string("TripScene"));
    PopupVS* versus = nullptr;
    ASSERT_TRUE(app.RunUntil([&] { return (versus = dynamic_cast<PopupVS*>(OpenPopup("PopupVS"))) != nullptr; }));
    for (int i = 0; i < 5; ++i) app.Step();
    ASSERT_TRUE(ui.Click(versus->fightButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(app.RunUntil([] { return BattleSceneLoaded(); }));
    // The name given at the start has to last through the fight and the battle scene until this
    // call.
    Starter().ExitFromBattle();
    ASSERT_TRUE(app.RunUntil([] { return engine::SceneManager::GetSceneByName("TripScene") != nullptr; }));
}

}  // namespace
}  // namespace battle_test
