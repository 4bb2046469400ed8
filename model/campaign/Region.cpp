/*
 * Assembles a region in a fixed order: common fields, then locations and final boss, then Finish.
 * TakeCommon has to come first because the trip constructor reads ID and GraphicPartName back
 * while it builds; Finish has to come last because it sorts the locations already added.
 */
#include "model/campaign/Region.h"

#include <algorithm>
#include <limits>

#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "model/shop/RuntimeOfferLot.h"

namespace Kestrune {

void Region::TakeCommon(const RegionBase& data) {
    const GameConfiguration& config = *Player::_gameConfiguration;
    ID = data.ID;
    Name = config.Localised(data.Name);
    Description = config.Localised(data.Description);
    Available = data.Available;
    EventEndTimeLeft = data.EventEndTimeLeft;
    MusicPart = data.MusicPart;
    CardsForRewardCount = data.CardsForRewardCount;
    CardsForRewardObtained = data.CardsForRewardObtained;
    RewardCardsObtained = data.RewardObtained;
    GraphicPartName = data.GraphicPartName;
}

// Rewards, bosses, the location order and the offers, once the locations are in.
void Region::Finish(const RegionBase& data) {
    Rewards = data.Rewards;
    if (data.Bosses) Bosses = data.Bosses;
    // Ids 3, 1, 2 become 1, 2, 3; the sort is stable, so locations sharing an id keep the record's
    // order.
    std::stable_sort(Locations.begin(), Locations.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
    for (const auto& offer : data.Offers) Offers.push_back(std::make_shared<Shop::RuntimeOfferLot>(offer));
}

Region::Region(const RegionData& data) {
    TakeCommon(data);
    for (const auto& location : data.Locations) Locations.push_back(std::make_shared<Location>(location));
    if (data.FinalBoss) FinalBoss = std::make_shared<BossRuntime>(*data.FinalBoss);
    Finish(data);
}

Region::Region(const TripRegionData& data) {
    TakeCommon(data);
    Player& player = Player::Instance();
    // Shares the player's pointer instead of copying an amount. Energy stays null when the region
    // names no resource or the player has no entry for it.
    if (!data.ResourceEnergy.empty())
        if (const auto* held = player.namedResources.Find(data.ResourceEnergy)) Energy = *held;
    // TypeRef is text, so the id is compared as text: region 12 matches "12" but not "012".
    const std::string ref = std::to_string(ID);
    std::shared_ptr<EventRuntime> tripEvent;
    for (const auto& event : player.InGameEvents)
        if (event && event->Type == "TRIP" && event->TypeRef == ref) {
            tripEvent = event;
            break;
        }
    for (const auto& record : data.Locations) {
        auto location = std::make_shared<Location>(record);
        // One price object per location, so a change to one leaves the others alone.
        location->refreshPrice = std::make_shared<ResourceRuntime>(data.ResourceEnergy, data.ResourceCost, 0,
                                                                   std::numeric_limits<int>::max(), true);
        location->inGameEvent = tripEvent;
        location->RegionGraphicPartName = GraphicPartName;
        Locations.push_back(std::move(location));
    }
    if (data.FinalBoss) {
        FinalBoss = std::make_shared<BossRuntime>(*data.FinalBoss);
        // Changes the boss's own copy of the record; the region's data stays as it came.
        FinalBoss->data.Type = "TripBoss";
    }
    Finish(data);
}

}  // namespace Kestrune
