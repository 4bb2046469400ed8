// What screens call on the player besides the refresh: identity setters, stats for older answers,
// shops, events, timers and the campaign regions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/Services.h"
#include "model/config/Preferences.h"
#include "tests/model/player/PlayerTestSupport.h"

namespace {

using player_test::List;
using player_test::Stat;

// These tests call the player's setters, updaters and queries directly; only the gems test loads
// static data and refreshes from a server answer. Region and Event build the model structures that
// the update calls take. Most tests call an updater more than once with overlapping ids, because
// what matters is whether the second call replaces, updates in place, appends or refuses.
Kestrune::RegionData Region(int id, bool available, std::vector<std::pair<int, bool>> locations) {
    Kestrune::RegionData region;
    region.ID = id;
    region.Available = available;
    for (auto [locationId, open] : locations) {
        Kestrune::LocationData location;
        location.ID = locationId;
        location.Available = open;
        region.Locations.push_back(location);
    }
    return region;
}

Kestrune::EventData Event(const std::string& id) {
    Kestrune::EventData event;
    event.Id = id;
    return event;
}

class PlayerOperationsTest : public player_test::PlayerTest {};

TEST_F(PlayerOperationsTest, GemsAmountIsMinusOneUntilThePlayerHoldsPremiumMoney) {
    EXPECT_EQ(ThePlayer().gemsAmount(), -1);
    // Loading the static data gives the player a zero-amount resource of every item type, so the
    // result moves from -1, no such resource, to 0, held but empty.
    LoadStaticData();
    EXPECT_EQ(ThePlayer().gemsAmount(), 0);
    ASSERT_TRUE(Refresh(R"({"Inventory":[{"Type":"Premium money","Amount":)" + Stat("Amount", 250, 0, 100000) + "}]}"));
    EXPECT_EQ(ThePlayer().gemsAmount(), 250);
}

TEST_F(PlayerOperationsTest, IdentitySettersReportAndStore) {
    auto analytics = std::make_shared<engine::services::FakeAnalytics>();
    // Installed before the setters run, since the fake can only record a name that is reported
    // while it is the current analytics service.
    engine::services::Services::Current().SetAnalytics(analytics);
    auto& player = ThePlayer();
    std::vector<std::string> avatars;
    player.playerAvatarIsChanged = [&](const std::string& name) { avatars.push_back(name); };

    player.SetPlayerName("Sigrid");
    player.SetAvatarPicture("avatar_3");
    player.SetPlayerID(1001);

    EXPECT_EQ(player.playerName(), "Sigrid");
    EXPECT_EQ(analytics->profileNames, std::vector<std::string>{"Sigrid"});
    EXPECT_EQ(player.avatarPicture(), "avatar_3");
    EXPECT_EQ(avatars, std::vector<std::string>{"avatar_3"});
    EXPECT_EQ(player.playerId, 1001);
    EXPECT_EQ(Kestrune::Preferences::Current().GetInt("playerId"), 1001);
}

TEST_F(PlayerOperationsTest, AddStatNumbersNewStatsAndRefusesANameAlreadyHeld) {
    // Has to be alive before the repeated AddStat below, whose refusal is checked through the
    // logged stat name.
    engine::LogCapture log;
    auto& player = ThePlayer();
    player.AddStat("ENDURANCE", 5, 0, 10);
    player.AddStat("LEVEL", 3, 0, 100);
    // The refused call changes nothing: the base value stays 5 instead of 9 and the count stays at
    // two. LEVEL, the second stat added, has id 1.
    player.AddStat("ENDURANCE", 9, 0, 10);

    auto endurance = PlayerStat("ENDURANCE");
    ASSERT_TRUE(endurance);
    EXPECT_EQ(endurance->name, "ENDURANCE");
    EXPECT_EQ(endurance->BaseValue(), 5);
    EXPECT_FALSE(endurance->mayExceed);
    EXPECT_EQ(PlayerStat("LEVEL")->statId, 1);
    EXPECT_EQ(player.namedStats.size(), 2u);
    EXPECT_TRUE(log.Contains("ENDURANCE"));
}

TEST_F(PlayerOperationsTest, ShopsEventsAndTimersAreKeptByTheirIds) {
    auto& player = ThePlayer();
    EXPECT_EQ(player.UpdateShop(nullptr), nullptr);
    ShopData arena{"arenaShop"};
    auto first = player.UpdateShop(&arena);
    auto second = player.UpdateShop(&arena);
    ASSERT_EQ(player.AvailableShops.size(), 1u);
    // A known shop id gets a new object under the same key, so a pointer kept from an earlier call
    // is no longer the one the player holds. Events and timers below behave the other way and keep
    // their objects.
    EXPECT_NE(first, second);
    EXPECT_EQ(*player.AvailableShops.Find("arenaShop"), second);

    player.EventsUpdate({Event("tourney"), Event("trip")});
    auto tourney = player.InGameEvents.at(0);
    // The known events arrive in swapped order, yet tourney stays at index 0; only the unknown
    // raid is appended, at index 2.
    player.EventsUpdate({Event("trip"), Event("tourney"), Event("raid")});
    ASSERT_EQ(player.InGameEvents.size(), 3u);
    EXPECT_EQ(player.InGameEvents[0], tourney);  // updated in place, never removed
    EXPECT_EQ(player.InGameEvents[2]->Id, "raid");

    player.UpdateTimer("ARENA_1", 60);
    auto timer = player.Timers.at(0);
    player.UpdateTimer("ARENA_1", 45);
    ASSERT_EQ(player.Timers.size(), 1u);
    EXPECT_EQ(player.Timers[0], timer);
    EXPECT_EQ(timer->TimeRemain(), 45);
}

TEST_F(PlayerOperationsTest, LocationQueriesReadTheAvailableRegions) {
    auto& player = ThePlayer();
    player.UpdateAvailableRegions({Region(1, true, {{2, true}, {1, true}, {3, false}}), Region(2, true, {{6, true}, {4, true}}),
                                   Region(3, false, {{1, true}})});
    struct Case {
        int region, location;
        bool available;
    };
    // The cases cover an open location, a closed one, an open location inside a closed region, an
    // unknown region and an unknown location. Only the first counts as available.
    for (const Case& c : {Case{1, 2, true}, Case{1, 3, false}, Case{3, 1, false}, Case{9, 1, false}, Case{1, 9, false}})
        EXPECT_EQ(player.IsLocationAvailable(c.region, c.location), c.available) << c.region << "/" << c.location;
    // Region 3 has an open location but is closed itself, so region 2 is the highest. Its location
    // 6 arrived before 4 and still wins.
    EXPECT_EQ(player.GetMaxAvailableLocation(), (std::pair<int, int>{2, 6}));  // locations listed by id

    // The new list replaces the old one. Region 5 is open but has no open location, which gives
    // location 0; with no regions at all both numbers are 0.
    player.UpdateAvailableRegions({Region(5, true, {{1, false}})});
    ASSERT_EQ(player.AvailableRegions.size(), 1u);
    EXPECT_EQ(player.GetMaxAvailableLocation(), (std::pair<int, int>{5, 0}));
    player.UpdateAvailableRegions({});
    EXPECT_EQ(player.GetMaxAvailableLocation(), (std::pair<int, int>{0, 0}));
}

}  // namespace
