// The level-up tab: the experience need spread over the dust rows, the gold cost and the stat
// preview for a target level; the request and what its answer does; the preview undone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/PopupFullCardInfo.h"
#include "cards/UpgradeCard.h"
#include "tests/cards/screens/CardScreensFixture.h"
#include "tests/support/BrokenAnswers.h"

namespace card_screens_test {
namespace {

// Moves the level slider of an owned hero and checks the preview it causes, then sends the upgrade
// and checks what each kind of answer leaves behind. The preview is laid over the card's stats as
// a difference between effective and base values, so the tests read both: the base may change only
// with a server answer, and the effective value has to return to it when the preview ends. The
// card, the popup and the player's money are shared with the tab, which is why leaving it, closing
// the popup or failing a request all have to undo the preview.
int Effective(const Kestrune::CardRuntime& card, const char* name) { return (*card.namedStats.Find(name))->EffectiveValue(); }
// Reads the value without modifiers. The stat has to exist on the card, since the found entry is
// used without a check.
int Base(const Kestrune::CardRuntime& card, const char* name) { return (*card.namedStats.Find(name))->BaseValue(); }

// Keeps the card and the popup as members, so a test can look at them after working on the tab.
class UpgradeTabTest : public CardScreenTest {
public:
    // The owned hero (level 4 of 10, 30 experience, rarity 5) on the level-up tab.
    UpgradeCard* OpenTab(int common = 0, int epic = 0) {
        // Amounts are set before the popup opens, because the rows take their stock when the tab
        // is filled. The 500 pet dust is there to be left out for a hero.
        SetAmount("Dust common", common);
        SetAmount("Dust epic", epic);
        SetAmount("Dust pet", 500);
        card = Own(1, kHero);
        popup = OpenInfo(card);
        EXPECT_TRUE(ui.Click(popup->UpgradeButton->gameObject()));
        return popup->Upgrade.Get();
    }
    // The expected amounts are given by position, so this order has to be checked before Given()
    // means anything.
    std::vector<std::string> RowTypes(UpgradeCard& tab) const {
        std::vector<std::string> out;
        for (const auto& f : tab.feederCards) out.push_back(f.resource->type);
        return out;
    }
    // What each row gives toward the target, not how much of it is held.
    std::vector<int> Given(UpgradeCard& tab) const {
        std::vector<int> out;
        for (const auto& f : tab.feederCards) out.push_back(f.stat->EffectiveValue());
        return out;
    }

