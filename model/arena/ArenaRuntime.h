#pragma once
// An arena at run time, kept in the player's AvailableArenas. Holds what the city reads (its id
// and whether it has ended) and its record; the arena screens read the rest of the record when
// they land. Held by std::shared_ptr; main loop only.
#include "records/ArenaRecords.h"

namespace Kestrune {

class ArenaRuntime {
public:
    explicit ArenaRuntime(const ArenaData& data) : ArenaID(data.ArenaID), IsPast(data.IsPast), data(data) {}

    int ArenaID = 0;
    bool IsPast = false;
    ArenaData data;
};

}  // namespace Kestrune
