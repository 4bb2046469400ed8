// The round stepper: bounds, buttons that hide at the ends, and the limit below the maximum.
#include "tests/widgets/tabs/TabsFixture.h"
#include "widgets/Pages.h"

namespace widgets_test {
namespace {

using Orvenna_Main::Scripts::GUI::Pages;

// Counts both events from before the first PopulateWithInfo, so the notifications that filling
// causes are included in the totals.
class PagesTest : public WidgetTest {
protected:
    void SetUp() override {
        pages = Orvenna_Main::Scripts::GUI::BuildPages(canvas, "Rounds", {0, 0});
        pages->onValueChanged.AddListener([this] { ++changed; });
        pages->limitReached.AddListener([this] { ++limits; });
    }
    std::string Text() const { return pages->text->text; }
    bool PlusShown() const { return pages->plusButton->gameObject()->activeSelf(); }
    bool MinusShown() const { return pages->minusButton->gameObject()->activeSelf(); }

    Pages* pages = nullptr;
    int changed = 0;
    int limits = 0;
};

TEST_F(PagesTest, StepsWithinTheRangeAndHidesTheButtonAtEachEnd) {
    pages->PopulateWithInfo(3, 10, 1, true);
    EXPECT_EQ(Text(), "3 / 10");
    EXPECT_TRUE(PlusShown() && MinusShown());
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(ui.Click("+"));
    EXPECT_EQ(Text(), "10 / 10");
    EXPECT_FALSE(PlusShown());
    EXPECT_TRUE(log.Contains("CURRENT ROUND 10 Instanse Round 10"));
    // One change from filling in the value and seven from the clicks that go from 3 to 10.
    EXPECT_EQ(changed, 8);
    // Reaching the maximum is not a limit report when no lower limit is set.
    EXPECT_EQ(limits, 0);

    struct Case { int set; int expected; bool plus, minus; };
    // Values outside 1 to 10 are clamped: 12 becomes 10 and -4 becomes 1. The button pointing past
    // the reached end is hidden.
    const Case cases[] = {{12, 10, false, true}, {1, 1, true, false}, {-4, 1, true, false}, {5, 5, true, true}};
    for (const auto& c : cases) {
        pages->SetCurrentValue(c.set);
        EXPECT_EQ(pages->currentValue(), c.expected) << c.set;
        EXPECT_EQ(Text(), std::to_string(c.expected) + " / 10") << c.set;
        EXPECT_EQ(PlusShown(), c.plus) << c.set;
        EXPECT_EQ(MinusShown(), c.minus) << c.set;
    }
    ASSERT_TRUE(ui.Click("-"));
    EXPECT_EQ(Text(), "4 / 10");
}

TEST_F(PagesTest, LimitBelowTheMaximumDecidesTheValueAndIsReportedEachTime) {
    // Set before filling, and kept because the last argument below is false. The null callback
    // leaves the fixture's listener in place.
    pages->SetLimit(4, nullptr);
    pages->PopulateWithInfo(4, 10, 1, false);
    EXPECT_EQ(Text(), "4 / 10");
    EXPECT_FALSE(PlusShown());
    EXPECT_EQ(limits, 1);
    // Called directly because the plus button is hidden at the limit. Round 5 is asked for and
    // logged, but the value stays 4.
    pages->PlusValue();
    EXPECT_EQ(pages->currentValue(), 4);
    EXPECT_TRUE(log.Contains("CURRENT ROUND 4 Instanse Round 5"));
    ASSERT_TRUE(ui.Click("-"));
    EXPECT_EQ(Text(), "3 / 10");
    EXPECT_TRUE(PlusShown());
    // The refused plus and the minus together added two reports.
    EXPECT_EQ(limits, 3);

    int replaced = 0;
    // A callback passed here takes the place of the earlier listener, so limits stays at 3 from
    // now on. It is reported even at 4, below the new limit of 6.
    pages->SetLimit(6, [&replaced] { ++replaced; });
    ASSERT_TRUE(ui.Click("+"));
    EXPECT_EQ(Text(), "4 / 10");
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(limits, 3);

    // Passing true drops the limit of 6, and plusLimit becomes the new maximum.
    pages->PopulateWithInfo(2, 8, 1, true);  // no limit any more
    EXPECT_EQ(pages->plusLimit, 8);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(Text(), "2 / 8");
}

}  // namespace
}  // namespace widgets_test
