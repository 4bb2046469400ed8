/*
 * Checks the analytics service that writes each report as one line of JSON to a file in the data
 * folder. The tests make reports, then read the file back line by line, decode each line and
 * compare its fields. They also cover what must not reach the file: the receipt data of a
 * purchase, and any part of a report that cannot be encoded.
 */
#include "engine/services/LocalAnalytics.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/log/Log.h"
#include "tests/support/TestApp.h"

namespace {

using namespace engine::services;
using engine::json::Value;
using engine::testing::TestApp;

// A file that does not exist gives an empty list. A line that does not decode is recorded as a
// failure and left out, so the line counts in the tests drop as well.
std::vector<engine::json::OrderedMap<Value>> ReadLines(const engine::DataFolder& folder) {
    std::vector<engine::json::OrderedMap<Value>> lines;
    auto text = folder.ReadText(LocalAnalytics::kFile);
    if (!text) return lines;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        auto object = engine::json::DecodeDictionary(line);
        EXPECT_TRUE(object) << "not a JSON object: " << line;
        if (object) lines.push_back(std::move(*object));
    }
    return lines;
}

// Stands in a visible marker for an absent key, so the comparison fails with a readable value
// instead of dereferencing null.
Value At(const engine::json::OrderedMap<Value>& object, const char* key) {
    const Value* v = object.Find(key);
    return v ? *v : Value{std::string("<missing>")};
}

Value Str(const char* s) { return Value{std::string(s)}; }

TEST(LocalAnalyticsTest, EachReportIsOneJsonLineAppendedToTheFile) {
    TestApp app;
    engine::DataFolder folder(app.dataDir());
    engine::LogCapture log;
    {
        LocalAnalytics analytics(folder);
        Attributes parameters;
        parameters.Set("playerName", Str("Ærwyn \"the\" bold"));
        parameters.Set("playerId", Value{std::int64_t(42)});
        parameters.Set("Success", Value{true});
        parameters.Set("ArenaName", Value{});
        parameters.Set("CardsTypes", Value{Value::List{Str("17"), Str("Gold")}});
        analytics.ReportEvent("LevelUp", parameters);
        analytics.ReportProfileName("Ærwyn");
    }
    // A second instance on the same folder: its two lines must follow the two already written,
    // giving four, rather than start the file afresh.
    LocalAnalytics again(folder);  // a later run appends
    again.ReportRevenue({0.99, "USD", "gems_1", "{\"orderId\":\"GPA.1\"}", "c2lnbmF0dXJl"});
    again.Flush();

    auto lines = ReadLines(folder);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(At(lines[0], "kind"), Str("event"));
    EXPECT_EQ(At(lines[0], "name"), Str("LevelUp"));
    EXPECT_EQ(At(lines[0], "time"), Value{std::int64_t(1798761600)});
    const Value parameters = At(lines[0], "parameters");
    const auto* written = parameters.If<engine::json::OrderedMap<Value>>();
    ASSERT_NE(written, nullptr);
    // Compares the parameters as a whole with a map built on the spot. Quotes and non-ASCII
    // letters must survive the round trip, 42 must stay an integer, and the empty ArenaName must
    // remain as an entry rather than be dropped.
    EXPECT_TRUE(*written == [] {
        Attributes expected;
        expected.Set("playerName", Str("Ærwyn \"the\" bold"));
        expected.Set("playerId", Value{std::int64_t(42)});
        expected.Set("Success", Value{true});
        expected.Set("ArenaName", Value{});
        expected.Set("CardsTypes", Value{Value::List{Str("17"), Str("Gold")}});
        return expected;
    }());
    EXPECT_EQ(At(lines[1], "kind"), Str("profile"));
    EXPECT_EQ(At(lines[1], "name"), Str("Ærwyn"));
    EXPECT_EQ(At(lines[2], "kind"), Str("revenue"));
    EXPECT_EQ(At(lines[2], "price"), Value{0.99});
    EXPECT_EQ(At(lines[2], "currency"), Str("USD"));
    EXPECT_EQ(At(lines[2], "productId"), Str("gems_1"));
    EXPECT_EQ(At(lines[3], "kind"), Str("flush"));

    // The receipt stays out of the file and the log.
    auto text = folder.ReadText(LocalAnalytics::kFile);
    EXPECT_EQ(text->find("GPA.1"), std::string::npos);
    EXPECT_EQ(text->find("c2lnbmF0dXJl"), std::string::npos);
    EXPECT_FALSE(log.Contains("GPA.1"));
    // Also gives the check above its meaning: the capture did record the reports, so the order id
    // was really left out.
    EXPECT_TRUE(log.Contains("\"LevelUp\""));
}

TEST(LocalAnalyticsTest, AReportTheWriterRejectsIsDroppedAndLeavesNoHalfLine) {
    TestApp app;
    engine::DataFolder folder(app.dataDir());
    engine::LogCapture log;
    LocalAnalytics analytics(folder);
    Attributes bad;
    // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8, so this string cannot be encoded.
    bad.Set("name", Str("\xff\xfe"));  // not UTF-8
    analytics.ReportEvent("Broken", bad);
    analytics.ReportEvent("Fine", {});
    auto lines = ReadLines(folder);
    // A fragment of the rejected report would either add a line or run into the next one and stop
    // it decoding.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(At(lines[0], "name"), Str("Fine"));
    EXPECT_TRUE(log.Contains("report dropped"));
}

}  // namespace