    std::shared_ptr<Kestrune::CardRuntime> card;
    PopupFullCardInfo* popup = nullptr;
};

// The target and the dust held, then what the tab and the card have to show. The last four numbers
// are effective values, that is, the preview.
struct LevelCase {
    std::string name;
    int target, common, epic;
    std::vector<int> given;  // Dust common, Dust zero, Dust epic
    int cost;
    std::string exp;
    bool covered;
    int level, experience, attack, health;
};

class LevelUpArithmeticTest : public UpgradeTabTest, public ::testing::WithParamInterface<LevelCase> {};

// Need from level 4 to T: the sum of 100 x L for L = 4 .. T-1, less the card's 30 experience.
TEST_P(LevelUpArithmeticTest, NeedSpreadsGreedilyOverTheDustRows) {
    const LevelCase& c = GetParam();
    UpgradeCard* tab = OpenTab(c.common, c.epic);
    ASSERT_NE(tab, nullptr);
    // Asserted rather than expected, because the amounts below are matched to these rows by
    // position.
    ASSERT_EQ(RowTypes(*tab), (std::vector<std::string>{"Dust common", "Dust zero", "Dust epic"}))
        << "dust for pets does not fit a hero; dust worth nothing still gets a row";
    tab->LevelSlider->SetValue(float(c.target));

    EXPECT_EQ(Given(*tab), c.given);
    // The gold comes to 5 for each point of experience given, surplus included. 37 common dust
    // give 370 points and cost 1850; 36 common and 1 epic give 410 and cost 2050.
    EXPECT_EQ(tab->_amountOfMoney->EffectiveValue(), c.cost);
    EXPECT_EQ(tab->Exp->text, c.exp);
    // Staying at the current level needs nothing, yet the button is off there as well, so covering
    // a need of 0 does not count as an upgrade.
    EXPECT_EQ(tab->UpgradeButton->interactable, c.covered);
    EXPECT_EQ(Effective(*card, "LEVEL"), c.level);
    // The preview keeps the card's 30 points and adds what the dust gives beyond the need: a
    // surplus of 40 shows 70. With too little dust the target level is still previewed, and the 30
    // stay.
    EXPECT_EQ(Effective(*card, "EXPERIENCE"), c.experience);
    // Attack grows by a tenth per level and is cut to a whole number at each step: 120, 132, 145,
    // 159, 174, 191, 210. One cut at the end would give 212.
    EXPECT_EQ(Effective(*card, "ATTACK"), c.attack);
    // Health grows by a fifth in the same way: 640, 768, 921, and so on up to 1909 at level 10.
    EXPECT_EQ(Effective(*card, "HEALTH"), c.health);
    EXPECT_EQ(Base(*card, "LEVEL"), 4) << "a preview never changes the base";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelUpArithmeticTest,
    ::testing::Values(
        LevelCase{"TargetIsTheCurrentLevel", 4, 100, 100, {0, 0, 0}, 0, "0", false, 4, 30, 120, 640},
        // 370 needed: 37 of the first dust, the second untouched.
        LevelCase{"FirstDustSuffices", 5, 100, 100, {37, 0, 0}, 1850, "370", true, 5, 30, 132, 768},
        // The first gives its 36 (360), the second the rounded-up rest: 1 x 50, 40 left over.
        LevelCase{"FirstShortSecondRoundsUp", 5, 36, 5, {36, 0, 1}, 2050, "370", true, 5, 70, 132, 768},
        // 870 needed, 200 held: every row gives its whole stock.
        LevelCase{"StockRunsOut", 6, 10, 2, {10, 0, 2}, 1000, "870", false, 6, 30, 145, 921},
        // Levels 4 to 9: 3900 - 30 = 3870.
        LevelCase{"TargetAtTheMaximumLevel", 10, 1000, 0, {387, 0, 0}, 19350, "3870", true, 10, 30, 210, 1909}),
    [](const auto& info) { return info.param.name; });

// Level 5 needs 370 points. 10 common dust give 100, so the target is red; 100 give 1000, so it is
// green; back at the current level it is white.
TEST_F(UpgradeTabTest, TargetColoursFollowWhetherTheDustCovers) {
    UpgradeCard* tab = OpenTab(10, 0);
    tab->LevelSlider->SetValue(5);
    EXPECT_EQ(tab->SliderCurrent->text, "5");
    EXPECT_EQ(tab->SliderCurrent->color, engine::Color::red());
    EXPECT_EQ(tab->Levels->text, "<color=green>5 / </color>10");
    SetAmount("Dust common", 100);
    // The rows took their stock when the tab was filled, so a new amount counts only after filling
    // again.
    tab->PopulateWithInfo(card, false);
    tab->LevelSlider->SetValue(5);
    EXPECT_EQ(tab->SliderCurrent->color, engine::Color::green());
    tab->LevelSlider->SetValue(4);
    EXPECT_EQ(tab->SliderCurrent->color, engine::Color::white());
    EXPECT_EQ(tab->Levels->text, "4 / 10");
}

// The slider runs from the card's level to its cap. The second minus comes when the target is
// already 4 and has to leave it there.
TEST_F(UpgradeTabTest, PlusAndMinusStepTheTargetWithinTheCardsRange) {
    UpgradeCard* tab = OpenTab(100, 0);
    EXPECT_EQ(tab->LevelSlider->minValue(), 4);
    EXPECT_EQ(tab->LevelSlider->maxValue(), 10);
    ASSERT_TRUE(ui.Click(tab->PlusButton->gameObject()));
    EXPECT_EQ(tab->LevelSlider->value(), 5);
    ASSERT_TRUE(ui.Click(tab->MinusButton->gameObject()));
    ASSERT_TRUE(ui.Click(tab->MinusButton->gameObject()));
    EXPECT_EQ(tab->LevelSlider->value(), 4);
}

TEST_F(UpgradeTabTest, AMissingRowOfTheLevelTableShowsNoPreview) {
    // Target 6 sums the rows for levels 4 and 5, so taking out row 5 leaves the need unknown. The
    // 1000 common dust rule out a lack of dust as the reason for the disabled button.
    Config().ExpToLevelDictionary->rarity["5"].Erase("5");
    UpgradeCard* tab = OpenTab(1000, 0);
    tab->LevelSlider->SetValue(6);
    EXPECT_EQ(Effective(*card, "LEVEL"), 4);
    EXPECT_EQ(tab->Exp->text, "0");
    EXPECT_FALSE(tab->UpgradeButton->interactable);
}

// The server's values have to replace the preview and not add to it. The answer leaves HEALTH out,
// so 640 stays, and it holds a stat the card does not have, which must do no harm.
TEST_F(UpgradeTabTest, UpgradeSendsOneRowPerDustAndTakesTheServersValues) {
    server.On("/Skarvel//api/ImproveCard", TestResponse::Json(R"({"Success":"true","Card":{"ID":1,"TypeID":7,
        "Stats":{"LEVEL":{"type":"LEVEL","baseValue":5,"minValue":1,"maxValue":10},
                 "EXPERIENCE":{"type":"EXPERIENCE","baseValue":0,"minValue":0,"maxValue":1000000},
                 "ATTACK":{"type":"ATTACK","baseValue":132,"minValue":0,"maxValue":1000000},
                 "UNKNOWN":{"type":"UNKNOWN","baseValue":9}}}})"));
    UpgradeCard* tab = OpenTab(100, 3);
    tab->LevelSlider->SetValue(5);
    ASSERT_TRUE(ui.Click(tab->UpgradeButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());

    auto sent = Sent("/Skarvel//api/ImproveCard");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("$type").as_string(), "Kestrune.UpgradeCardData");
    EXPECT_EQ(sent[0].at("cardID").as_int64(), 1);
    // Rows that give nothing are sent with a count of 0, in the order shown on the tab.
    EXPECT_EQ(boost::json::serialize(sent[0].at("items")),
              R"([{"type":"Dust common","count":37},{"type":"Dust zero","count":0},{"type":"Dust epic","count":0}])");
    EXPECT_EQ(Base(*card, "LEVEL"), 5);
    EXPECT_EQ(Effective(*card, "LEVEL"), 5) << "the preview is gone";
    EXPECT_EQ(Base(*card, "ATTACK"), 132);
    EXPECT_EQ(Effective(*card, "HEALTH"), 640);
    EXPECT_EQ(tab->LevelSlider->minValue(), 5) << "the tab is filled again at the new level";
    EXPECT_FALSE(tab->UpgradeButton->interactable);
    EXPECT_EQ(tab->Exp->text, "0");
}

// With no card in the answer, the values come from the reserve entry with the same ID. They have
// to reach the card object the test already holds.
TEST_F(UpgradeTabTest, AnAnswerWithoutItsCardTakesTheValuesOfTheRefreshedReserve) {
    server.On("/Skarvel//api/ImproveCard", TestResponse::Json(R"({"Success":"true","Player":{"Reserve":[
        {"ID":1,"TypeID":7,"Evolution":1,"Stats":{"LEVEL":{"type":"LEVEL","baseValue":5,"minValue":1,"maxValue":10}}}]}})"));
    UpgradeCard* tab = OpenTab(100, 0);
    tab->LevelSlider->SetValue(5);
    ASSERT_TRUE(ui.Click(tab->UpgradeButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Base(*card, "LEVEL"), 5);
}

