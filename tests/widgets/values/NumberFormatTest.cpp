// Number and time texts of the value displays.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "widgets/NumberFormat.h"
#include "widgets/RewardIconUI.h"
#include "widgets/TimerUI.h"

namespace values_test {
namespace {

// Compares the text functions with tables of inputs, without an application or widgets. The cases
// gather around the places where a result changes form: a new group of digits, the step from plain
// to K and M, the change of time units, and the limits of the integer types.
TEST(NumberFormatTest, GroupsDigitsInThreesWithTheSeparator) {
    Kestrune::NumberFormat spaced;
    spaced.groupSeparator = " ";
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {{0, "0"},           {999, "999"},           {1000, "1 000"},
                 {2500, "2 500"},    {1234567, "1 234 567"}, {-1500, "-1 500"},
                 {-999, "-999"},     {INT_MAX, "2 147 483 647"}, {INT64_MIN, "-9 223 372 036 854 775 808"}};
    // INT64_MIN has no positive counterpart in 64 bits, so simply negating the value would
    // overflow. -999 checks that the sign is not counted as a digit, which would put a separator
    // right after it.
    for (const auto& c : cases) EXPECT_EQ(spaced.Format(c.value), c.text) << c.value;
    EXPECT_EQ(Kestrune::NumberFormat{}.Format(1234567), "1,234,567");
}

TEST(NumberFormatTest, PercentIsTruncatedIn64BitsAndZeroForAZeroMaximum) {
    const struct {
        std::int64_t value, maximum, percent;
    } cases[] = {{2, 3, 66}, {1, 3, 33}, {3, 3, 100}, {5, 0, 0}, {0, 0, 0}, {-1, 3, -33},
                 {INT_MAX, INT_MAX, 100}, {INT_MAX, 1, std::int64_t(INT_MAX) * 100}};
    // The value is multiplied before dividing: 2 * 100 / 3 is 66, and -100 / 3 is cut toward zero
    // to -33. INT_MAX * 100 does not fit in 32 bits.
    for (const auto& c : cases) EXPECT_EQ(Kestrune::Percent(c.value, c.maximum), c.percent) << c.value << "/" << c.maximum;
}

TEST(NumberFormatTest, ShortFormUsesKAndMWithOneDecimal) {
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {{-5, "-5"},         {-5000, "-5000"},    {0, "0"},          {999, "999"},
                 {1000, "1.0K"},     {1500, "1.5K"},      {1250, "1.3K"},    {1549, "1.5K"},
                 {12345, "12.3K"},   {999999, "1000.0K"}, {1000000, "1.0M"}, {2500000, "2.5M"},
                 {INT_MAX, "2147.5M"}};
    // The unit is chosen before rounding, so 999999 becomes 1000.0K and not 1.0M. Halves go up,
    // 1250 to 1.3K, and negative numbers are never shortened.
    for (const auto& c : cases) EXPECT_EQ(Kestrune::ShortCounter(c.value), c.text) << c.value;
    EXPECT_EQ(RewardIconUI::GetFormatedCounter(1500), "1.5K");
}

TEST(NumberFormatTest, TimerTextsGiveTheTwoLargestUnits) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{86400 + 3600 + 1, "1D : 1H"}, {86400, "1D : 0H"}, {3600, "1H : 0M"}, {3600 + 59 * 60 + 59, "1H : 59M"},
                 {65, "1M : 5"},                {5 * 60 + 7, "5M : 7"}, {59, "0M : 59"}, {0, "0M : 0"},
                 {10 * 86400 + 23 * 3600, "10D : 23H"}};
    // Smaller units are dropped, not rounded: 3600 + 59 * 60 + 59 stays 1H : 59M. Below an hour
    // the text is minutes and bare seconds without padding, so 307 seconds read 5M : 7.
    for (const auto& c : cases) EXPECT_EQ(Orvenna_Main::TimerUI::FormatTime(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace values_test
