#pragma once
// A boss as answers carry it: an answer's boss to fight at once and the player state's wandering
// bosses.
#include <cstdint>
#include <string>
#include <vector>

#include "records/OpponentData.h"
#include "engine/json/Record.h"
#include "records/ResourceRecords.h"

namespace Kestrune {

struct BossData : OpponentData {
    std::string BackImage;  // art name of the fight background
    std::vector<ResourceData> Reward;
    bool Available = false;
    std::int64_t CoolDown = 0;       // seconds until it can be fought again
    std::int64_t RemainingTime = 0;  // seconds it stays
};
KESTRUNE_RECORD(BossData, (OpponentData), (BackImage, Reward, Available, CoolDown, RemainingTime));

}  // namespace Kestrune
