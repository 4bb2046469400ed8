/*
 * Turns JSON text into typed records and checks both the result and the refusal, which comes with
 * an error text. The first tests give literal texts to Read and look at defaults, nulls,
 * enumerations, number ranges and the $type member that picks the class to build. One test writes
 * a record and reads it back. The last two run the same texts through Read and ReadFull and
 * compare the outcomes, so a change that makes the two readers differ shows up there. The expected
 * values rest on the member defaults of the sample records.
 */
#include <gtest/gtest.h>

#include "engine/json/Reader.h"
#include "engine/json/Writer.h"
#include "tests/engine/json/SampleRecords.h"

using namespace JsonSamples::Models;
using engine::json::Read;

// Names match by exact case, so "Name" is skipped like the unknown "extra". The surrogate pair in
// the name becomes one character.
TEST(JsonReader, FillsMembersByExactNameAndKeepsDefaultsOfAbsentOnes) {
    const auto p = Read<Purchase>(
        R"({"Name":"wrong case","name":"Zo\u00eb \ud83d\ude00","extra":{"deep":[1,2]},"big":-9007199254740993,)"
        R"("price":3,"kind":"CURRENCY","stats":[{"type":"HP","baseValue":4.0,"unknown":true}],)"
        R"("names":{"FR":"\u00e9p\u00e9e","EN":"sword"},"reward":{"Count":5}})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, "Zo\u00eb \U0001F600");
    // Neither shopID nor ids is in the text, so 7 and the single 9 are the defaults of the record.
    EXPECT_EQ(p->shopID, 7);
    EXPECT_EQ(p->ids, std::vector<int>{9});
    // The magnitude is 2^53 + 1, which a double cannot hold, so the integer must not pass through
    // one on its way.
    EXPECT_EQ(p->big, -9007199254740993);
    EXPECT_EQ(p->price, 3.0);
    EXPECT_EQ(p->kind, Kind::CURRENCY);
    // The text has 4.0 for an integer member: a fraction of zero is accepted, while 1.5 is refused
    // further down. The absent third member stays 0.
    EXPECT_EQ(p->stats, (std::vector<Stat>{{"HP", 4, 0}}));
    ASSERT_EQ(p->names.size(), 2u);
    EXPECT_EQ(p->names.begin()->first, "FR");
    EXPECT_EQ(*p->names.Find("FR"), "\u00e9p\u00e9e");
    ASSERT_TRUE(p->reward);
    EXPECT_EQ(p->reward->Count, 5);
    // Without $type the object is built as the class the member is declared with.
    EXPECT_FALSE(std::dynamic_pointer_cast<CardReward>(p->reward));
}

TEST(JsonReader, NullReadsAsEmptyWhereTheMemberCanBeEmpty) {
    const auto p = Read<Purchase>(
        R"({"name":null,"note":null,"limit":null,"ids":null,"stats":null,"names":null,"counters":null,)"
        R"("main":null,"reward":null,"rewards":null})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, "");
    EXPECT_FALSE(p->note);
    EXPECT_FALSE(p->limit);
    // Null is not the same as absent: an absent list keeps its default of one 9, a null one is
    // emptied.
    EXPECT_TRUE(p->ids.empty());
    EXPECT_TRUE(p->names.empty());
    // A record held by value cannot be empty, so null leaves it with its defaults.
    EXPECT_EQ(p->main, Stat{});
    EXPECT_FALSE(p->reward);
}

TEST(JsonReader, EnumerationFromNameOrAnyNumber) {
    // A name must be one of the enumeration, but a number is taken as it is, so 42 and -1 come
    // through as plain casts.
    EXPECT_EQ(Read<std::vector<Kind>>(R"(["CARD",3,0,42,-1])").value(),
              (std::vector<Kind>{Kind::CARD, Kind::CURRENCY, Kind::OLD, static_cast<Kind>(42), static_cast<Kind>(-1)}));
}

TEST(JsonReader, FailsWholeReadOnBadTextOrWrongKind) {
    // First come broken texts and wrong top-level kinds, then objects with one bad member each.
    // 2147483648 and 9223372036854775808 lie one above the largest 32-bit and 64-bit signed
    // values: they are refused, not wrapped. Numbers in quotes are not converted, and null is
    // refused for a plain integer or an enumeration.
    const char* cases[] = {
        "",
        R"({"name":"x")",
        R"({"name":"x"} trailing)",
        R"({'name':"x"})",
        "null",
        "[]",
        R"({"name":5})",
        R"({"name":true})",
        R"({"shopID":"5"})",
        R"({"shopID":1.5})",
        R"({"shopID":2147483648})",
        R"({"shopID":null})",
        R"({"shopID":true})",
        R"({"big":9223372036854775808})",
        R"({"confirmed":1})",
        R"({"price":"1.0"})",
        R"({"kind":"card"})",
        R"({"kind":null})",
        R"({"kind":2.5})",
        R"({"note":7})",
        R"({"ids":{}})",
        R"({"ids":[1,"2"]})",
        R"({"names":[]})",
        R"({"names":{"EN":1}})",
        R"({"main":[]})",
        R"({"main":{"baseValue":"1"}})",
        R"({"reward":5})",
        R"({"rewards":[{"Count":"1"}]})",
    };
    for (const char* text : cases) {
        std::string error;
        // One bad member refuses the whole record; no partly filled one comes back.
        EXPECT_FALSE(Read<Purchase>(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(JsonReader, ErrorNamesThePathToTheBadValue) {
    std::string error;
    EXPECT_FALSE(Read<Purchase>(R"({"stats":[{},{"type":"A","baseValue":"1"}]})", &error));
    // Indexes count from zero. The empty first element is fine and keeps its defaults, so the path
    // points at the second.
    EXPECT_EQ(error, "stats[1].baseValue: expected an integer");
}

TEST(JsonReader, DerivedTypeIsBuiltForAMemberHeldThroughItsBase) {
    const auto p = Read<Purchase>(
        R"({"reward":{"$type":"JsonSamples.Models.CardReward","Count":2,"CardTypeID":301},)"
        R"("rewards":[{"Count":1,"$type":"JsonSamples.Models.Reward"},{"CardTypeID":5,"$type":"JsonSamples.Models.CardReward"}]})");
    ASSERT_TRUE(p);
    // The member is declared as a pointer to the base, so only the cast shows which class was
    // built.
    auto card = std::dynamic_pointer_cast<CardReward>(p->reward);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Count, 2);
    EXPECT_EQ(card->CardTypeID, 301);
    ASSERT_EQ(p->rewards.size(), 2u);
    // Naming the declared class itself is allowed too. In both list items $type stands last, so
    // the class must be found wherever the member is in the object.
    EXPECT_FALSE(std::dynamic_pointer_cast<CardReward>(p->rewards[0]));
    EXPECT_EQ(std::dynamic_pointer_cast<CardReward>(p->rewards[1])->CardTypeID, 5);
}

TEST(JsonReader, TopLevelTypeBuildsTheRecordsOwnClass) {
    // Asking for a shared pointer lets the text choose the class, so the result can be a Session
    // although a Request is asked for.
    const auto request = Read<std::shared_ptr<Request>>(R"({"sessionID":"abc","$type":"JsonSamples.Models.Session"})");
    ASSERT_TRUE(request);
    auto session = std::dynamic_pointer_cast<Session>(*request);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->sessionID, "abc");
    const auto arena = Read<std::shared_ptr<Metric::BattleEvent>>(
        R"({"ArenaID":4,"$type":"JsonSamples.Models.Metric+ArenaEvent"})");
    ASSERT_TRUE(arena);
    EXPECT_EQ(std::dynamic_pointer_cast<Metric::ArenaEvent>(*arena)->ArenaID, 4);
    // Held by value, a derived class reads as the expected one.
    EXPECT_EQ(Read<Session>(R"({"sessionID":"s","shopID":3,"$type":"JsonSamples.Models.Purchase"})")->sessionID, "s");
}

TEST(JsonReader, TypeNamingNoClassDerivedFromTheExpectedOneIsRefused) {
    // The named class must be the expected one or derived from it. That rules out known records of
    // another family, names that no record has and a $type that is not a string. A base class is
    // refused as well: Session does not do for a Purchase, which derives from it.
    const char* cases[] = {
        R"({"reward":{"$type":"JsonSamples.Models.Unrelated","Count":1}})",
        R"({"reward":{"$type":"JsonSamples.Models.Purchase"}})",
        R"({"reward":{"$type":"System.Diagnostics.Process"}})",
        R"({"reward":{"$type":7}})",
        R"({"main":{"$type":"JsonSamples.Models.CardReward"}})",
        R"({"$type":"JsonSamples.Models.Session"})",
        R"({"$type":"JsonSamples.Models.Unrelated"})",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(Read<Purchase>(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // The same rule holds at the top level when the record is read through a pointer.
    EXPECT_FALSE(Read<std::shared_ptr<Request>>(R"({"$type":"JsonSamples.Models.CardReward"})"));
}

TEST(JsonReader, WrittenRecordReadsBackEqual) {
    Purchase p;
    p.sessionID = "\u00fc";
    // The ends of the 64-bit range, here and in stats, show that no digit is lost in writing or
    // reading.
    p.big = INT64_MIN;
    // 0.1 and 0.3f have no exact binary form, so they come back equal only if enough digits are
    // written.
    p.price = 0.1;
    p.scale = 0.3f;
    p.kind = static_cast<Kind>(17);
    p.note = "n";
    // Zero must come back as a value that is set, not as an empty one.
    p.limit = 0;
    p.stats = {{"A", -1, INT64_MAX}, {}};
    p.counters = {{"z", 1}};
    auto card = std::make_shared<CardReward>();
    card->CardTypeID = 9;
    // A derived object and a null entry in a list of base pointers: the first needs its $type to
    // be built again as a CardReward.
    p.rewards = {card, nullptr};
    const std::string text = engine::json::Write(p, {false, engine::json::TypeMember::Always}).value();
    // A refused read has no value and so compares unequal, which makes this line fail as well.
    EXPECT_EQ(Read<Purchase>(text), p) << text;
    // A record outside any namespace goes by its bare name in $type.
    EXPECT_EQ(Read<JsonSampleGlobal>(R"({"Value":-5,"$type":"JsonSampleGlobal"})"), JsonSampleGlobal{-5});
}

// Read gives the record the full reader gives, or the same refusal with the same reason.
static void ExpectReadAsByTheFullReader(const std::string& text) {
    std::string fastError, fullError;
    const auto fast = Read<Purchase>(text, &fastError);
    const auto full = engine::json::ReadFull<Purchase>(text, &fullError);
    // Must come before the records are compared, as full is dereferenced when only fast was
    // checked. A failed assertion leaves just this helper, so the caller's loop goes on with the
    // next text.
    ASSERT_EQ(fast.has_value(), full.has_value()) << text;
    if (fast) EXPECT_TRUE(*fast == *full) << text;
    EXPECT_EQ(fastError, fullError) << text;
}

// Read takes a faster path first; whatever the text, it must give what the full reader gives:
// the same record, or the same refusal with the same reason.
TEST(JsonReader, ReadGivesWhatTheFullReaderGives) {
    // Repeated keys are the hard case for a reader that fills members as it goes. In the "main"
    // case, filling the same record twice would keep baseValue 1 from the first object, though
    // only the second counts; with "name", the 5 must not refuse the text, because a later value
    // replaces it.
    const char* cases[] = {
        R"({"name":"a","stats":[{"type":"HP","baseValue":2}],"names":{"EN":"x","FR":"y"},"counters":{"a":1}})",
        R"({"name":"first","name":"last"})",                              // a repeated key: the last counts
        R"({"main":{"type":"A","baseValue":1},"main":{"type":"B"}})",     // ... also for a nested record
        R"({"names":{"EN":"x","EN":"y"},"counters":{"a":1,"a":2}})",      // ... and in dictionaries
        R"({"name":5,"name":"fine"})",                                    // only the last is read
        R"({"price":1e400})", R"({"price":123456789012345678901234567890})",  // numbers past 64 bits
        R"({"big":18446744073709551615})", R"({"big":-9223372036854775809})", R"({"scale":-0})",
        R"({"reward":{"$type":"JsonSamples.Models.CardReward","CardTypeID":3}})",
        R"({"rewards":[{"$type":"JsonSamples.Models.CardReward","CardTypeID":3},null]})",
        R"({"$type":"JsonSamples.Models.Purchase","$type":"JsonSamples.Models.Unrelated"})",
        R"({"reward":{"$type":7}})", R"({"stats":[{},{"baseValue":"1"}]})", R"({"kind":"NONE"})",
        R"({"name":"x"} trailing)", "null", "[]", "", R"("\ud800")", "{\"name\":\"\xff\"}",
    };
    for (const char* text : cases) ExpectReadAsByTheFullReader(text);
    // Deeper than the limit in objects as well as arrays.
    for (int depth : {63, 64, 65}) {
        // Builds objects within objects, for a depth of 2 {"main":{"main":null}}, on both sides of
        // the limit.
        std::string text;
        for (int i = 0; i < depth; ++i) text += R"({"main":)";
        text += "null";
        for (int i = 0; i < depth; ++i) text += "}";
        // Only acceptance is compared here, not the records or the reasons.
        EXPECT_EQ(Read<Purchase>(text).has_value(), engine::json::ReadFull<Purchase>(text).has_value()) << depth;
    }
    const char* shared[] = {R"({"sessionID":"abc","$type":"JsonSamples.Models.Session"})",
                            R"({"sessionID":"abc","$type":"JsonSamples.Models.Request"})", R"({"$type":3})", "null"};
    for (const char* text : shared) {
        const auto fast = Read<std::shared_ptr<Request>>(text);
        const auto full = engine::json::ReadFull<std::shared_ptr<Request>>(text);
        ASSERT_EQ(fast.has_value(), full.has_value()) << text;
        // The two results are separate objects, so comparing the pointers would fail; their
        // written texts are compared instead.
        if (fast) EXPECT_EQ(engine::json::Write(*fast), engine::json::Write(*full)) << text;
    }
}

// The fast path checks the text as it reads it: a fault in a value no member keeps, or after the
// object, must refuse the text just as the full reader does, and escapes and blanks must read the same.
TEST(JsonReader, FaultsWhereNoMemberReadsRefuseTheTextAsTheFullReaderDoes) {
    std::vector<std::string> cases = {
        R"({"other":[1,,2],"name":"x"})", R"({"other":nul})", R"({"other":tru})", R"({"other":{"a" 1}})",
        R"({"other":{"a":1,}})", R"({"other":[1 2]})", R"({"other":"\q"})", R"({"other":01})", R"({"other":-})",
        R"({"other":{"a":[{"b":1.}]}})", R"({"name":"x",})", R"({"name":"x"}})", R"({"name":"x"} {})",
        R"({"name":"x")", R"({"name":"x" "price":1})", R"({"stats":[{"type":"HP"},]})", R"({"main":nulll})",
        R"({"note":nul})", "{\"other\":\"\x01\"}", "\xEF\xBB\xBF{}",
        R"({"na\u006de":"escaped key","names":{"\u0045N":"x"}})", R"({"name":"a\"b\u00e9\\","kind":"C\u0041RD"})",
        " { \"name\" : \"x\" ,\n\"ids\" : [ 1 , 2 ] , \"names\" : { \"EN\" : \"y\" } } ",
    };
    // Nesting at and past the limit inside a member no record keeps.
    for (int depth : {62, 63, 64, 65}) cases.push_back(R"({"other":)" + std::string(depth, '[') + std::string(depth, ']') + "}");
    // The object around the brackets counts as a level too, so 63 brackets make a text nested 64
    // deep.
    for (const std::string& text : cases) ExpectReadAsByTheFullReader(text);
}
