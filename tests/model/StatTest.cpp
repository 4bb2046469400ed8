/*
 * Exercises a number that is a base plus added modifiers, kept inside a minimum and maximum, and
 * the notices it sends on change. The first two tests feed tables of cases through
 * ExpectEffective, which builds a fresh Stat per row. The later ones attach a Recorder to
 * onValueChanged and compare the exact old and new pairs, so both the order of the notices and
 * their number matter. The last test covers construction from a flag and from a wire record.
 */
#include "model/player/Stat.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace {

using Kestrune::Modifier;
using Kestrune::Stat;

struct EffectiveCase {
    int base;
    std::vector<int> modifiers;
    int min;
    int max;
    bool mayExceed;
    int expected;
};

// The streamed text names the failing row by its bounds, since the rows share one EXPECT_EQ.
void ExpectEffective(const std::vector<EffectiveCase>& cases) {
    for (const auto& c : cases) {
        Stat stat(c.base, c.min, c.max, c.mayExceed);
        for (int m : c.modifiers) stat.AddModifier(Modifier(m, Modifier::PERMANENT));
        EXPECT_EQ(stat.EffectiveValue(), c.expected)
            << "base " << c.base << " min " << c.min << " max " << c.max << " mayExceed " << c.mayExceed;
    }
}

TEST(StatTest, EffectiveValueIsBasePlusModifiersWithinBounds) {
    ExpectEffective({
        {5, {3}, 0, 6, false, 6},
        {5, {3}, 0, 6, true, 8},
        {5, {3}, 10, 6, false, 10},  // the minimum is tested first, so it wins over the maximum
        {5, {3}, 10, 6, true, 10},
        {5, {-9}, 0, 6, false, 0},
        {5, {2, -1}, 0, 6, false, 6},
        {5, {}, 0, 6, false, 5},
    });
}

// The int range still bounds the result when mayExceed lifts the maximum: INT_MAX plus 5 with
// maximum 100 gives INT_MAX. A sum wrapped in int would turn negative and come out as the minimum
// 0.
TEST(StatTest, SumOfBaseAndModifiersDoesNotOverflow) {
    ExpectEffective({
        {INT_MAX, {1}, 0, INT_MAX, true, INT_MAX},
        {INT_MAX, {INT_MAX, INT_MAX}, 0, 100, false, 100},
        {INT_MAX, {5}, 0, 100, true, INT_MAX},
        {INT_MIN, {-1}, INT_MIN, 0, false, INT_MIN},
        {INT_MIN, {-1, -1}, -10, 0, false, -10},
    });
}

// Follow captures this, so a Recorder has to stay in place for as long as the Stat can still raise
// the event.
struct Recorder {
    std::vector<std::pair<int, int>> calls;
    void Follow(Stat& stat) {
        stat.onValueChanged.AddListener([this](int before, int after) { calls.emplace_back(before, after); });
    }
};

TEST(StatTest, BaseAndMaximumSettersReportTheirOwnOldAndNewValuesOnlyOnChange) {
    Stat stat(5, 0, 10, false);
    stat.AddModifier(Modifier(2, 0));
    Recorder r;
    r.Follow(stat);

    stat.SetBaseValue(5);
    EXPECT_TRUE(r.calls.empty());
    stat.SetBaseValue(9);  // base values, not the effective 10 and 11
    stat.SetMaxValue(10);
    stat.SetMaxValue(20);
    // Raising the minimum changes the effective value from 9 + 2 = 11 to 15, yet no third pair is
    // recorded.
    stat.SetMinValue(15);
    EXPECT_EQ(r.calls, (std::vector<std::pair<int, int>>{{5, 9}, {10, 20}}));
    EXPECT_EQ(stat.MinValue(), 15);
    EXPECT_EQ(stat.EffectiveValue(), 15);
}

TEST(StatTest, AddModifierAlwaysReportsEffectiveValuesAndKeepsTheModifier) {
    Stat stat(5, 0, 6, false);
    Recorder r;
    r.Follow(stat);
    stat.AddModifier(Modifier(0, Modifier::PERMANENT));
    stat.AddModifier(Modifier(3, 2));
    stat.AddModifier(Modifier(-4, 0));
    // The bounds apply to the reported result, not to the running sum: 5 + 0 + 3 = 8 reads as 6,
    // and adding -4 then gives 4, not 6 - 4 = 2.
    EXPECT_EQ(r.calls, (std::vector<std::pair<int, int>>{{5, 5}, {5, 6}, {6, 4}}));
    ASSERT_EQ(stat.modifiers.size(), 3u);
    EXPECT_TRUE(stat.modifiers[0].IsPermanent());
    EXPECT_FALSE(stat.modifiers[1].IsPermanent());
}

TEST(StatTest, EveryListenerHearsAChangeUntilItIsRemoved) {
    Stat stat(false);
    Recorder first, second;
    first.Follow(stat);
    auto handle = stat.onValueChanged.AddListener([&](int a, int b) { second.calls.emplace_back(a, b); });
    stat.SetBaseValue(3);
    stat.onValueChanged.RemoveListener(handle);
    stat.SetBaseValue(4);
    EXPECT_EQ(first.calls.size(), 2u);
    EXPECT_EQ(second.calls, (std::vector<std::pair<int, int>>{{0, 3}}));
}

TEST(StatTest, ConstructorsSetNameAndBounds) {
    Stat flagged(true);
    EXPECT_EQ(flagged.name, "New  Stat");
    EXPECT_TRUE(flagged.mayExceed);
    EXPECT_EQ(flagged.BaseValue() + flagged.MinValue() + flagged.MaxValue(), 0);

    IncomingStat wire;
    wire.type = "LEVEL";
    wire.baseValue = 7;
    wire.minValue = 1;
    wire.maxValue = 9;
    wire.effectiveValue = 3;
    Stat fromWire(wire);
    EXPECT_EQ(fromWire.name, "");
    // The record's own effectiveValue of 3 is ignored; the value is worked out from base 7.
    EXPECT_EQ(fromWire.EffectiveValue(), 7);
    fromWire.AddModifier(Modifier(5, 0));
    // 7 + 5 = 12 is cut to 9, so a Stat built from the wire does not exceed its maximum.
    EXPECT_EQ(fromWire.EffectiveValue(), 9);
}

}  // namespace
