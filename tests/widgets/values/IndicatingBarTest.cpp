// The stat counter: its texts, colours and bar, and the one subscription it keeps.
#include <climits>
#include <memory>
#include <string>

#include "core/controller/Localisation.h"
#include "engine/object/Transform.h"
#include "tests/widgets/values/ValuesFixture.h"
#include "widgets/IndicatingBar.h"

namespace values_test {
namespace {

using Kestrune::Stat;

// Makes a fresh bar for each test and checks its text, colour, slide and subscription to a stat.
// There are two ways in: the table tests set the flags and a stat and then call PopulateWithInfo,
// while the others hand over a stat or a resource name and expect the bar to follow later changes
// by itself. The last test builds its own prefab instead, to cover binding during creation.
class IndicatingBarTest : public ValuesTest {
protected:
    void SetUp() override {
        ValuesTest::SetUp();
        bar = Make<IndicatingBar>("Widgets/IndicatingBar");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `bar`
        // without checking it.
        ASSERT_NE(bar, nullptr);
    }
    std::string Text() const { return bar->ProgressText->text; }
    engine::Color TextColor() const { return bar->ProgressText->color; }
    // The bar moves by local x: barStartPosition is empty and 0 is full.
    float BarX() const { return bar->Bar->transform()->localPosition.x; }

