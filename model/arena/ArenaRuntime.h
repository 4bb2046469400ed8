#pragma once
// An arena at run time, kept in the player's AvailableArenas, with its rewards, its countdown and
// the player's standing on it. An arena is known by its id together with its past flag: a past and
// a current arena may share an id, so their countdowns are kept apart (TimerId). Held by
// std::shared_ptr; main loop only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/Stat.h"
#include "model/player/TimerRuntime.h"
#include "records/ArenaRecords.h"

namespace Kestrune {

class CardRuntime;

// The player's standing on one arena.
class RuntimePlayerStateOnArena {
public:
    // From arena.PlayerState (an arena without one gets an empty standing); Items is the player's
    // resource named by the arena's entry item, or null.
    explicit RuntimePlayerStateOnArena(const ArenaData& arena);

    bool CanPay = false;
    std::vector<Enemy> Enemies;  // most power for a win first
    std::shared_ptr<ResourceRuntime> Items;  // null when the player holds none of the entry item
    std::shared_ptr<Stat> Losses;
    std::optional<ArenaNearestReward> NearestReward;  // none: no next reward
    bool Participate = false;
    std::shared_ptr<Stat> Place;
    std::shared_ptr<Stat> Power;
    std::shared_ptr<Stat> Series;
    std::shared_ptr<Stat> SeriesBonus;
    bool SeriesBonusActivated = false;
    std::shared_ptr<ResourceRuntime> SeriesBonusItem;  // the player's "Seria bonus", or null
    engine::Event<> StateChanged;
    std::shared_ptr<Stat> Wins;

    // Takes the standing (the entry item's count goes into the player's own resource; each stat
    // calls back only when its base changes) and then raises StateChanged. CanPay and
    // SeriesBonusActivated keep their values.
    void UpdateState(const ArenaPlayerState& state);
};

struct RuntimeArenaRewards {
    std::shared_ptr<CardRuntime> bestReward;      // none when the card type is unknown
    std::vector<PositionReward> PositionRewards;  // ascending positionMin
    std::vector<PowerReward> PowerRewards;        // ascending Count
};

class ArenaRuntime {
public:
    explicit ArenaRuntime(const ArenaData& data);

    std::string ArenaDescription;
    int ArenaID = 0;
    int ArenaMembersCount = 0;
    std::string ArenaName;
    int BattleBerserkCost = 0;
    int BattleBerserkPowerMod = 0;
    int BattleCost = 0;
    std::string ArenaIconImage;
    std::string BattleForItem;
    bool GuildArena = false;
    bool isPast = false;
    int MaxCardrarity = 0;
    int MaxLevel = 0;
    std::vector<LeadBordMember> Members;
    int MinCardRarity = 0;
    int MinLevel = 0;
    std::shared_ptr<RuntimePlayerStateOnArena> PlayerState;  // never null
    int RefreshCost = 0;
    std::shared_ptr<TimerRuntime> RemainingTime;
    RuntimeArenaRewards Rewards;

    // "Arena" + id for a current arena, "Arena" + id + "Past" for a past one.
    static std::string TimerId(int arenaID, bool isPast);
    // This arena is the one the record describes (same id, same past flag).
    bool Matches(const ArenaData& data) const { return data.ArenaID == ArenaID && data.IsPast == isPast; }

    void UpdateMembers(std::vector<LeadBordMember> members);
    // Refreshes counts, rewards, countdown, standing and leaderboard from a newer record of this
    // arena; names, art, costs other than BattleCost and the best reward keep their first values.
    // The second argument has no effect.
    void UpdateArenaData(const ArenaData& data, bool isPast);

    // Some power reward waits to be claimed.
    bool HasClaimableReward() const;

private:
    void TakeRewards(const ArenaData& data);
};

// A power reward can be claimed now.
inline bool IsClaimable(const PowerReward& reward) { return reward.AwaitId > 0 && !reward.AwaitObtained; }

// The arena of AvailableArenas with that id and past flag; null when there is none.
std::shared_ptr<ArenaRuntime> FindArena(int arenaID, bool isPast);

}  // namespace Kestrune
