// The amount pickers: their range, the + and - bounds, and what they label.
#include <memory>
#include <string>

#include "tests/widgets/values/ValuesFixture.h"
#include "widgets/ItemWithCounter.h"
#include "widgets/ResourceWithCounter.h"

namespace values_test {
namespace {

using Kestrune::GUI::ItemWithCounter;
using Kestrune::GUI::ResourceWithCounter;

// Fills the two amount pickers from a resource and works them by slider and buttons, as a player
// would. The chosen number lives in the picker's currentAmount, apart from the resource's own
// amount, and the tests check both: the choice stays between 1 and the amount owned, and the owned
// amount does not move. OwnedCard prepares the priced card; the box tests use the fixture's
// Resource.
class AmountPickerTest : public ValuesTest {
protected:
    // A stash card owned `owned` times at `price` each.
    std::shared_ptr<Kestrune::ResourceRuntime> OwnedCard(int owned, int price) {
        auto type = std::make_shared<Kestrune::CardType>();
        type->CardTypeId = 12;
        type->Rarity = 5;
        // The card carries only the type id 12, so its type has to be in the player's
        // configuration under the same id.
        Kestrune::Player::Instance().config().cardTypes.push_back(type);
        StashCard card;
        card.TypeID = 12;
        card.Amount.baseValue = owned;
        // Far above the owned amount on purpose, so the picker's upper bound of 5 can only come
        // from what is owned.
        card.Amount.maxValue = 1000;
        card.Price = price;
        return std::make_shared<Kestrune::ResourceRuntime>(card);
    }
    void Press(engine::Button* button, int times) {
        // A failed assertion here leaves only this helper; the calling test goes on and reports
        // its own failures too.
        for (int i = 0; i < times; ++i) ASSERT_TRUE(ui.Click(button->gameObject()));
    }
};

TEST_F(AmountPickerTest, CardPickerCountsFromOneToTheAmountOwnedAndPricesTheChoice) {
    auto* picker = Make<ItemWithCounter>("Widgets/ItemWithCounter");
    ASSERT_NE(picker, nullptr);
    auto card = OwnedCard(5, 40);
    // Puts a modifier on the stat beforehand, so the later check shows that filling the picker
    // clears it.
    card->AmountStat()->AddModifier(Kestrune::Modifier(0, 0));
    picker->PopulateData(card);
    EXPECT_FLOAT_EQ(picker->slider->minValue(), 1);
    EXPECT_FLOAT_EQ(picker->slider->maxValue(), 5);
    EXPECT_EQ(picker->SliderStart->text, "1");
    EXPECT_EQ(picker->SliderEnd->text, "5");
    EXPECT_EQ(picker->Amount->text, "");  // written at the first change
    EXPECT_TRUE(card->AmountStat()->modifiers.empty());
    EXPECT_EQ(picker->resourceIcon->sideText->text, "5");

    // A position between two whole numbers counts as the upper one: 2.4 gives 3, where rounding to
    // nearest would give 2. The cost follows the choice, 3 * 40 = 120.
    picker->slider->SetValue(2.4f);
    EXPECT_EQ(picker->SliderCurrent->text, "3");
    EXPECT_EQ(picker->Amount->text, "3/5");
    EXPECT_EQ(picker->Cost->text, "120");

    // Four steps up from 3 would reach 7, so the last two presses must stop at the 5 owned. Six
    // steps down from there would pass zero and must stop at 1.
    Press(picker->PlusButton.Get(), 4);
    EXPECT_EQ(picker->currentAmount->EffectiveValue(), 5);
    EXPECT_EQ(picker->Amount->text, "5/5");
    Press(picker->MinusButton.Get(), 6);
    EXPECT_EQ(picker->currentAmount->EffectiveValue(), 1);
    EXPECT_EQ(picker->Cost->text, "40");
    EXPECT_EQ(card->Amount(), 5);
}

TEST_F(AmountPickerTest, ResourcePickerForOneBoxStaysAtOneOfOneInGreen) {
    auto* picker = Make<ResourceWithCounter>("Widgets/ResourceWithCounter");
    ASSERT_NE(picker, nullptr);
    picker->PopulateData(Resource("Box", 1));
    EXPECT_FLOAT_EQ(picker->slider->minValue(), 1);
    EXPECT_FLOAT_EQ(picker->slider->maxValue(), 1);
    const auto* counter = picker->resourceIcon->indicator->ProgressText.Get();
    EXPECT_EQ(counter->text, "1 / 1");
    EXPECT_EQ(counter->color, engine::Color::green());
    // With one box the range is 1 to 1. Both buttons still take their click, but neither may move
    // the value.
    Press(picker->PlusButton.Get(), 1);
    Press(picker->MinusButton.Get(), 1);
    EXPECT_EQ(picker->currentAmount->EffectiveValue(), 1);
}

TEST_F(AmountPickerTest, ResourcePickerIconCountsTheChosenAmount) {
    auto* picker = Make<ResourceWithCounter>("Widgets/ResourceWithCounter");
    auto boxes = Resource("Box", 1500);
    picker->PopulateData(boxes);
    Press(picker->PlusButton.Get(), 2);
    const auto* counter = picker->resourceIcon->indicator->ProgressText.Get();
    EXPECT_EQ(picker->currentAmount->EffectiveValue(), 3);
    // Two presses from the starting 1 give 3. Each side is shortened separately, so the choice
    // stays a plain 3 beside 1.5K, and the text is white because the maximum is not reached.
    EXPECT_EQ(counter->text, "3 / 1.5K");
    EXPECT_EQ(counter->color, engine::Color::white());
    EXPECT_EQ(boxes->Amount(), 1500);
}

}  // namespace
}  // namespace values_test
