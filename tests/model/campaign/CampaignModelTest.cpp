/*
 * Builds regions, bosses and events from server JSON and checks the resulting objects. Read turns
 * the text into a record, which then goes to a runtime constructor or, for an event already held,
 * to UpdateData. Some results depend on state outside the record: the trip test fills the player
 * singleton before it builds a region, and the boss test inspects the timer registry that timers
 * share.
 */
#include <gtest/gtest.h>

#include "engine/json/Reader.h"
#include "model/campaign/Region.h"
#include "model/events/EventRuntime.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/TimerRuntime.h"
#include "tests/support/GameTest.h"

namespace {

class CampaignModelTest : public engine::testing::GameTest<> {
protected:
    // Reports the reader's own error text and returns a default T on failure, so later assertions
    // fail on values rather than on an empty result.
    template <class T>
    static T Read(const std::string& json) {
        std::string error;
        auto read = engine::json::Read<T>(json, &error);
        EXPECT_TRUE(read) << error;
        return read ? *read : T{};
    }
};

TEST_F(CampaignModelTest, RegionListsLocationsByIdWithTheirStateAndDefenderNames) {
    // Locations arrive as 5, 3, 9 and are sorted by ID, so index 0 is location 3 with 9 of 10
    // steps and index 1 is location 5 with 10 of 10. The first defender's name has no texts and
    // gets a placeholder under "EN".
    auto record = Read<Kestrune::RegionData>(R"({"ID":4,"Name":{"EN":"Frostvale"},"Locations":[
        {"ID":5,"StepCount":10,"PlayerSteps":10,"Defenders":[{"ID":1,"Name":{}},{"ID":2,"Name":{"EN":"Troll"}}]},
        {"ID":3,"StepCount":10,"PlayerSteps":9},{"ID":9,"StepCount":0,"PlayerSteps":0}],
        "FinalBoss":{"ID":77,"Name":{"EN":"Giant"},"Available":true,"CoolDown":0,"RemainingTime":60}})");
    Kestrune::Region region(record);
    EXPECT_EQ(region.Name, "Frostvale");
    ASSERT_EQ(region.Locations.size(), 3u);
    EXPECT_EQ(region.Locations[0]->ID, 3);
    EXPECT_FALSE(region.Locations[0]->isComplete);
    EXPECT_TRUE(region.Locations[1]->isComplete);  // steps reached
    EXPECT_EQ(*region.Locations[1]->Defenders[0].Name.Find("EN"), "#defender#");
    EXPECT_EQ(*region.Locations[1]->Defenders[1].Name.Find("EN"), "Troll");
    EXPECT_FALSE(region.Bosses.has_value());  // absent, not empty
    ASSERT_NE(region.FinalBoss, nullptr);
    // Ready with 60 still on its timer, given Available true and CoolDown 0.
    EXPECT_TRUE(region.FinalBoss->IsReadyToFight());
    EXPECT_EQ(region.FinalBoss->Timer->ID, "Boss timer 77");

    // A second boss of the same id takes over the first one's timer entry.
    Kestrune::BossRuntime again(*record.FinalBoss);
    EXPECT_EQ(region.FinalBoss->Timer->TimeRemain(), 60);
    // Setting the time must not add an entry either. The count below goes by timer ID, so an entry
    // left over from the first boss would make it 2.
    again.Timer->SetTimeRemain(5);
    const auto& registry = Kestrune::TimerRuntime::Registry();
    EXPECT_EQ(std::count_if(registry.begin(), registry.end(), [](const auto& t) { return t->ID == "Boss timer 77"; }), 1);
}

