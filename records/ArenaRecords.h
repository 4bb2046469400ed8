#pragma once
// Wire records of arenas, as far as the city reads them: an arena's id and whether it is past. The
// arena screens read the rest when they land.
#include <optional>
#include <vector>

#include "engine/json/Record.h"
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

}  // namespace Kestrune