// Two messages follow one another: the server's error, and after it is closed the tab's fixed one.
// The callback still gives a single false.
TEST_F(UpgradeTabTest, ARefusedUpgradeShowsTheFixedMessageAndLeavesTheCard) {
    server.On("/Skarvel//api/ImproveCard", TestResponse::Json(R"({"Success":"false","Error":"Not enough gold"})"));
    UpgradeCard* tab = OpenTab(100, 0);
    tab->LevelSlider->SetValue(5);
    std::vector<bool> results;
    tab->SyncUpgradeWithServer([&results](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(StepUntilIdle());
    app.Advance(1);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(Base(*card, "LEVEL"), 4);
    EXPECT_EQ(AlertText("PopUpOneButton"), "Not enough gold") << "the server's own error comes first";
    OpenPopup("PopUpOneButton")->Close();
    app.Advance(1);
    EXPECT_EQ(AlertText("PopUpOneButton"), "Something went wrong... Change cards in squad and try again.");
}

// Both ways out are tried on the same tab, first switching to the info page, then closing the
// popup from a fresh preview.
TEST_F(UpgradeTabTest, HidingTheTabOrClosingThePopupUndoesThePreview) {
    UpgradeCard* tab = OpenTab(100, 0);
    tab->LevelSlider->SetValue(5);
    auto money = (*ThePlayer().namedResources.Find("Money"))->AmountStat();
    // Stands in for gold taken ahead of the server's answer. Hiding the tab has to clear it
    // together with the card's preview.
    money->AddModifier(Kestrune::Modifier(-500, Kestrune::Modifier::PERMANENT));
    ASSERT_EQ(Effective(*card, "LEVEL"), 5);

    ASSERT_TRUE(ui.Click(popup->infoButton->gameObject()));
    EXPECT_EQ(Effective(*card, "LEVEL"), 4);
    EXPECT_EQ(Effective(*card, "ATTACK"), 120);
    EXPECT_TRUE(money->modifiers.empty());

    ASSERT_TRUE(ui.Click(popup->UpgradeButton->gameObject()));
    tab->LevelSlider->SetValue(6);
    ASSERT_EQ(Effective(*card, "LEVEL"), 6);
    popup->Close();
    // Read without running another frame, so the close itself has to undo the preview.
    EXPECT_EQ(Effective(*card, "LEVEL"), 4);
}

TEST_F(UpgradeTabTest, AnUpgradeWithNoAnswerToGoOnNoLongerLeavesThePreviewShownAsApplied) {
    UpgradeCard* tab = OpenTab(100, 0);
    auto money = (*ThePlayer().namedResources.Find("Money"))->AmountStat();
    // Every broken answer runs on the same open tab, so each round relies on the one before having
    // put back the level, the gold and the slider. After the alerts are answered the tab has to be
    // clickable again, or the next round could not start.
    for (const auto& c : engine::testing::BrokenAnswers()) {
        SCOPED_TRACE(c.name);
        server.On("/Skarvel//api/ImproveCard", c.answer);
        tab->LevelSlider->SetValue(5);
        ASSERT_EQ(Effective(*card, "LEVEL"), 5);
        ASSERT_TRUE(ui.Click(tab->UpgradeButton->gameObject()));
        ASSERT_TRUE(StepUntilIdle());
        app.Advance(1);
        ASSERT_TRUE(engine::testing::AlertsLeadOn(app, ui));
        EXPECT_EQ(Effective(*card, "LEVEL"), 4);
        EXPECT_EQ(Effective(*card, "ATTACK"), 120);
        // Effective and base gold are compared with each other, so the check holds whatever amount
        // the player has.
        EXPECT_EQ(money->EffectiveValue(), money->BaseValue()) << "no gold shown as spent";
        EXPECT_EQ(tab->LevelSlider->value(), tab->LevelSlider->minValue());
        EXPECT_EQ(ui.WhyNotClickable(tab->PlusButton->gameObject()), "");
    }
}

}  // namespace
}  // namespace card_screens_test