TEST_F(CampaignModelTest, TripRegionTakesThePlayersEnergyAndItsTripEvent) {
    auto& player = Kestrune::Player::Instance();
    Kestrune::ResourceStatic energy;
    energy.Type = "Energy";
    // The price of a trip location needs its resource type in the configuration: 5 Energy gives
    // Amount 5, while the unknown type used further down gives 0. This setup has to come before
    // the region is built.
    player.config().resouceTypes.push_back(energy);
    auto owned = std::make_shared<Kestrune::ResourceRuntime>("Energy", 30, 0, 50, false);
    player.namedResources.Set("Energy", owned);
    Kestrune::EventData trip;
    trip.Id = "trip7";
    trip.Type = "TRIP";
    // TypeRef holds the region's ID as text, which ties the event to region 7; region 8 below
    // finds no event and gets null.
    trip.TypeRef = "7";
    player.EventsUpdate({trip});

    auto record = Read<Kestrune::TripRegionData>(R"({"ID":7,"GraphicPartName":"winter","ResourceEnergy":"Energy",
        "ResourceCost":5,"FinalBoss":{"ID":8,"Type":"Boss"},"Locations":[{"ID":2,"StepCount":1,"PlayerSteps":3,
        "Cells":[{"Cell":1,"Type":"BOX"}]}]})");
    Kestrune::Region region(record);
    EXPECT_EQ(region.Energy, owned);  // the player's own object
    ASSERT_EQ(region.Locations.size(), 1u);
    const auto& location = *region.Locations[0];
    // Trip locations don't complete by steps as ordinary ones do: this one has 3 steps of 1 and
    // still reads false.
    EXPECT_FALSE(location.isComplete);
    EXPECT_EQ(location.refreshPrice->Amount(), 5);
    EXPECT_EQ(location.inGameEvent, player.InGameEvents[0]);
    EXPECT_EQ(location.RegionGraphicPartName, "winter");
    ASSERT_EQ(location.Cells.size(), 1u);
    EXPECT_EQ(location.Cells[0].Type, Kestrune::TripCellType::BOX);
    // The record said "Boss"; the trip region rewrites the type in its boss's data.
    EXPECT_EQ(region.FinalBoss->data.Type, "TripBoss");

    record.ResourceEnergy = "";
    record.ID = 8;  // no event of its own
    Kestrune::Region bare(record);
    EXPECT_EQ(bare.Energy, nullptr);
    EXPECT_EQ(bare.Locations[0]->inGameEvent, nullptr);
    EXPECT_EQ(bare.Locations[0]->refreshPrice->Amount(), 0);  // an unknown resource type
}

TEST_F(CampaignModelTest, EventMergeKeepsTextsAndChildrenAndRenewsTimers) {
    auto first = Read<Kestrune::EventData>(R"({"Active":false,"Id":"totem1","Type":"TOTEM_QUEST","NameLoc":{"EN":"Totem"},
        "RemainingTimeToStart":60,"RemainingTimeToEnd":600,"CounterResource":"Points","CounterCurrent":3,
        "Children":[{"Id":"a","CollectRewards":[{"AwaitId":0}]}]})");
    Kestrune::EventRuntime event(first);
    EXPECT_EQ(event.StartTimer->ID, "Event start totem1");
    // AwaitId 0 means nothing is waiting. The later record has AwaitId 4 with AwaitObtained false,
    // which makes the same child claimable.
    EXPECT_FALSE(event.Children[0]->hasNotClaimedRewards());
    auto later = Read<Kestrune::EventData>(R"({"Active":true,"Id":"totem1","Type":"OTHER","NameLoc":{"EN":"New"},
        "RemainingTimeToEnd":300,"Children":[{"Id":"a","CollectRewards":[{"AwaitId":4,"AwaitObtained":false}]},{"Id":"b"}]})");
    // The merge takes the active flag and the timer from the later record, 600 becoming 300, but
    // keeps the first name and type. Children are matched by Id: "a" is updated in place and "b"
    // is appended.
    event.UpdateData(later);
    EXPECT_TRUE(event.isActive);
    EXPECT_EQ(event.Name, "Totem");
    EXPECT_EQ(event.Type, "TOTEM_QUEST");
    EXPECT_EQ(event.EndTimer->TimeRemain(), 300);
    ASSERT_EQ(event.Children.size(), 2u);
    EXPECT_TRUE(event.Children[0]->hasNotClaimedRewards());
}

}  // namespace
