#pragma once
// A location of a campaign or trip region at run time, built from its record with its name in the
// current language. Trip locations also get their refresh price, trip event and region art from
// the trip region (or the board) that builds them. Held by std::shared_ptr; main loop only.
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Hook.h"
#include "records/CampaignRecords.h"

namespace Kestrune {

class EventRuntime;
class ResourceRuntime;

class Location {
public:
    // A campaign location: its defenders (every name lacking the current language gets the
    // translation of "#defender#", written into the record) and complete once PlayerSteps reaches
    // StepCount.
    explicit Location(const LocationData& data);
    // A trip board: its cells; never complete when built.
    explicit Location(const TripLocation& data);

    // The translation of a UI key; the campaign installs the controller's. Unset: the key itself.
    static engine::Hook<std::string(const std::string& key)> Translate;

    bool Available = false;
    std::string BackImageName;
    std::vector<RegionCard> Shards;
    std::string RegionGraphicPartName;
    std::string DefenderGraphicPartName;
    int DefenderID = 0;
    std::string DefenderType;
    int ID = 0;
    std::string Name;
    int PlayerSteps = 0;
    std::vector<std::shared_ptr<ResourceRuntime>> PossibleRewards;
    int StepCost = 0;
    int TotalSteps = 0;
    std::shared_ptr<ResourceRuntime> refreshPrice;  // trip locations only
    std::vector<TripCell> Cells;                    // trip locations only
    std::shared_ptr<EventRuntime> inGameEvent;      // trip locations only
    std::vector<Defender> Defenders;                // campaign locations only
    bool isComplete = false;

private:
    void TakeCommon(const LocationData& data);
};

}  // namespace Kestrune
