// The ordered map keeps insertion order and finds every key, below and above the size at which it
// starts indexing, through replacements, erasures, repeated keys and copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"

namespace {

using Map = engine::json::OrderedMap<int>;
// The sizes below are derived from the map's own threshold, so they stay on both sides of it if it
// changes.
constexpr std::size_t kIndexFrom = Map::kIndexFrom;

std::string Key(std::size_t i) { return "k" + std::to_string(i); }

// Gives a map in which Key(i) holds i at position i; the tests below rely on that to tell which
// entry was found.
Map Filled(std::size_t n) {
    Map map;
    for (std::size_t i = 0; i < n; ++i) map.Set(Key(i), int(i));
    return map;
}

// Lists the keys as iteration gives them, so that the order can be compared apart from the lookup.
std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

// Every key finds its own value and an absent one finds nothing.
void ExpectConsistent(const Map& map) {
    // Only fits maps without repeated keys: a second entry would be compared with the value of the
    // first.
    for (const auto& [key, value] : map) {
        const int* found = map.Find(key);
        ASSERT_TRUE(found) << key;
        EXPECT_EQ(*found, value) << key;
    }
    EXPECT_FALSE(map.Contains("absent"));
}

TEST(OrderedMap, KeepsOrderAndFindsEveryKeyAtAnySize) {
    // Covers the empty map, the sizes just below, at and just above the threshold, and one far
    // beyond it.
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, kIndexFrom - 1, kIndexFrom, kIndexFrom + 1, std::size_t{1000}}) {
        SCOPED_TRACE(n);
        Map map = Filled(n);
        ASSERT_EQ(map.size(), n);
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < n; ++i) expected.push_back(Key(i));
        EXPECT_EQ(Keys(map), expected);
        ExpectConsistent(map);
    }
}

TEST(OrderedMap, SetAndSubscriptReplaceInPlaceAboveTheIndexSize) {
    Map map = Filled(kIndexFrom * 2);
    // Both Set and the subscript keep the position of a key that exists, so Key(3) is still
    // fourth; only the unknown key adds an entry, at the end.
    map.Set(Key(3), -3);
    map[Key(5)] = -5;
    map["new"] = 7;
    EXPECT_EQ(map.size(), kIndexFrom * 2 + 1);
    EXPECT_EQ(*map.Find(Key(3)), -3);
    EXPECT_EQ(*map.Find(Key(5)), -5);
    EXPECT_EQ(Keys(map)[3], Key(3));
    EXPECT_EQ(Keys(map).back(), "new");
    ExpectConsistent(map);
}

TEST(OrderedMap, ErasingShiftsTheLaterKeysAndTheyAreStillFound) {
    // Erasing two entries from a map of exactly the threshold size takes it below that size, so
    // lookups must hold across the change too.
    for (std::size_t n : {kIndexFrom - 1, kIndexFrom, kIndexFrom * 3}) {
        SCOPED_TRACE(n);
        Map map = Filled(n);
        EXPECT_TRUE(map.Erase(Key(0)));
        // A removal in the middle moves up each entry behind it, so positions remembered for those
        // keys have to follow.
        EXPECT_TRUE(map.Erase(Key(n / 2)));
        EXPECT_FALSE(map.Erase(Key(n / 2)));
        EXPECT_EQ(map.size(), n - 2);
        EXPECT_FALSE(map.Contains(Key(0)));
        EXPECT_EQ(Keys(map).front(), Key(1));
        ExpectConsistent(map);
        map.Set("after", 99);  // appended behind the shifted keys
        EXPECT_EQ(Keys(map).back(), "after");
        ExpectConsistent(map);
    }
}

TEST(OrderedMap, ARepeatedAppendedKeyFindsTheFirst) {
    for (std::size_t n : {std::size_t{1}, kIndexFrom * 2}) {
        SCOPED_TRACE(n);
        Map map = Filled(n);
        // AppendUnique does not look for the key, so the repeated one becomes a second entry that
        // counts in the size, while Find still gives the 0 stored first.
        map.AppendUnique(Key(0), -1);
        EXPECT_EQ(*map.Find(Key(0)), 0);
        EXPECT_EQ(map.size(), n + 1);
    }
}

TEST(OrderedMap, CopiesAndClearedMapsFindTheirOwnKeys) {
    Map original = Filled(kIndexFrom * 2);
    Map copy = original;
    // The copy is changed in value and in positions; the original must notice neither, so the two
    // may not share lookup data.
    copy.Set(Key(1), -1);
    copy.Erase(Key(0));
    EXPECT_EQ(*original.Find(Key(1)), 1);
    EXPECT_TRUE(original.Contains(Key(0)));
    EXPECT_EQ(*copy.Find(Key(1)), -1);
    ExpectConsistent(copy);
    EXPECT_FALSE(copy == original);

    // Clearing must also forget the remembered positions, or Key(1) would still be found and the
    // new entry could be missed.
    copy.clear();
    EXPECT_FALSE(copy.Contains(Key(1)));
    copy.Set("only", 1);
    EXPECT_EQ(Keys(copy), std::vector<std::string>{"only"});
    ExpectConsistent(copy);
}

}  // namespace
