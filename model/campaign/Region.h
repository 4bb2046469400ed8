#pragma once
// A campaign region, or a trip region, at run time: built from its record with texts in the
// current language, its locations listed by ascending id, its final boss and offers. The player
// keeps the campaign regions; trip screens build their own and drop them with the screen. A trip
// region's Energy is the player's own resource object, so its amount stays live. Held by
// std::shared_ptr; main loop only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/campaign/BossRuntime.h"
#include "model/campaign/Location.h"
#include "records/CampaignRecords.h"

namespace Kestrune {

namespace Shop {
class RuntimeOfferLot;
}  // namespace Shop

class ResourceRuntime;

class Region {
public:
    explicit Region(const RegionData& data);
    // Each location gets a refresh price of ResourceCost in ResourceEnergy, the region's "TRIP"
    // game event (the first whose TypeRef is this id in decimal) and the region's art; the final
    // boss is fought as "TripBoss".
    explicit Region(const TripRegionData& data);

    bool Available = false;
    std::optional<std::vector<BossData>> Bosses;  // the record's list; none when absent
    int CardsForRewardCount = 0;
    int CardsForRewardObtained = 0;
    std::string Description;
    std::int64_t EventEndTimeLeft = 0;
    std::shared_ptr<BossRuntime> FinalBoss;  // null when the region has none
    std::string GraphicPartName;
    int ID = 0;
    std::shared_ptr<ResourceRuntime> Energy;  // trip regions only
    std::vector<std::shared_ptr<Location>> Locations;
    std::string MusicPart;
    std::string Name;
    std::vector<std::shared_ptr<Shop::RuntimeOfferLot>> Offers;
    bool RewardCardsObtained = false;
    std::vector<ResourceData> Rewards;

private:
    void TakeCommon(const RegionBase& data);
    void Finish(const RegionBase& data);
};

}  // namespace Kestrune
