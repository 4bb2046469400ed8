// The newer common handling as a player meets it: answers of the loopback server parsed by the
// client, the popups they open clicked through in the order they appear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/FakeAnalytics.h"
#include "engine/services/Services.h"
#include "model/campaign/BossRuntime.h"
#include "records/BattleRecords.h"
#include "tests/core/handling/HandlingTestSupport.h"

namespace handling_test {
namespace {

// Sends canned JSON answers through the client and checks what each one leaves behind: the
// callback, the player's stats and stash, a requested battle, and the popups in their order. The
// fixture first fills the static tables with the card type and resources that the answers refer
// to. A test then sends an answer, lets frames pass so that popups can appear, and clicks them
// away. Queued popups wait until the open ones are closed, so the order of the clicks is part of
// what is checked.
class NewerHandlingTest : public HandlingTest {
protected:
    // Answers name cards by CardTypeID, so the type with ID 5 has to be in the table before
    // anything is sent. An ID that is not here, such as 404, counts as an unknown type.
    void SetUp() override {
        HandlingTest::SetUp();
        auto card = std::make_shared<Kestrune::CardType>();
        card->CardTypeId = 5;
        card->Name = {{"EN", "Grim"}};
        Config().cardTypes.push_back(card);
        // The bottles are the items that the drink offers look up by name; Money serves as a plain
        // reward.
        for (const char* type : {"Endurance bottle", "Fatigue bottle", "Money"}) {
            Kestrune::ResourceStatic item;
            item.Type = type;
            item.ResourceType = Kestrune::ResourceType::CURRENCY;
            Config().resouceTypes.push_back(item);
        }
    }

    // Takes the first stash card of the type and passes over entries without a card type. The
    // result -1 means that no such card exists, which keeps it apart from a card with amount 0.
    int StashAmount(int cardTypeId) {
        for (const auto& card : ThePlayer().cardsInStash)
            if (card->cardType && card->cardType->CardTypeId == cardTypeId) return card->AmountStat()->BaseValue();
        return -1;
    }
};

// One answer carries nearly every member the handling knows, so that their relative order shows.
// The order of members in the JSON differs from the order of the popups: ObtainedCards stands
// before Action, yet the bottle offer appears at once and the found card has to wait.
TEST_F(NewerHandlingTest, StepsRunInOrderWithTheCallbackAfterTheRefreshAndBeforeAnyPopup) {
    // The alert is expected to show the translation, which proves that the server's error text is
    // used as a key.
    translations->Add("EN", "Not enough gold", "Gold is short");
    const std::string body = R"({
        "Success": "false", "Error": "Not enough gold", "ErrorCode": "NO_GOLD",
        "Player": {
            "Stats": [{"type": "LEVEL", "baseValue": 7, "maxValue": 100}],
            "Stash": [{"TypeID": 5, "Amount": {"baseValue": 2, "maxValue": 100}}],
            "Armies": [{"ID": 0, "Squads": []},
                       {"ID": 1, "Squads": [{"Number": 1, "Cards": [{"ID": 70, "TypeID": 5, "Evolution": 1}]}]}]
        },
        "ObtainedResources": [{"Type": "Card", "CardTypeID": 5, "Amount": {"baseValue": 3, "maxValue": 100}}],
        "Defender": {"ID": 40, "Type": "D"},
        "Boss": {"ID": 9},
        "ObtainedCards": [{"Type": "Card", "CardTypeID": 5}],
        "DialogMessages": [{"Image": "noimage", "Name": {"EN": "Skald"}, "Text": {"EN": "Welcome back"}}],
        "Action": "ShowEnduranceBottleDrink",
        "LevelUp": {"Rewards": [{"Type": "Money", "Amount": {"baseValue": 50}}]},
        "VipUp": {"Rewards": []}
    })";
    // Both start with values that fail the checks below, so a callback that never runs cannot pass
    // unnoticed.
    int levelAtCallback = -1;
    bool popupsBeforeCallback = true;

    auto answer = Send<EmptyResponse>(body, [&](EmptyResponse&) {
        // Reads LEVEL without testing the result of Find: the player block must already be applied
        // when the callback runs, and the expected 7 comes from that block.
        levelAtCallback = (*ThePlayer().namedStats.Find("LEVEL"))->BaseValue();
        popupsBeforeCallback = !engine::FindObjectsOfType<Popup>(true).empty();
    });

