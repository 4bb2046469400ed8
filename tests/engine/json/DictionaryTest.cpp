/*
 * Decodes JSON text into a dictionary of untyped values, without a record class to guide it. The
 * tests cover the kind each value gets and the order of the keys, a written record read back this
 * way, and the texts that are refused.
 */
#include <gtest/gtest.h>

#include "engine/json/Dictionary.h"
#include "engine/json/Writer.h"
#include "tests/engine/json/SampleRecords.h"

using engine::json::DecodeDictionary;
using engine::json::Value;

TEST(JsonDictionary, PlainValuesInTextOrder) {
    const auto d = DecodeDictionary(
        R"({"z":"t\u00e9","a":-3,"big":18446744073709551615,"f":0.5,"b":false,"n":null,"l":[1,"x",null],"o":{"k":true}})");
    ASSERT_TRUE(d);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *d) keys.push_back(key);
    // The order is that of the text, not alphabetical.
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "big", "f", "b", "n", "l", "o"}));
    EXPECT_EQ(*d->Find("z")->If<std::string>(), "t\u00e9");
    EXPECT_EQ(*d->Find("a")->If<std::int64_t>(), -3);
    // This is 2^64 - 1, too large for a signed 64-bit integer, so the value is held as a double,
    // while -3 above stays an integer.
    EXPECT_EQ(*d->Find("big")->If<double>(), 18446744073709551615.0);
    EXPECT_EQ(*d->Find("f")->If<double>(), 0.5);
    EXPECT_EQ(*d->Find("b")->If<bool>(), false);
    EXPECT_TRUE(d->Find("n")->IsNull());
    EXPECT_EQ(*d->Find("l")->If<Value::List>(), (Value::List{{std::int64_t{1}}, {std::string("x")}, {}}));
    EXPECT_EQ(*d->Find("o")->If<Value::Object>()->Find("k")->If<bool>(), true);
}

TEST(JsonDictionary, EventRecordWrittenAsItsBaseCarriesItsType) {
    JsonSamples::Models::Metric::ArenaEvent arena;
    arena.OpponentID = 12;
    arena.ArenaID = 3;
    // Writing through the base reference must still give the members of the derived class and name
    // it in $type; the plus sign separates a nested class from the one around it.
    const JsonSamples::Models::Metric::BattleEvent& battle = arena;
    const auto d = DecodeDictionary(engine::json::Write(battle).value());
    ASSERT_TRUE(d);
    EXPECT_EQ(*d->Find("OpponentID")->If<std::int64_t>(), 12);
    EXPECT_TRUE(d->Find("ArenaName")->IsNull());
    EXPECT_EQ(*d->Find("$type")->If<std::string>(), "JsonSamples.Models.Metric+ArenaEvent");
}

TEST(JsonDictionary, OnlyAnObjectTextDecodes) {
    // The texts are empty, of another kind, cut short or followed by an extra brace.
    for (const char* text : {"", "[1]", "\"x\"", "null", "{\"a\":1", "{\"a\":1}}"}) {
        std::string error;
        EXPECT_FALSE(DecodeDictionary(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // An empty object is a success with an empty dictionary, unlike a refusal, which has no value.
    EXPECT_TRUE(DecodeDictionary("{}")->empty());
}
