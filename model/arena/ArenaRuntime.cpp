#include "model/arena/ArenaRuntime.h"

#include "model/player/Player.h"

namespace Kestrune {
namespace {

std::shared_ptr<ResourceRuntime> PlayerResource(const std::string& key) {
    if (key.empty()) return nullptr;
    const auto* found = Player::Instance().namedResources.Find(key);
    return found ? *found : nullptr;
}

}  // namespace

RuntimePlayerStateOnArena::RuntimePlayerStateOnArena(const ArenaPlayerState& state, const std::string& battleForItem)
    : Items(PlayerResource(battleForItem)) {
    Take(state);
}

void RuntimePlayerStateOnArena::Take(const ArenaPlayerState& state) {
    Enemies = state.Enemies;
    if (Items && Items->AmountStat()) Items->AmountStat()->SetBaseValue(state.ItemsCount);
    NearestReward = state.NearestReward;
    Power = state.Power;
}

void RuntimePlayerStateOnArena::UpdateState(const ArenaPlayerState& state) {
    Take(state);
    StateChanged.Invoke();
}

ArenaRuntime::ArenaRuntime(const ArenaData& data)
    : ArenaID(data.ArenaID), BattleCost(data.BattleCost), BattleForItem(data.BattleForItem), IsPast(data.IsPast),
      data(data) {
    if (data.PlayerState) PlayerState = std::make_shared<RuntimePlayerStateOnArena>(*data.PlayerState, BattleForItem);
}

void ArenaRuntime::UpdateArenaData(const ArenaData& fresh, bool isPast) {
    data = fresh;
    ArenaID = fresh.ArenaID;
    BattleCost = fresh.BattleCost;
    BattleForItem = fresh.BattleForItem;
    IsPast = isPast;
    if (!fresh.PlayerState) return;
    if (PlayerState) PlayerState->UpdateState(*fresh.PlayerState);
    else PlayerState = std::make_shared<RuntimePlayerStateOnArena>(*fresh.PlayerState, BattleForItem);
}

}  // namespace Kestrune