    ASSERT_TRUE(answer) << "a failed answer still reaches the screen";
    EXPECT_EQ(levelAtCallback, 7);
    EXPECT_FALSE(popupsBeforeCallback);
    ASSERT_TRUE(Launcher().CurrentBattle) << "the battle is asked for before the callback";
    const auto& request = *Launcher().CurrentBattle->Request;
    EXPECT_EQ(request.enemyType, "D") << "a defender wins over a boss";
    // 40 is the defender's ID; the boss in the same answer has 9.
    EXPECT_EQ(request.enemyID, 40);
    // Army 0 has no squads and army 1 holds card 70, so the index is 1.
    EXPECT_EQ(request.armyIndex, 1) << "the default army is the first that holds a card";

    // Normal openings lie on top of each other; the queued ones wait until all are closed.
    // The defender's versus popup comes from the battle launcher.
    EXPECT_EQ(AppearedDuring(2), (std::vector<std::string>{"PopUpOneButton", "PopupReward", "PopupVS", "PopUpUseItem"}));
    EXPECT_EQ(AlertText(), "Gold is short");
    // The Player block sets the stash card to 2 and the reward adds 3, which gives 5.
    EXPECT_EQ(StashAmount(5), 5) << "the reward popup, once shown, raises the stash card";
    auto* offer = Open<PopupUseItem>("PopUpUseItem");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Item->type, "Endurance bottle");
    EXPECT_EQ(offer->Message->text, "Not enough Energy. Please use Bottle of Energy");
    EXPECT_EQ(offer->buttonText->text, "Drink");

    // The four open popups are closed from the last opened to the first. The found card may appear
    // only after the fourth click, so leaving one of them open would make the next check fail.
    ASSERT_TRUE(ClickIn("PopUpUseItem", "ExitButton"));
    ASSERT_TRUE(ClickIn("PopupVS", "GiveUpButton"));
    ASSERT_TRUE(ClickIn("PopupReward", "OkButton"));
    ASSERT_TRUE(ClickIn("PopUpOneButton", "Button"));
    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupFindCard"});
    ASSERT_TRUE(FoundCard());
    EXPECT_EQ(FoundCard()->CardTypeId(), 5);
    // The obtained card names no evolution and is shown with tier 1.
    EXPECT_EQ(FoundCard()->EvolutionTier(), 1);
    ASSERT_TRUE(ClickIn("PopupFindCard", "button"));
    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupDialog"});
    EXPECT_EQ(DialogText(), "Welcome back");
    ASSERT_TRUE(ClickIn("PopupDialog", "SinglButton"));
    // The level-up and the VIP rise use the same popup name, so the names alone cannot tell them
    // apart; the icons checked below do.
    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupWithSkills"});
    auto* levelUp = Open<PopupWithSkills>("PopupWithSkills");
    ASSERT_NE(levelUp, nullptr);
    EXPECT_FALSE(levelUp->VipIcon->activeSelf());
    ASSERT_TRUE(ClickIn("PopupWithSkills", "CloseButton"));
    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupWithSkills"});
    // Looked up again because the level-up popup has been closed and this is another one. The VIP
    // rise has an empty reward list and still gets its popup.
    auto* vip = Open<PopupWithSkills>("PopupWithSkills");
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(vip->VipIcon->activeSelf());
    EXPECT_FALSE(vip->LevelIcon->activeSelf());
    ASSERT_TRUE(ClickIn("PopupWithSkills", "CloseButton"));
    // Nothing is left in the queue once the VIP popup is closed.
    EXPECT_TRUE(AppearedDuring(1).empty());
}