    IndicatingBar* bar = nullptr;
};

TEST_F(IndicatingBarTest, TextFollowsTheFormatFlags) {
    auto table = std::make_shared<Kestrune::TranslationTable>();
    table->Add("EN", "#Level#", "Level ");
    // The prefix is a translation key, so the custom output reads "Level 5!" only with this table
    // in place.
    Kestrune::Localisation::Install(table);
    const struct {
        int value, maximum;
        bool shortForm, withMax, percents, custom;
        const char* text;
    } cases[] = {
        {2, 3, false, false, true, false, "66%"},
        {0, 0, false, false, true, false, "0%"},
        {2500, 3000, false, true, false, false, "2 500 / 3 000"},
        {1234567, INT_MAX, false, false, false, false, "1 234 567"},
        {1500, 2000, true, true, false, false, "1.5K / 2.0K"},
        {999, INT_MAX, true, false, false, false, "999"},
        {1000000, INT_MAX, true, false, false, false, "1.0M"},
        {2, 3, true, false, true, false, "2"},  // the short form takes the percentage's place
        {5, 10, false, false, false, true, "Level 5!"},
    };
    // One bar serves all cases, so every flag is written each time and nothing carries over. The
    // prefix and postfix are always set too, yet only the custom case may show them. The
    // percentage is cut, not rounded: 2 of 3 is 66.
    for (const auto& c : cases) {
        bar->showShort = c.shortForm;
        bar->showMaxValue = c.withMax;
        bar->showInPercents = c.percents;
        bar->customOutput = c.custom;
        bar->prefix = "#Level#";
        bar->postfix = "!";
        bar->CreateStat("Value", c.value, 0, c.maximum, false);
        bar->PopulateWithInfo();
        EXPECT_EQ(Text(), c.text) << c.value << " of " << c.maximum;
    }
    // The table is installed globally, so it is taken out again before other tests run.
    Kestrune::Localisation::Install(nullptr);
}

TEST_F(IndicatingBarTest, ColourComparesTheValueWithItsBaseAndMaximum) {
    const engine::Color white = engine::Color::white(), green = engine::Color::green(), red = engine::Color::red();
    const struct {
        int base, modifier, maximum;
        bool greenUp, greenFull, redDown, redExceed, redBelowMax;
        engine::Color colour;
    } cases[] = {
        {5, 5, 8, false, false, false, true, false, red},      // above the maximum
        {8, 0, 8, false, true, true, true, true, green},       // full wins over every red flag
        {5, 2, 10, true, false, false, false, false, green},   // raised by a preview
        {5, -2, 10, false, false, true, false, false, red},    // lowered by a preview
        {5, 0, 10, false, false, false, false, true, red},     // below the maximum
        {5, 0, 10, true, true, true, true, false, white},
    };
    // The value is base plus modifier: 5+5 is 10, over a maximum of 8, and 5-2 is 3, under its
    // base. In the last row the value equals its base and is below the maximum, so none of the
    // four enabled flags applies and the text stays white.
    for (const auto& c : cases) {
        bar->GreenWhenIncreece = c.greenUp;
        bar->GreenIfFull = c.greenFull;
        bar->redWhenDecreece = c.redDown;
        bar->redIfExceed = c.redExceed;
        bar->redIfLessThenMax = c.redBelowMax;
        auto stat = std::make_shared<Stat>(c.base, INT_MIN, c.maximum, true);
        stat->AddModifier(Kestrune::Modifier(c.modifier, 0));
        bar->stat = stat;
        bar->PopulateWithInfo();
        EXPECT_EQ(TextColor(), c.colour) << c.base << "+" << c.modifier << " of " << c.maximum;
    }
}

TEST_F(IndicatingBarTest, BarSlidesInProportionAndIsFullAboveTheMaximum) {
    const float empty = bar->barStartPosition;
    // The start has to be negative, or the proportional check below would compare zero with zero.
    ASSERT_LT(empty, 0);
    bar->showInPercents = true;
    bar->showShort = false;
    auto stat = std::make_shared<Stat>(1, 0, 4, true);
    bar->PopulateWithCustomStatInfo(stat);
    app.Advance(0.5);
    // One of four fills a quarter, so three quarters of the way remain: from a start of -200 the
    // bar would stand at -150.
    EXPECT_FLOAT_EQ(BarX(), empty * 0.75f);
    // In plain proportion 9 of 4 would push the bar past 0 to the other side; it must stop at the
    // full position.
    stat->SetBaseValue(9);
    app.Advance(0.5);
    EXPECT_FLOAT_EQ(BarX(), 0);
    EXPECT_TRUE(bar->isFull());
}

TEST_F(IndicatingBarTest, ZeroMaximumGivesZeroPercentAndAnEmptyBar) {
    bar->showInPercents = true;
    bar->showShort = false;
    // A maximum of zero leaves no ratio to compute, so text and bar both fall back to empty.
    bar->PopulateWithCustomStatInfo(std::make_shared<Stat>(0, 0, 0, false));
    app.Advance(0.5);
    EXPECT_EQ(Text(), "0%");
    EXPECT_FLOAT_EQ(BarX(), bar->barStartPosition);
}

TEST_F(IndicatingBarTest, RefillingKeepsOneSubscriptionAndMovesItToTheNewStat) {
    auto first = std::make_shared<Stat>(10, 0, INT_MAX, false);
    // Every refill subscribes again, so without dropping the earlier subscription the stat would
    // end up with five listeners.
    for (int i = 0; i < 5; ++i) bar->PopulateWithCustomStatInfo(first);
    EXPECT_EQ(first->onValueChanged.ListenerCount(), 1u);
    first->SetBaseValue(11);
    EXPECT_EQ(Text(), "11");

    auto second = std::make_shared<Stat>(20, 0, INT_MAX, false);
    bar->PopulateWithCustomStatInfo(second);
    EXPECT_EQ(first->onValueChanged.ListenerCount(), 0u);
    EXPECT_EQ(second->onValueChanged.ListenerCount(), 1u);
    // The old stat changes after the switch, and the text must keep the new stat's 20.
    first->SetBaseValue(12);
    EXPECT_EQ(Text(), "20");
    second->SetBaseValue(21);
    EXPECT_EQ(Text(), "21");
}

TEST_F(IndicatingBarTest, DestroyedBarStopsListening) {
    auto stat = std::make_shared<Stat>(10, 0, INT_MAX, false);
    bar->PopulateWithCustomStatInfo(stat);
    engine::Object::Destroy(bar->gameObject());
    // The step lets the destruction finish before the listeners are counted.
    app.Step();
    EXPECT_EQ(stat->onValueChanged.ListenerCount(), 0u);
    stat->SetBaseValue(3);  // must reach no destroyed view
}

TEST_F(IndicatingBarTest, PlayerWithoutPremiumMoneyReadsZero) {
    bar->SourceName = "Premium money";
    bar->PopulateWithResourceInfo();
    // Without the resource the bar still fills in the name and reads zero.
    EXPECT_EQ(Text(), "0");
    EXPECT_EQ(bar->NameText->text, "Premium money name");

    auto gems = Resource("Premium money", 2500);
    Kestrune::Player::Instance().namedResources.Set("Premium money", gems);
    // The resource was added after the first call, so the bar needs this second one to find it.
    // From then on a change of amount arrives without another call.
    bar->PopulateWithResourceInfo();
    gems->SetAmount(3500);
    EXPECT_EQ(Text(), "3.5K");
}

TEST_F(IndicatingBarTest, LinkedPlayerStatIsBoundWhenCreated) {
    auto level = std::make_shared<Stat>(7, 1, 100, false);
    Kestrune::Player::Instance().namedStats.Set("LEVEL", level);
    // The factory sets the link flag and the source name before it returns the object, and the
    // stat is registered earlier still, so the bar can bind during creation. The test never calls
    // a populate method itself.
    engine::Resources::Register("Test/LevelBar", [] {
        auto* linked = IndicatingBar::Build(nullptr, "LevelBar");
        linked->haveLinkedStat = true;
        linked->SourceName = "LEVEL";
        return linked->gameObject();
    });
    auto* linked = Make<IndicatingBar>("Test/LevelBar");
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->ProgressText->text, "7");
    level->SetBaseValue(8);
    EXPECT_EQ(linked->ProgressText->text, "8");
}

}  // namespace
}  // namespace values_test
