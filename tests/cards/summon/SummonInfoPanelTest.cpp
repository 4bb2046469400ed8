// The summon info panel: its reward kinds, price buttons against what the player holds, the
// buttons the scene wires, and the card preview (one running preview, a single type).
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "tests/cards/summon/SummonFixture.h"
#include "widgets/UI_ResourceIcon.h"

namespace summon_test {
namespace {

using card_screens_test::kHero;
using card_screens_test::kOther;
using card_screens_test::kPet;

// The name becomes part of the test's name, so it has to be unique and free of spaces and
// punctuation.
struct PriceCase {
    std::string name;
    int held;
    bool interactable;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one SummonTest has.
class SummonPriceTest : public SummonTest, public ::testing::WithParamInterface<PriceCase> {};

// The price is 40. Holding 40 leaves the button pressable with white text, and holding 39 disables
// it and turns the text red, so the limit itself counts as enough.
TEST_P(SummonPriceTest, TheBuyButtonTakesPressesOnlyWhenThePlayerHoldsThePrice) {
    // Replaces the 100 given in SetUp, before the panel compares the amount with the price.
    SetAmount("Premium money", GetParam().held);
    SummoneScene* scene = OpenSummons(ListJson({TypeJson(1, "A", {{"Premium money", 40}})}));
    ASSERT_TRUE(scene);
    ASSERT_TRUE(ui.Click(Rows(scene)[0]->gameObject()));
    SummonInfoPanelUI* panel = scene->InfoPanel.Get();
    auto* bar = panel->BuyForItemOneButton->GetComponentInChildren<IndicatingBar>();
    EXPECT_EQ(panel->BuyForItemOneButton->interactable, GetParam().interactable);
    const auto colour = GetParam().interactable ? engine::Color::white() : engine::Color::red();
    EXPECT_EQ(bar->ProgressText->color, colour);
    EXPECT_EQ(panel->ItemOneIndicator->ProgressText->color, colour);
    EXPECT_EQ(bar->SourceName, "Premium money");
    // One price: the second button and its counter are hidden and take nothing.
    EXPECT_FALSE(panel->BuyForItemTwoButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel->ItemTwoIndicator->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, SummonPriceTest,
                         ::testing::Values(PriceCase{"HoldingExactlyThePrice", 40, true},
                                           PriceCase{"OneShort", 39, false}),
                         [](const auto& info) { return info.param.name; });

// Five rewards go in: three cards and two of Money. The icons collapse them to one per kind,
// giving 2, while the preview list keeps the card types apart, giving 3.
TEST_F(SummonTest, ThePanelShowsOneIconPerKindOfReward) {
    SummoneScene* scene = OpenSummons(ListJson({TypeJson(1, "A", {{"Money", 1}}, {kHero, kOther, kPet, 0, 0})}));
    ASSERT_TRUE(scene);
    ASSERT_TRUE(ui.Click(Rows(scene)[0]->gameObject()));
    SummonInfoPanelUI* panel = scene->InfoPanel.Get();
    EXPECT_EQ(panel->CardsContent->GetComponentsInChildren<UI_ResourceIcon>().size(), 2u) << "one card, one Money";
    EXPECT_EQ(panel->Description->text, "All about A");
    EXPECT_EQ(panel->CardsCountText->text, "x2");
    EXPECT_EQ(panel->PreviewList().size(), 3u);
    EXPECT_TRUE(panel->_card3D->gameObject()->activeSelf());

    // The preview moves on through the types, never the same one twice running.
    auto shown = panel->_card3D->card()->CardTypeId();
    // Four steps of 7.05 s must bring a change apiece. Comparing with the type shown just before,
    // not with the first one, lets a type come back later but not twice in a row.
    for (int pass = 0; pass < 4; ++pass) {
        app.Advance(7.05);
        const auto now = panel->_card3D->card()->CardTypeId();
        EXPECT_NE(now, shown) << "pass " << pass;
        shown = now;
    }
}

// The click fills the panel once and the two calls fill it again. If a refill left the earlier
// preview tween alive, Kill would stop three instead of one.
TEST_F(SummonTest, RefillingThePanelKeepsOnePreviewRunning) {
    SummoneScene* scene = OpenSummons(ListJson({TypeJson(1, "A", {{"Money", 1}}, {kHero, kOther})}));
    ASSERT_TRUE(scene);
    SummonInfoPanelUI* panel = scene->InfoPanel.Get();
    ASSERT_TRUE(ui.Click(Rows(scene)[0]->gameObject()));
    panel->PopulateWithInfo(Config().summonTypes[0]);
    panel->PopulateWithInfo(Config().summonTypes[0]);
    // Kill returns how many tweens it stopped, and it ends the preview, so this check comes last.
    EXPECT_EQ(engine::Tweens::Kill(panel->_card3D->gameObject()), 1);
}

// With a single card type there is no other to move on to, so the preview has to stay on it and
// not go blank or wait for a different one.
TEST_F(SummonTest, APreviewOfOneTypeKeepsShowingIt) {
    SummoneScene* scene = OpenSummons(ListJson({TypeJson(1, "A", {{"Money", 1}}, {kHero}),
                                                TypeJson(2, "B", {{"Money", 1}}, {0})}));
    ASSERT_TRUE(scene);
    SummonInfoPanelUI* panel = scene->InfoPanel.Get();
    ASSERT_TRUE(ui.Click(Rows(scene)[1]->gameObject()));  // A
    // 15 s is longer than two of the 7.05 s steps in which a longer list changes its card.
    app.Advance(15);
    ASSERT_TRUE(panel->_card3D->card());
    EXPECT_EQ(panel->_card3D->card()->CardTypeId(), kHero);
    EXPECT_EQ(panel->PreviewList().size(), 1u);

    // A type without cards hides the preview card; one with cards shows it again.
    panel->PopulateWithInfo(Config().summonTypes[1]);
    // summonTypes keeps the order of the answer, so index 1 is B here, although row 1 is A. B's
    // only reward is Money, which leaves nothing to preview.
    EXPECT_FALSE(panel->_card3D->gameObject()->activeSelf());
    panel->PopulateWithInfo(Config().summonTypes[0]);
    EXPECT_TRUE(panel->_card3D->gameObject()->activeSelf());
}

}  // namespace
}  // namespace summon_test
