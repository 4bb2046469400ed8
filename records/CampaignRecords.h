#pragma once
// Wire records of the campaign and the trip regions: regions with their locations, defenders and
// bosses, the trip boards' cells, the two answers that carry them, and the new-activity record of
// the city's badge files.
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"
#include "records/OpponentRecords.h"
#include "records/ResourceRecords.h"
#include "records/ShopRecords.h"

namespace Kestrune {

// A card shard that a location can give.
struct RegionCard {
    bool Obtained = false;
    std::string Resource;  // item-type key of the shard
};
KESTRUNE_RECORD(RegionCard, (), (Obtained, Resource));

// A defender on a trip board, fought with the enemy type "TripDefender".
struct TripDefender : OpponentData {
    bool Defeated = false;
};
KESTRUNE_RECORD(TripDefender, (OpponentData), (Defeated));

enum class TripCellType : int { SIMPLE = 0, MESSAGE = 1, DEFENDER = 2, LOOT = 3, BOX = 4, BOSS = 5, PORTAL = 6, SECRET = 7 };
BOOST_DESCRIBE_ENUM(TripCellType, SIMPLE, MESSAGE, DEFENDER, LOOT, BOX, BOSS, PORTAL, SECRET)

// A chest standing on a trip board.
struct BoxData {
    LocalizedText Name;
    LocalizedText Description;
    std::string GraphicPartName;
    std::vector<ResourceData> PossibleRewards;
    std::vector<ResourceData> PlainRewards;
    bool Obtained = false;
};
KESTRUNE_RECORD(BoxData, (), (Name, Description, GraphicPartName, PossibleRewards, PlainRewards, Obtained));

struct PortalData {
    std::string GraphicPartName;
};
KESTRUNE_RECORD(PortalData, (), (GraphicPartName));

// One cell of a trip board; the board reads the member that fits the cell's type.
struct TripCell {
    int Cell = 0;  // the cell's number on the board
    TripCellType Type = TripCellType::SIMPLE;
    std::optional<TripDefender> Defender;
    std::optional<BoxData> Box;
    std::optional<BossData> Boss;
    std::optional<PortalData> Portal;
};
KESTRUNE_RECORD(TripCell, (), (Cell, Type, Defender, Box, Boss, Portal));

struct LocationData {
    int ID = 0;
    std::string BackImageName;  // art of the background or board map
    std::vector<RegionCard> Shards;
    LocalizedText Name;
    std::vector<ResourceData> PossibleRewards;
    int StepCost = 0;   // energy per search step or dice roll
    int StepCount = 0;  // steps that complete the location
    std::vector<Defender> Defenders;
    bool Available = false;
    int DefenderID = 0;  // the defender blocking the location now
    std::string DefenderType;
    std::string DefenderGraphicPartName;
    int PlayerSteps = 0;  // on a trip board: the cell the hero stands on
};
KESTRUNE_RECORD(LocationData, (),
                (ID, BackImageName, Shards, Name, PossibleRewards, StepCost, StepCount, Defenders, Available,
                 DefenderID, DefenderType, DefenderGraphicPartName, PlayerSteps));

struct TripLocation : LocationData {
    std::vector<TripCell> Cells;
};
KESTRUNE_RECORD(TripLocation, (LocationData), (Cells));

// What campaign and trip regions share.
struct RegionBase {
    int ID = 0;
    LocalizedText Name;
    LocalizedText Description;
    std::optional<BossData> FinalBoss;  // absent: the region has none
    std::string GraphicPartName;
    int CardsForRewardCount = 0;
    int LocationCount = 0;
    std::string MusicPart;
    std::vector<ShopLotData> Offers;
    std::vector<ResourceData> Rewards;
    int CardsForRewardObtained = 0;
    bool Available = false;
    std::optional<std::vector<BossData>> Bosses;  // absent: none
    bool RewardObtained = false;
    std::int64_t EventEndTimeLeft = 0;  // seconds
};
KESTRUNE_RECORD(RegionBase, (),
                (ID, Name, Description, FinalBoss, GraphicPartName, CardsForRewardCount, LocationCount, MusicPart,
                 Offers, Rewards, CardsForRewardObtained, Available, Bosses, RewardObtained, EventEndTimeLeft));

struct RegionData : RegionBase {
    std::vector<LocationData> Locations;
};
KESTRUNE_RECORD(RegionData, (RegionBase), (Locations));

struct TripRegionData : RegionBase {
    std::string ResourceEnergy;  // item-type key of what this region's boards spend
    int ResourceCost = 0;        // price of one location refresh in that resource
    std::vector<TripLocation> Locations;
};
KESTRUNE_RECORD(TripRegionData, (RegionBase), (ResourceEnergy, ResourceCost, Locations));

// The answer of "/api/ShowRegions".
struct ShowRegionsResponse : BaseResponse {
    std::optional<std::vector<RegionData>> Regions;
};
KESTRUNE_RECORD(ShowRegionsResponse, (BaseResponse), (Regions));

// The answer of "/api/TripShowRegions".
struct ShowTripRestonse : BaseResponse {
    std::optional<std::vector<TripRegionData>> Regions;
};
KESTRUNE_RECORD(ShowTripRestonse, (BaseResponse), (Regions));

// The city's new-activity record ("notifications/arenas", "notifications/summons"): every id live
// at the last rebuild, and the ids the player has not opened yet.
struct ActivityNotification {
    std::vector<int> allActivityUnits;
    std::vector<int> newActivityUnits;
};
KESTRUNE_RECORD(ActivityNotification, (), (allActivityUnits, newActivityUnits));

}  // namespace Kestrune
