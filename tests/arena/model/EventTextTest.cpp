// An event's texts when the server leaves out the player's language or the whole dictionary, and
// what a newer record of a known event changes.
#include <gtest/gtest.h>

#include "engine/json/Reader.h"
#include "model/config/GameConfiguration.h"
#include "model/events/EventRuntime.h"
#include "model/player/Player.h"
#include "tests/support/GameTest.h"

namespace {

class EventTextTest : public engine::testing::GameTest<> {};

// The four records walk down the fallback with DE as the player's language: a DE text wins,
// without one the EN text is taken, and with only RU or a null dictionary the name is empty, so a
// text in some other language is never shown.
TEST_F(EventTextTest, AMissingLanguageFallsBackToEnglishThenToNothing) {
    // Set before the loop because Name is read straight after the runtime is constructed, with no
    // later step that could pick up a changed language.
    Kestrune::Player::Instance().config().Localisation = "DE";
    struct Case {
        const char* names;
        const char* expected;
    };
    for (const Case c : {Case{R"({"DE":"Turnier","EN":"Tourney"})", "Turnier"}, Case{R"({"EN":"Tourney"})", "Tourney"},
                         Case{R"({"RU":"Турнир"})", ""}, Case{"null", ""}}) {
        // The names are spliced in without quotes, so "null" reaches the reader as a JSON null and
        // not as a text.
        auto data = engine::json::Read<Kestrune::EventData>(std::string(R"({"Id":"e1","NameLoc":)") + c.names + "}");
        ASSERT_TRUE(data) << c.names;
        EXPECT_EQ(Kestrune::EventRuntime(*data).Name, c.expected) << c.names;
    }
}

}  // namespace

namespace {

class EventMergeTest : public engine::testing::GameTest<> {};

// The score resource is made once, from the first record: a later record only moves its amount.
TEST_F(EventMergeTest, TheScoreResourceComesFromTheFirstRecordOnly) {
    auto blank = engine::json::Read<Kestrune::EventData>(R"({"Id":"e1","CounterResource":"  ","CounterCurrent":5})");
    auto scored = engine::json::Read<Kestrune::EventData>(R"({"Id":"e1","CounterResource":"Points","CounterCurrent":9})");
    ASSERT_TRUE(blank && scored);
    // The key in this record is two spaces, and that counts as no key at all, just like an absent
    // one.
    Kestrune::EventRuntime none(*blank);
    EXPECT_EQ(none.CounterResource, nullptr);
    // The amount moves from 5 to 9, yet the resource stays null although this record does name
    // one.
    none.UpdateData(*scored);
    EXPECT_EQ(none.CounterResource, nullptr);
    EXPECT_EQ(none.CounterCurrent, 9);

    Kestrune::EventRuntime held(*scored);
    ASSERT_NE(held.CounterResource, nullptr);
    held.UpdateData(*blank);
    EXPECT_NE(held.CounterResource, nullptr) << "a blank key in a later record keeps the resource";
    EXPECT_EQ(held.CounterCurrent, 5);
}

TEST_F(EventMergeTest, PlayerEventsMergeByIdAndChildrenAreNeverDropped) {
    auto& player = Kestrune::Player::Instance();
    auto first = engine::json::Read<std::vector<Kestrune::EventData>>(
        R"([{"Id":"t1","NameLoc":{"EN":"Totem"},"Children":[{"Id":"a"},{"Id":"b"}]},{"Id":"r1"}])");
    auto later = engine::json::Read<std::vector<Kestrune::EventData>>(
        R"([{"Id":"t1","NameLoc":{"EN":"Renamed"},"Children":[{"Id":"b","Active":true},{"Id":"c"}]},{"Id":"n1"}])");
    ASSERT_TRUE(first && later);
    player.EventsUpdate(*first);
    // Both handles are taken before the second update, so the checks below can tell an object
    // updated in place from one made anew.
    auto totem = player.InGameEvents.at(0);
    auto b = totem->Children.at(1);
    player.EventsUpdate(*later);
    // t1 is in both answers, r1 only in the first and n1 only in the second, which gives t1, r1,
    // n1: a missing event stays and a new one goes to the end.
    ASSERT_EQ(player.InGameEvents.size(), 3u);
    EXPECT_EQ(player.InGameEvents[0], totem);
    EXPECT_EQ(player.InGameEvents[2]->Id, "n1");
    // The later record says "Renamed", but a merge leaves the name from the first record.
    EXPECT_EQ(totem->Name, "Totem");
    std::vector<std::string> children;
    for (const auto& child : totem->Children) children.push_back(child->Id);
    EXPECT_EQ(children, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(totem->Children[1], b);
    // The flag arrives through the handle taken earlier, so code that already holds the child sees
    // it become active.
    EXPECT_TRUE(b->isActive);
}

}  // namespace