// Runs a table of error answers in both forms, the flat Error with ErrorCode and the nested error
// object. Each row that opens a popup is followed through the click to the scene it leads to.
TEST_F(NewerHandlingTest, ErrorPopupTextButtonAndWhereItsButtonLeads) {
    // This entry must not be used: the row with code SESSION_EXPIRED expects the server's own
    // text, "Session is over", and not "translated". The nested form does translate, with the
    // whole string including its prefix as the key.
    translations->Add("EN", "Session is over", "translated");
    translations->Add("EN", "SESSION_EXPIRED: log in again", "Please log in again");
    translations->Add("EN", "Bad lot", "This lot is gone");
    struct Case {
        const char* name;
        std::string errors;  // the answer's error members
        const char* message;  // empty: no popup
        const char* button;
        // Compared only in rows that show a popup; the others leave the loop body before the
        // click.
        const char* sceneAfter;
    };
    // The two expired sessions both end in Loading but differ in the button: "Reconnect" for the
    // flat form, "OK" for the nested one. DRINK_BOTTLE and a blank text open no alert at all.
    const std::vector<Case> cases = {
        {"session expired", R"("Error":"Session is over","ErrorCode":"SESSION_EXPIRED")", "Session is over",
         "Reconnect", "Loading"},
        {"arena closed", R"("Error":"No arena for you","ErrorCode":"ARENA_NOT_ACCESS")", "No arena for you", "OK",
         "City"},
        {"other code", R"("Error":"Bad lot","ErrorCode":"LOT")", "This lot is gone", "OK", "TestScene"},
        {"second form, session expired", R"("error":{"error":"SESSION_EXPIRED: log in again"})",
         "Please log in again", "OK", "Loading"},
        {"second form, bottle", R"("error":{"error":"DRINK_BOTTLE"})", "", "", "TestScene"},
        {"second form, blank", R"("error":{"error":"  "})", "", "", "TestScene"},
    };
    // A screen waiting behind a loading popup: the error popup takes it away.
    GameController::Instance().scene()->OpenPopup<PopupLoading>("PopupLoading");
    ASSERT_TRUE(app.RunUntil([] { return OpenPopup("PopupLoading") != nullptr; }));
    // Kept across the whole loop, hence the test for an empty reference before IsClosed is called:
    // the popup may be closed or already gone.
    engine::Ref<Popup> loading = OpenPopup("PopupLoading");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row before may have ended in Loading or City. Waiting for the scene object as well
        // as the name makes sure that there is a scene to open the next popup in.
        if (!ActiveSceneIs("TestScene")) {
            GameController::Instance().LoadScene("TestScene");
            ASSERT_TRUE(app.RunUntil([] { return ActiveSceneIs("TestScene") && GameController::Instance().scene(); }));
        }
        auto answer = Send<EmptyResponse>(R"({"Success":"false",)" + c.errors + "}");
        EXPECT_TRUE(answer) << "the callback runs for a failed answer";
        EXPECT_TRUE(!loading || loading->IsClosed());
        // The alert is looked up only after a frame, which gives it time to appear.
        app.Advance(1);
        auto* alert = Open<PopupOneButton>("PopUpOneButton");
        if (std::string(c.message).empty()) {
            EXPECT_EQ(alert, nullptr);
            continue;
        }
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->Message->text, c.message);
        EXPECT_EQ(alert->buttonText->text, c.button);
        // Exactly one listener, so one click leads to one action even after several alerts in the
        // same run.
        EXPECT_EQ(alert->button->onClickEvent.RuntimeListenerCount(), 1u);
        ASSERT_TRUE(ClickIn("PopUpOneButton", "Button"));
        EXPECT_TRUE(alert->IsClosed());
        // A scene change takes frames. For a row that expects TestScene the condition already
        // holds and the wait ends at once.
        ASSERT_TRUE(app.RunUntil([&] { return ActiveSceneIs(c.sceneAfter); }));
    }
}

// Without a boolean Success nothing of the answer is applied and no callback runs; the player is
// not left at the spinner but gets the server-fault alert, whose Reconnect starts over.
TEST_F(NewerHandlingTest, MissingOrNonBooleanSuccessAppliesNothingAndShowsTheServerFaultAlert) {
    // Holds an error, a reward, a level-up and a stat, so that whichever part were applied by
    // mistake would leave a popup or a LEVEL behind.
    const std::string rest =
        R"("Error":"Broken","ObtainedResources":[{"Type":"Money","Amount":{"baseValue":3}}],)"
        R"("LevelUp":{"Rewards":[]},"Player":{"Stats":[{"type":"LEVEL","baseValue":9,"maxValue":99}]})";
    struct Case {
        const char* name;
        std::string success;
        bool handled;
    };
    const std::vector<Case> cases = {
        {"missing", "", false},
        {"not a boolean", R"("Success":"yes",)", false},
        {"null", R"("Success":null,)", false},
        {"a JSON boolean", R"("Success":true,)", false},
        {"any case, blanks around", R"("Success":" TRUE ",)", true},  // last: its popups stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so a LEVEL found later can only come from the answers of that row.
        ThePlayer().namedStats.clear();
        // The list of appeared popups grows through the whole test; its length at this point marks
        // where the row's own popups begin.
        const size_t shownBefore = appeared.size();
        // The success member is either empty or ends with its comma, so the pieces always join to
        // valid JSON.
        auto answer = Send<EmptyResponse>("{" + c.success + rest + "}");
        auto older = Send<EmptyResponseOld>("{" + c.success + R"("Error":"Broken","PlayerLevel":"4"})");
        EXPECT_EQ(bool(answer), c.handled);
        EXPECT_EQ(bool(older), c.handled);
        // When handled, LEVEL may come from the Player block of the first answer or from
        // PlayerLevel of the second. In the other rows neither may set it.
        EXPECT_EQ(ThePlayer().namedStats.Contains("LEVEL"), c.handled);
        app.Advance(1);
        const std::vector<std::string> shown(appeared.begin() + long(shownBefore), appeared.end());
        if (c.handled) {
            EXPECT_FALSE(shown.empty());
            continue;
        }
        EXPECT_EQ(shown, std::vector<std::string>{"PopUpOneButton"}) << "one alert for both answers";
        EXPECT_EQ(AlertText(), "Something went wrong... Please reconnect and try again later.");
        auto* alert = Open<PopupOneButton>("PopUpOneButton");
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->buttonText->text, "Reconnect");
        // Closed before the next row, whose own alert must again show up as a new entry in the
        // list.
        alert->Close();
        app.Advance(1);
    }
}

