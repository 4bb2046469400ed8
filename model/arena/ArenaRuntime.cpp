/*
 * Builds arenas from server records and later writes newer records into the same objects, so
 * listeners on the standing's stats stay attached across updates. Construction makes the countdown
 * and the standing, then fills members and rewards; UpdateArenaData passes through TakeRewards and
 * UpdateState and ends with the members. The entry item and the bonus item are the player's own
 * resource objects, looked up once when the standing is made, so the player's resources have to be
 * loaded before that.
 */
#include "model/arena/ArenaRuntime.h"

#include <algorithm>
#include <climits>

#include "model/cards/CardRuntime.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

std::shared_ptr<ResourceRuntime> PlayerResource(const std::string& key) {
    // Covers an arena with no entry item; a key the player does not hold ends in null as well.
    if (key.empty()) return nullptr;
    const auto* found = Player::Instance().namedResources.Find(key);
    return found ? *found : nullptr;
}

std::shared_ptr<Stat> MakeStat(int value) { return std::make_shared<Stat>(value, 0, INT_MAX, false); }

void SortEnemies(std::vector<Enemy>& enemies) {
    // Powers 10, 30, 20 become 30, 20, 10. The sort is not stable, so enemies with equal power may
    // come out in either order.
    std::sort(enemies.begin(), enemies.end(), [](const Enemy& a, const Enemy& b) { return a.powerForWin > b.powerForWin; });
}

}  // namespace

RuntimePlayerStateOnArena::RuntimePlayerStateOnArena(const ArenaData& arena) {
    // Works on a copy, with a default-constructed state standing in when the record has none, so
    // the stats below are created in both cases.
    const ArenaPlayerState state = arena.PlayerState.value_or(ArenaPlayerState{});
    Participate = state.Participate;
    CanPay = state.CanPay;
    SeriesBonusActivated = state.SeriesBonusActivated;
    Power = MakeStat(state.Power);
    Place = MakeStat(state.Place);
    Wins = MakeStat(state.Wins);
    Losses = MakeStat(state.Losses);
    Series = MakeStat(state.Series);
    SeriesBonus = MakeStat(state.SeriesBonus);
    NearestReward = state.NearestReward;
    Enemies = state.Enemies;
    SortEnemies(Enemies);
    Items = PlayerResource(arena.BattleForItem);
    // This exact spelling is the lookup key; any other gives null.
    SeriesBonusItem = PlayerResource("Seria bonus");
}

void RuntimePlayerStateOnArena::UpdateState(const ArenaPlayerState& state) {
    Participate = state.Participate;
    Enemies = state.Enemies;
    SortEnemies(Enemies);
    // The amount belongs to the player, so the new count shows wherever this resource is used, not
    // just on this arena.
    if (Items && Items->AmountStat()) Items->AmountStat()->SetBaseValue(state.ItemsCount);
    // A stat's own callback can run in the middle of this sequence: a listener on Wins may still
    // read the old Losses, Place and NearestReward. Code that needs the whole standing should wait
    // for StateChanged.
    Wins->SetBaseValue(state.Wins);
    Losses->SetBaseValue(state.Losses);
    Power->SetBaseValue(state.Power);
    Place->SetBaseValue(state.Place);
    Series->SetBaseValue(state.Series);
    SeriesBonus->SetBaseValue(state.SeriesBonus);
    NearestReward = state.NearestReward;
    StateChanged.Invoke();
}

std::string ArenaRuntime::TimerId(int arenaID, bool isPast) {
    return "Arena" + std::to_string(arenaID) + (isPast ? "Past" : "");
}

ArenaRuntime::ArenaRuntime(const ArenaData& data)
    : ArenaDescription(data.ArenaDescription), ArenaID(data.ArenaID), ArenaMembersCount(data.ArenaMembersCount),
      ArenaName(data.ArenaName), BattleBerserkCost(data.BattleBerserkCost),
      BattleBerserkPowerMod(data.BattleBerserkPowerMod), BattleCost(data.BattleCost),
      ArenaIconImage(data.ArenaIconImage), BattleForItem(data.BattleForItem), GuildArena(data.GuildArena),
      isPast(data.IsPast), MaxCardrarity(data.MaxCardrarity), MaxLevel(data.MaxLevel),
      MinCardRarity(data.MinCardRarity), MinLevel(data.MinLevel), RefreshCost(data.RefreshCost) {
    // TimerId needs ArenaID and isPast, which the initialiser list has already set.
    RemainingTime = TimerRuntime::Create(data.RemainingTime, TimerId(ArenaID, isPast));
    PlayerState = std::make_shared<RuntimePlayerStateOnArena>(data);
    if (data.Members) UpdateMembers(*data.Members);
    if (data.Rewards && data.Rewards->BestPrize)
        if (auto type = Player::Instance().config().FindCardType(data.Rewards->BestPrize->CardTypeID))
            Rewards.bestReward = std::make_shared<CardRuntime>(type, 1);
    TakeRewards(data);
}

void ArenaRuntime::TakeRewards(const ArenaData& data) {
    // Both lists are emptied before the check, so a record without rewards removes the old ones;
    // bestReward is left alone.
    Rewards.PositionRewards.clear();
    Rewards.PowerRewards.clear();
    if (!data.Rewards) return;
    if (data.Rewards->PositionRewards) Rewards.PositionRewards = *data.Rewards->PositionRewards;
    if (data.Rewards->PowerRewards) Rewards.PowerRewards = *data.Rewards->PowerRewards;
    // Ranges starting at 1, 4 and 2 end up as 1, 2, 4.
    std::sort(Rewards.PositionRewards.begin(), Rewards.PositionRewards.end(),
              [](const PositionReward& a, const PositionReward& b) { return a.positionMin < b.positionMin; });
    std::sort(Rewards.PowerRewards.begin(), Rewards.PowerRewards.end(),
              [](const PowerReward& a, const PowerReward& b) { return a.Count < b.Count; });
}

void ArenaRuntime::UpdateMembers(std::vector<LeadBordMember> members) {
    Members.clear();
    Members = std::move(members);
}

void ArenaRuntime::UpdateArenaData(const ArenaData& data, bool) {
    ArenaMembersCount = data.ArenaMembersCount;
    // UpdateState does not copy CanPay, so it is set here, ahead of the StateChanged that
    // UpdateState raises; set later, listeners would read the old value.
    if (data.PlayerState) PlayerState->CanPay = data.PlayerState->CanPay;
    BattleCost = data.BattleCost;
    TakeRewards(data);
    RemainingTime = TimerRuntime::Create(data.RemainingTime, TimerId(ArenaID, isPast));
    // A record without a standing leaves the standing as it was.
    if (data.PlayerState) PlayerState->UpdateState(*data.PlayerState);
    // Unlike the standing, a missing member list empties the leaderboard. This runs after
    // StateChanged, so a listener of that event still sees the previous members.
    UpdateMembers(data.Members.value_or(std::vector<LeadBordMember>{}));
}

bool ArenaRuntime::HasClaimableReward() const {
    // An AwaitId of 12 that is not yet obtained counts and an AwaitId of 0 does not; an empty list
    // gives false.
    return std::any_of(Rewards.PowerRewards.begin(), Rewards.PowerRewards.end(), IsClaimable);
}

std::shared_ptr<ArenaRuntime> FindArena(int arenaID, bool isPast) {
    for (const auto& arena : Player::Instance().AvailableArenas)
        if (arena && arena->ArenaID == arenaID && arena->isPast == isPast) return arena;
    return nullptr;
}

}  // namespace Kestrune
