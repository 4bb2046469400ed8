/*
 * Works out on every call, from current amounts and the current reserve, whether a shard meets its
 * card's first-tier need; nothing is cached.
 */
#include "model/cards/Shard.h"

#include <algorithm>

#include "model/cards/CardRuntime.h"
#include "model/player/Player.h"

namespace Kestrune {

bool Shard::isReady() const {
    if (!Card || !Resource || !Card->Evolutions || Card->Evolutions->empty()) return false;
    const auto& needed = Card->Evolutions->front().ResourcesNeeded;
    if (!needed) return false;
    auto entry = std::find_if(needed->begin(), needed->end(), [&](const ResourceData& e) { return e.Type == Resource->type; });
    // With 30 needed, 29 fails and 30 passes.
    if (entry == needed->end() || Resource->Amount() < entry->Amount.baseValue) return false;
    const int typeId = Card->CardTypeId;
    const auto& reserve = Player::Instance().cardsInReserv;
    // A null reserve entry is skipped rather than read and never counts as owned.
    return std::none_of(reserve.begin(), reserve.end(), [&](const auto& card) { return card && card->CardTypeId() == typeId; });
}

}  // namespace Kestrune