// The same JSON is sent twice, and only the type it is parsed as decides whether a battle starts.
// The battle answer has to come first, because CurrentBattle stays set after the other one.
TEST_F(NewerHandlingTest, BossOfAnAnswerStartsABattleButNotForABattleAnswer) {
    const std::string body = R"({"Success":"true","Boss":{"ID":9,"Type":"X"}})";
    Send<Kestrune::BattleData>(body);
    EXPECT_FALSE(Launcher().CurrentBattle) << "a battle answer starts no second battle";

    Send<EmptyResponse>(body);
    ASSERT_TRUE(Launcher().CurrentBattle);
    // The answer says Type "X", but the request for a boss carries "B".
    EXPECT_EQ(Launcher().CurrentBattle->Request->enemyType, "B");
    EXPECT_EQ(Launcher().CurrentBattle->Request->enemyID, 9);
    EXPECT_EQ(Launcher().CurrentBattle->Request->armyIndex, 0) << "no armies: the first index";
}

// Wandering bosses come with a non-empty inventory.
std::string WithBosses(const std::string& bosses, const std::string& dialogs) {
    // Both arguments are complete JSON arrays and are put in as they stand.
    return R"({"Success":"true","Player":{"Inventory":[{"Type":"Money","Amount":{"baseValue":1}}],"Bosses":)" +
           bosses + R"(},"DialogMessages":)" + dialogs + "}";
}

// The list has a boss, but it is not available, so the CheckBoss message finds no one to fight.
// The second message must still get its turn.
TEST_F(NewerHandlingTest, CheckBossWithNoAvailableBossStartsNothingAndTheHandlingGoesOn) {
    Send<EmptyResponse>(WithBosses(R"([{"ID":3,"Available":false}])",
                                   R"([{"Text":{"EN":"CheckBoss"}},{"Text":{"EN":"After the boss"}}])"));

    EXPECT_FALSE(Launcher().CurrentBattle);
    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupDialog"}) << "a CheckBoss message also gets its dialog";
    ASSERT_TRUE(ClickIn("PopupDialog", "SinglButton"));
    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupDialog"});
    EXPECT_EQ(DialogText(), "After the boss");
}

// Boss 3 is not available and 4 is the first that is, so 5 is never reached. The marker in the
// text suppresses the dialog but not the fight.
TEST_F(NewerHandlingTest, HiddenCheckBossMessageFightsTheFirstAvailableBossWithoutADialog) {
    Send<EmptyResponse>(WithBosses(R"([{"ID":3,"Available":false},{"ID":4,"Available":true},{"ID":5,"Available":true}])",
                                   R"([{"Text":{"EN":"CheckBoss HidenMessage"}}])"));

    ASSERT_TRUE(Launcher().CurrentBattle);
    EXPECT_EQ(Launcher().CurrentBattle->Request->enemyID, 4);
    EXPECT_EQ(Launcher().CurrentBattle->Request->enemyType, "B");
    // No dialog: only the launcher's own check speaks (this player has no army).
    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupOneButton"});
}

// Type 404 is missing from the card table and produces no popup, and it does not hold up the
// queue. The two equal entries are not merged: each gets its own popup.
TEST_F(NewerHandlingTest, FoundCardOfAnUnknownTypeIsSkippedAndTheNextOneShown) {
    Send<EmptyResponse>(R"({"Success":"true","ObtainedCards":[{"CardTypeID":404},{"CardTypeID":5},{"CardTypeID":5}]})");

    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupFindCard"});
    ASSERT_TRUE(ClickIn("PopupFindCard", "button"));
    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupFindCard"}) << "one popup per card, one at a time";
    ASSERT_TRUE(FoundCard());
    EXPECT_EQ(FoundCard()->CardTypeId(), 5);
}

