/*
 * Pins the exact text that Write produces and checks that it reads back as the same record. Most
 * tests compare the result with a full literal, so member order, spacing, escapes and number forms
 * are all fixed. Two options vary the output: indentation, and whether the outermost record always
 * carries a $type. FilledPurchase feeds both the compact test and the round trip, so a value
 * changed there must also change in the compact literal. The last test covers records for which
 * Write gives no value and fills the error string instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/json/Reader.h"
#include "engine/json/Writer.h"
#include "tests/engine/json/SampleRecords.h"

using namespace JsonSamples::Models;
using engine::json::TypeMember;
using engine::json::Write;
using engine::json::WriteOptions;

namespace {

// No indentation, and a $type on the outermost record even when its class is the declared one.
// Records inside it still get one only when their class differs from the declared type.
const WriteOptions kRequest{false, TypeMember::Always};

Purchase FilledPurchase() {
    Purchase p;
    p.sessionID = "s-1";
    p.name = "Zo\u00eb \"\u20ac\" \U0001F600\n";
    p.shopID = 12;
    // This is 2^53 + 1, which a double cannot hold; a writer or reader going through double would
    // end in 992.
    p.big = 9007199254740993;
    p.price = 2.5;
    p.scale = 1;
    p.confirmed = true;
    p.kind = Kind::CARD;
    p.limit = 3;
    p.ids = {1, 2};
    p.stats = {{"LEVEL", 5, 10}};
    p.names.Set("EN", "Sword");
    p.names.Set("RU", "\u041c\u0435\u0447");
    // Given out of order on purpose: std::map sorts its keys, so "a" is written first.
    p.counters = {{"b", 2}, {"a", 1}};
    auto card = std::make_shared<CardReward>();
    card->Count = 2;
    card->CardTypeID = 301;
    p.reward = card;
    auto second = std::make_shared<CardReward>();
    second->Count = 3;
    second->CardTypeID = 5;
    // Covers an element of the declared class, a null and a derived element; only the derived one
    // is written with a $type.
    p.rewards = {std::make_shared<Reward>(), nullptr, second};
    return p;
}

}  // namespace

TEST(JsonWriter, RequestIsCompactWithEscapesBasesFirstAndTypeLast) {
    EXPECT_EQ(Write(FilledPurchase(), kRequest).value(),
              R"({"sessionID":"s-1","name":"Zo\u00eb \"\u20ac\" \ud83d\ude00\n","shopID":12,)"
              R"("big":9007199254740993,"price":2.5,"scale":1.0,"confirmed":true,"kind":"CARD","note":null,)"
              R"("limit":3,"ids":[1,2],"stats":[{"type":"LEVEL","baseValue":5,"maxValue":10}],)"
              R"("names":{"EN":"Sword","RU":"\u041c\u0435\u0447"},"counters":{"a":1,"b":2},)"
              R"("main":{"type":"","baseValue":0,"maxValue":0},)"
              R"("reward":{"Count":2,"CardTypeID":301,"$type":"JsonSamples.Models.CardReward"},)"
              R"("rewards":[{"Count":1},null,{"Count":3,"CardTypeID":5,"$type":"JsonSamples.Models.CardReward"}],)"
              R"("$type":"JsonSamples.Models.Purchase"})");
}

TEST(JsonWriter, FullNamesOfGlobalAndNestedClasses) {
    EXPECT_EQ(Write(JsonSampleGlobal{4}, kRequest).value(), R"({"Value":4,"$type":"JsonSampleGlobal"})");
    Metric::ArenaEvent arena;
    arena.ArenaID = 3;
    // Dots separate the namespaces, and a plus sign separates a nested class from the one around
    // it.
    EXPECT_EQ(Write(arena, kRequest).value(),
              R"({"OpponentID":0,"isWin":"","ArenaID":3,"ArenaName":null,"$type":"JsonSamples.Models.Metric+ArenaEvent"})");
}

TEST(JsonWriter, TypeOnlyWhereTheRealClassDiffersFromTheDeclaredOne) {
    Session session;
    session.sessionID = "x";
    // With default options the $type is left out here, as the real and declared classes are both
    // Session.
    EXPECT_EQ(Write(session).value(), R"({"sessionID":"x"})");

    Metric::ArenaEvent arena;
    arena.isWin = "True";
    // The declared type is now the base, yet the members of the real class are written too, and
    // $type names that class.
    const Metric::BattleEvent& asBattle = arena;
    EXPECT_EQ(Write(asBattle).value(),
              R"({"OpponentID":0,"isWin":"True","ArenaID":0,"ArenaName":null,"$type":"JsonSamples.Models.Metric+ArenaEvent"})");
    EXPECT_EQ(Write(std::shared_ptr<Request>(std::make_shared<Session>())).value(),
              R"({"sessionID":"","$type":"JsonSamples.Models.Session"})");
}

TEST(JsonWriter, NumbersAndUnnamedEnumValues) {
    // Whole doubles get ".0" so they stay recognisable as floating point, negative zero keeps its
    // sign, and a number with an exponent needs no ".0".
    EXPECT_EQ(Write(std::vector<double>{1, 0.5, -0.0, 1e20, 0.1}).value(), "[1.0,0.5,-0.0,1e+20,0.1]");
    // A float is printed with the digits a float needs; widened to double first, 0.1f would show
    // as 0.10000000149011612.
    EXPECT_EQ(Write(std::vector<float>{0.1f, 3}).value(), "[0.1,3.0]");
    // 42 has no enumerator, so the number itself is written in place of a name.
    EXPECT_EQ(Write(std::vector<Kind>{Kind::CURRENCY, static_cast<Kind>(42)}).value(), R"(["CURRENCY",42])");
    // The literal is split after \x07 because the letters "de" would otherwise be read as more hex
    // digits. Byte 0x7F is not escaped in the output.
    EXPECT_EQ(Write(std::string("tab\tbell\x07" "del\x7f")).value(), R"("tab\tbell\u0007del)" "\x7f\"");
}

TEST(JsonWriter, IndentedForm) {
    engine::json::OrderedMap<std::vector<Stat>> lists;
    lists.Set("one", {{"A", 1, 2}});
    // Added second and expected second, although it sorts first: OrderedMap keeps insertion order.
    // An empty list stays on one line.
    lists.Set("empty", {});
    EXPECT_EQ(Write(lists, {true}).value(),
              "{\n  \"one\": [\n    {\n      \"type\": \"A\",\n      \"baseValue\": 1,\n      \"maxValue\": 2\n"
              "    }\n  ],\n  \"empty\": []\n}");
    EXPECT_EQ(Write(JsonSampleGlobal{1}, {true, TypeMember::Always}).value(),
              "{\n  \"Value\": 1,\n  \"$type\": \"JsonSampleGlobal\"\n}");
}

TEST(JsonWriter, LocalFileReadsBackAsTheSameRecord) {
    const Purchase p = FilledPurchase();
    const std::string file = engine::json::LocalFileText(Write(p, {true, TypeMember::Always}).value());
    // Five bytes: the three of the UTF-8 byte order mark, then the brace and its line break.
    EXPECT_EQ(file.substr(0, 5), "\xEF\xBB\xBF{\n");
    EXPECT_EQ(file.substr(file.size() - 2), "}\n");
    // The mark is stripped before parsing. The comparison follows the reward pointers, so it also
    // proves that the derived classes came back.
    EXPECT_EQ(engine::json::Read<Purchase>(engine::json::StripByteOrderMark(file)), p);
}

TEST(JsonWriter, RejectsWhatJsonCannotCarry) {
    struct Case {
        const char* what;
        Purchase record;
    };
    Purchase badText, badTextInKey, notFinite, unregisteredDerived;
    // The first two bytes of a three-byte character, with the third cut off.
    badText.name = "cut \xE2\x82";
    // A two-byte form of U+0000, which UTF-8 forbids because one byte is enough.
    badTextInKey.names.Set("\xC0\x80", "overlong");
    notFinite.price = std::nan("");
    // Converts to a Reward pointer but has no record registration, so there is no name to write as
    // its $type.
    struct Hidden : Reward {};
    unregisteredDerived.reward = std::make_shared<Hidden>();
    for (const Case& c : {Case{"bad UTF-8", badText}, Case{"bad UTF-8 key", badTextInKey},
                          Case{"NaN", notFinite}, Case{"undeclared derived class", unregisteredDerived}}) {
        std::string error;
        EXPECT_FALSE(Write(c.record, kRequest, &error).has_value()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}
