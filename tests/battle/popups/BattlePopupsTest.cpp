// The versus popup's fill and army choice, and the finish popup's result, rewards, booster and
// ways out.
#include <gtest/gtest.h>

#include "armies/ArmyPreviewPopups.h"
#include "armies/ArmyPreviewPopups.h"
#include "model/shop/RuntimeOfferLot.h"
#include "tests/battle/BattleTestSupport.h"
#include "widgets/UI_ResourceIcon.h"

namespace battle_test {
namespace {

// A button with no "Locked" child counts as open, the same as one whose mark is switched off. Only
// the mark's own active flag is read, not that of its parents.
bool Locked(engine::GameObject* button) {
    auto* mark = button->transform()->Find("Locked");
    return mark && mark->gameObject()->activeSelf();
}

TEST_F(BattleTest, VersusShowsTheOpponentAndOneButtonPerArmyPlace) {
    ThePlayer().UpdateAllArmies({armies_test::ArmyOf(0, {armies_test::Squad(1, {1})}),
                                 armies_test::ArmyOf(1, {armies_test::Squad(1, {2}, card_screens_test::kOther)})});
    // Two open places against five buttons: indexes 0 and 1 must be open and 2 to 4 locked, which
    // is what i >= 2 checks below.
    ThePlayer().ArmiesAmount = 2;
    // The second army is made the default so that a popup which simply took index 0 would fail the
    // check on the shown army.
    ThePlayer().SetDefaultArmy(1);
    PopupVS* versus = OpenVersus(Opponent());
    ASSERT_NE(versus, nullptr);
    EXPECT_EQ(versus->OpponentName->text, "Frost Wyrm");
    EXPECT_EQ(versus->OpponentAttack->text, "1 200");
    EXPECT_EQ(versus->OpponentLife->text, "34 000");
    EXPECT_TRUE(versus->fightButton->gameObject()->activeSelf()) << "the art is there: the fight may start";

    const auto& buttons = versus->playerArmiesSwitchBar->buttons;
    // The size is asserted, not just expected, because the loop and the later press on buttons[0]
    // index into this list.
    ASSERT_EQ(buttons.size(), 5u);
    for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(Locked(buttons[i].Get()), i >= 2) << i;
    EXPECT_EQ(versus->editArmy->CurrentArmy(), ThePlayer().Armies[1]) << "the default army is shown";

    // A press makes that army the default at once, even when the player then gives up.
    ASSERT_TRUE(ui.Click(buttons[0].Get()));
    EXPECT_EQ(ThePlayer().defaultArmyIndex(), 0);
    EXPECT_EQ(versus->editArmy->CurrentArmy(), ThePlayer().Armies[0]);
    ASSERT_TRUE(ui.Click(versus->giveUpButton->gameObject()));
    // Closing takes some frames, so the test waits until the popup is gone before it checks that
    // giving up did not undo the choice.
    ASSERT_TRUE(app.RunUntil([&] { return OpenPopup("PopupVS") == nullptr; }));
    EXPECT_EQ(ThePlayer().defaultArmyIndex(), 0);
    // Neither choosing an army nor giving up talks to the server; the choice is kept on the client
    // alone.
    EXPECT_TRUE(server.Requests().empty());
}

// The press moves the default to index 1 and the editor opens on that army. Once the editor
// closes, both the default and the shown army are back at index 0, the one in force when the popup
// was filled, so a choice made by the buttons does not outlast an edit.
TEST_F(BattleTest, AfterEditingAnArmyTheVersusPopupShowsTheArmyDefaultWhenFilled) {
    ThePlayer().UpdateAllArmies({armies_test::ArmyOf(0, {armies_test::Squad(1, {1})}),
                                 armies_test::ArmyOf(1, {armies_test::Squad(1, {2}, card_screens_test::kOther)})});
    ThePlayer().ArmiesAmount = 2;
    PopupVS* versus = OpenVersus(Opponent());
    ASSERT_TRUE(ui.Click(versus->playerArmiesSwitchBar->buttons[1].Get()));
    ASSERT_TRUE(ui.Click(versus->editArmyButton->gameObject()));
    PopupEditArmy* editor = nullptr;
    // The lookup and the cast run each time the condition is tried. Until the editor is open the
    // cast gives null and the wait goes on; when it ends, editor already points at the popup.
    ASSERT_TRUE(app.RunUntil([&] { return (editor = dynamic_cast<PopupEditArmy*>(OpenPopup("PopupEditArmy"))) != nullptr; }));
    EXPECT_EQ(editor->armyEditor->CurrentArmy(), ThePlayer().Armies[1]);
    editor->Close();
    ASSERT_TRUE(app.RunUntil([&] { return OpenPopup("PopupEditArmy") == nullptr; }));
    EXPECT_EQ(ThePlayer().defaultArmyIndex(), 0);
    EXPECT_EQ(versus->editArmy->CurrentArmy(), ThePlayer().Armies[0]);
}

TEST_F(BattleTest, TheOpponentPictureOpensItsArmyOnlyWhenItHasSquads) {
    for (bool withSquads : {false, true}) {
        SCOPED_TRACE(withSquads);
        auto opponent = Opponent(withSquads);
        opponent.Name = {};
        PopupVS* versus = OpenVersus(opponent);
        EXPECT_EQ(versus->OpponentName->text, "") << "no names: the label keeps the template's text";
        // The click's own result is left unchecked, because the test judges by whether a preview
        // appears, and for an opponent without squads none may.
        ui.Click(versus->OpponentAvatar->gameObject());
        // A fixed number of frames is used instead of RunUntil, since one of the two cases waits
        // for something that must not happen.
        for (int i = 0; i < 30; ++i) app.Step();
        EXPECT_EQ(OpenPopup("PopupArmyPreview") != nullptr, withSquads);
        // Both popups are closed and given frames to go, so the second pass cannot find a preview
        // or a versus popup left by the first.
        if (auto* preview = OpenPopup("PopupArmyPreview")) preview->Close();
        versus->Close();
        for (int i = 0; i < 40; ++i) app.Step();
    }
}

// Opens the finish popup directly, without playing a battle, and fills it from the open callback.
// The rewards pointer is handed on as it is and may be null. If the popup does not open in time
// the failure is recorded and null is returned, so callers rely on it having opened.
PopupFinishBattle* OpenFinish(engine::testing::TestApp& app, BaseScene& scene, std::vector<Kestrune::ResourceData>* rewards,
                              bool won) {
    PopupFinishBattle* opened = nullptr;
    scene.OpenPopup<PopupFinishBattle>("PopupFinishBattle", [&](PopupFinishBattle* popup) {
        opened = popup;
        popup->PopulateWithInfo(rewards, won);
    });
    EXPECT_TRUE(app.RunUntil([&] { return opened != nullptr; }));
    // One more frame runs after the fill, before the caller looks at the popup.
    app.Step();
    return opened;
}

TEST_F(BattleTest, FinishShowsTheResultAndTheRewards) {
    Kestrune::ResourceData money;
    money.Type = "Money";
    money.Amount.baseValue = 50;
    // Two equal rewards must give two icons; equal entries are not merged into one.
    std::vector<Kestrune::ResourceData> rewards{money, money};
    struct Case {
        std::vector<Kestrune::ResourceData>* rewards;
        bool won;
        const char* header;
        size_t icons;
    };
    std::vector<Kestrune::ResourceData> none;
    // An empty list and a null list are separate cases, and both must show no icons. The null list
    // is paired with a win, so the header is seen to follow the won flag and not the presence of
    // rewards.
    for (const Case& c : {Case{&rewards, true, "WINNER", 2}, Case{&none, false, "DEFEATED", 0},
                          Case{nullptr, true, "WINNER", 0}}) {
        SCOPED_TRACE(c.header);
        PopupFinishBattle* finish = OpenFinish(app, Scene(), c.rewards, c.won);
        EXPECT_EQ(finish->Header->text, c.header);
        EXPECT_EQ(finish->PS_WinSalute->activeSelf(), c.won);
        EXPECT_EQ(finish->DefeatedPanel->activeSelf(), !c.won);
        auto icons = finish->Content->gameObject()->GetComponentsInChildren<UI_ResourceIcon>();
        EXPECT_EQ(icons.size(), c.icons);
        for (auto* icon : icons) {
            // The scale is read from the icon itself when it sits directly in Content, otherwise
            // from the object around it, so either layout passes as long as the reward is drawn at
            // 1.4.
            EXPECT_FLOAT_EQ(icon->transform()->parent() == finish->Content.Get()
                                ? icon->transform()->localScale.x
                                : icon->transform()->parent()->localScale.x,
                            1.4f);
            // An icon without a button passes too; what is ruled out is a button that can be
            // pressed.
            EXPECT_FALSE(icon->button && icon->button->interactable) << "a reward is shown, not pressed";
        }
        finish->Close();
        for (int i = 0; i < 40; ++i) app.Step();
    }
}

TEST_F(BattleTest, ALossAsksForABoosterUnlessAgainstAWanderingBoss) {
    std::vector<std::string> asked;
    ShopLotData lot;
    lot.OfferID = 77;
    auto offer = std::make_shared<Kestrune::Shop::RuntimeOfferLot>(lot);
    // The hook stands in for the source of offers. It notes the tag and answers within the call,
    // so the popup has its lot by the time OpenFinish returns.
    Kestrune::OfferHooks::AskOffer.Install([&](const std::string& tag, Kestrune::OfferHooks::LotForPlayer answer) {
        asked.push_back(tag);
        answer(offer);
    });
    struct Case {
        const char* enemyType;
        bool asks;
    };
    // Only "B" goes without a booster. "FB" and "TripBoss" are listed to show that the exception
    // is not made for every type with a boss in its name or letters.
    for (const Case& c : {Case{"B", false}, Case{"FB", true}, Case{"D", true}, Case{"TripBoss", true}, Case{"A", true}}) {
        SCOPED_TRACE(c.enemyType);
        // The hook stays installed through all the cases, so the list is emptied to count the
        // requests of this case alone.
        asked.clear();
        server.On(kBoss, TestResponse::Json(R"({"Success":"false"})"));
        // OpenFinish passes no enemy type, so the type set here is what decides whether the popup
        // asks for a booster.
        Starter().PrepareBattle(Request(c.enemyType));  // only sets the current battle's type here
        ASSERT_TRUE(StepUntilIdle());
        PopupFinishBattle* finish = OpenFinish(app, Scene(), nullptr, false);
        EXPECT_EQ(asked.size(), c.asks ? 1u : 0u);
        if (c.asks) EXPECT_EQ(asked.at(0), "looseBooster");
        EXPECT_EQ(finish->boosterButton->gameObject()->activeSelf(), c.asks);
        if (c.asks) {
            finish->ShowBoosterPopup(offer);
            // The lot's OfferID is 77. A purchase of offer 5 must leave the button alone, and only
            // the matching 77 hides it.
            Kestrune::OfferHooks::OfferIsBought.Invoke(5);
            EXPECT_TRUE(finish->boosterButton->gameObject()->activeSelf()) << "another offer was bought";
            Kestrune::OfferHooks::OfferIsBought.Invoke(77);
            EXPECT_FALSE(finish->boosterButton->gameObject()->activeSelf());
        }
        finish->Close();
        for (int i = 0; i < 40; ++i) app.Step();
        Kestrune::OfferHooks::OfferIsBought.Invoke(77);  // a purchase after the popup is gone reaches nothing
    }
}

TEST_F(BattleTest, FinishButtonsLeaveReplayOrGoToTheBarracks) {
    // This one answer serves both fights started below.
    server.On(kBoss, TestResponse::Json(WonLog()));
    PopupVS* versus = OpenVersus(Opponent());
    ASSERT_TRUE(ui.Click(versus->fightButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(app.RunUntil([] { return BattleSceneLoaded(); }));
    for (int i = 0; i < 5; ++i) app.Step();

    // The popup is opened by hand over the battle scene, so the test does not wait for the log to
    // play to its end.
    PopupFinishBattle* finish = OpenFinish(app, Scene(), nullptr, true);
    ASSERT_EQ(Scene().gameObject()->scene()->name(), "BattleScene");
    ASSERT_TRUE(ui.Click(finish->replayButton->gameObject()));
    // The frames give a wrong scene change or a second request time to show up before the two
    // checks.
    for (int i = 0; i < 60; ++i) app.Step();
    EXPECT_TRUE(BattleSceneLoaded());
    EXPECT_EQ(Sent(kBoss).size(), 1u) << "a replay plays the same log";

    // Each way out gets a newly opened popup, as the button pressed before has already used the
    // last one.
    finish = OpenFinish(app, Scene(), nullptr, true);
    ASSERT_TRUE(ui.Click(finish->okButton->gameObject()));
    ASSERT_TRUE(app.RunUntil([] { return !BattleSceneLoaded(); }));
    EXPECT_EQ(Scene().gameObject()->scene()->name(), "City");

    // The OK button has left the battle scene, so a second fight is started from the city to try
    // the army button from inside a battle.
    ASSERT_TRUE(ui.Click(OpenVersus(Opponent())->fightButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(app.RunUntil([] { return BattleSceneLoaded(); }));
    for (int i = 0; i < 5; ++i) app.Step();
    finish = OpenFinish(app, Scene(), nullptr, true);
    ASSERT_TRUE(ui.Click(finish->armyButton->gameObject()));
    ASSERT_TRUE(app.RunUntil([] { return engine::SceneManager::GetSceneByName("BarracksScene") != nullptr; }));
}

}  // namespace
}  // namespace battle_test
