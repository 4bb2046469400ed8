#pragma once
// An arena at run time, kept in the player's AvailableArenas, with the player's standing on it.
// Holds what the city and the battle launcher read (its id, whether it has ended, the entry item
// and cost, the standing) and its record; the arena screens read the rest of the record when they
// land. Held by std::shared_ptr; main loop only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "model/player/ResourceRuntime.h"
#include "records/ArenaRecords.h"

namespace Kestrune {

// The player's standing on one arena.
class RuntimePlayerStateOnArena {
public:
    // Items is the player's resource named by the arena's entry item, or null.
    RuntimePlayerStateOnArena(const ArenaPlayerState& state, const std::string& battleForItem);

    std::vector<Enemy> Enemies;
    std::shared_ptr<ResourceRuntime> Items;  // null when the player holds none of the entry item
    std::optional<ArenaNearestReward> NearestReward;
    int Power = 0;
    engine::Event<> StateChanged;

    // Takes the standing (the entry item's count goes into the player's own resource) and then
    // raises StateChanged.
    void UpdateState(const ArenaPlayerState& state);

private:
    void Take(const ArenaPlayerState& state);
};

class ArenaRuntime {
public:
    explicit ArenaRuntime(const ArenaData& data);

    int ArenaID = 0;
    int BattleCost = 0;
    std::string BattleForItem;
    bool IsPast = false;
    std::shared_ptr<RuntimePlayerStateOnArena> PlayerState;  // null when the record has none
    ArenaData data;

    // Takes a fresh record of this arena; the standing object stays, so its listeners stay.
    void UpdateArenaData(const ArenaData& fresh, bool isPast);
};

}  // namespace Kestrune
