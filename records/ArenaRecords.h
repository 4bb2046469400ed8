#pragma once
// Wire records of arenas, as far as the city reads them: an arena's id and whether it is past. The
// arena screens read the rest when they land.
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/ArmyRecords.h"
#include "records/BaseResponse.h"

namespace Kestrune {

struct ArenaData {
    int ArenaID = 0;      // with IsPast it identifies the arena
    bool IsPast = false;  // the arena has ended
};
KESTRUNE_RECORD(ArenaData, (), (ArenaID, IsPast));

// The answer of "api/ShowArenas": every arena, current and past.
struct ShowArenasResponse : BaseResponse {
    std::vector<ArenaData> Arenas;
};
KESTRUNE_RECORD(ShowArenasResponse, (BaseResponse), (Arenas));

// An arena opponent.
struct Enemy {
    int Attack = 0;
    int Health = 0;
    int Id = 0;
    std::string Image;  // avatar art name
    std::string Name;   // one language
    std::vector<BDataSquad> Squads;  // battle form
    std::string Type;   // the enemy kind, such as "P"
};
KESTRUNE_RECORD(Enemy, (), (Attack, Health, Id, Image, Name, Squads, Type));

}  // namespace Kestrune