// The first message has only Russian texts. Its dialog opens all the same, with an empty text, and
// has to be clicked away before the next message is seen.
TEST_F(NewerHandlingTest, DialogWithoutTheCurrentLanguageShowsNoTextAndTheNextOneFollows) {
    Send<EmptyResponse>(R"({"Success":"true","DialogMessages":[
        {"Name":{"RU":"Skald"},"Text":{"RU":"Privet"}},
        {"Text":{"EN":"RateUs"}}]})");

    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupDialog"});
    EXPECT_EQ(DialogText(), "");
    ASSERT_TRUE(ClickIn("PopupDialog", "SinglButton"));
    // The one RateUs message yields two popups, the rate popup and then a dialog with the same
    // text.
    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupRate"}) << "the rate popup was queued first";
    ASSERT_TRUE(ClickIn("PopupRate", "rateButton"));
    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupDialog"});
    EXPECT_EQ(DialogText(), "RateUs");
}

// The stash tutorial needs a card among the rewards of the message; Money alone only lets the
// button close the dialog.
TEST_F(NewerHandlingTest, TutorStashWithoutACardRewardStartsNoTutorialOnTheButton) {
    Send<EmptyResponse>(R"({"Success":"true","DialogMessages":[
        {"Text":{"EN":"TutorStash"},"Rewards":[{"Type":"Money","Amount":{"baseValue":5}}]}]})");
    // Started after the answer is sent, so it holds just what the click and the following frame
    // log.
    engine::LogCapture log;

    ASSERT_TRUE(ClickIn("PopupDialog", "SinglButton"));
    app.Advance(1);

    EXPECT_FALSE(log.Contains("TutorStarted"));
    EXPECT_TRUE(ActiveSceneIs("TestScene"));
    EXPECT_TRUE(NoPopupOnScreen());
}

// The card comes second, after Money, so the search for it must look past the first reward.
TEST_F(NewerHandlingTest, TutorStashButtonStartsTheStashTutorialWithTheCardReward) {
    Send<EmptyResponse>(R"({"Success":"true","DialogMessages":[{"Text":{"EN":"TutorStash"},"Rewards":[
        {"Type":"Money","Amount":{"baseValue":5}},{"Type":"Card","CardTypeID":5,"Amount":{"baseValue":1}}]}]})");
    engine::LogCapture log;

    ASSERT_TRUE(ClickIn("PopupDialog", "SinglButton"));

    EXPECT_TRUE(log.Contains("TutorStarted"));
    EXPECT_TRUE(app.RunUntil([] { return ActiveSceneIs("City"); }));
}

TEST_F(NewerHandlingTest, LevelUpCloseButtonClosesAndRefreshesThePlayer) {
    // Closing the popup asks for the player again, so this route has to be answered before the
    // click.
    server.On("/Skarvel/api/GetPlayer", TestResponse::Json(R"({"Success":"true"})"));
    auto analytics = std::make_shared<engine::services::FakeAnalytics>();
    // Replaced before the answer is sent, since the event is expected by the time the popup shows.
    engine::services::Services::Current().SetAnalytics(analytics);
    Send<EmptyResponse>(R"({"Success":"true","LevelUp":{"Rewards":[{"Type":"Money","Amount":{"baseValue":5}}]}})");
    app.Advance(1);
    EXPECT_EQ(analytics->EventsNamed("LevelUp").size(), 1u);
    // A reference and not a plain pointer: frames run after the click, and the popup may be gone
    // when it is checked again.
    engine::Ref<PopupWithSkills> popup = Open<PopupWithSkills>("PopupWithSkills");
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->Rewards->activeSelf());
    // The endurance counter of the level-up popup follows the stat's maximum.
    EXPECT_EQ(popup->Endurance->ChangingValue, StatCounterWithDelegate::maxValue);

    ASSERT_TRUE(ClickIn("PopupWithSkills", "CloseButton"));
    ASSERT_TRUE(StepUntilIdle());

    EXPECT_TRUE(!popup || popup->IsClosed());
    const auto requests = server.Requests();
    ASSERT_FALSE(requests.empty());
    // Only the last request counts here; earlier ones in the record do not matter.
    EXPECT_EQ(requests.back().path, "/Skarvel/api/GetPlayer");
}

}  // namespace
}  // namespace handling_test
