/*
 * Resolves a team's card type ids through the shared configuration and tests a squad against them,
 * so Player::_gameConfiguration must be set before the lookups.
 */
#include <algorithm>

#include "model/cards/CardRuntime.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "records/CardRecords.h"

namespace Kestrune {

std::vector<std::shared_ptr<CardType>> TeamAbility::GetListOfMembers() const {
    const GameConfiguration& config = *Player::_gameConfiguration;
    std::vector<std::shared_ptr<CardType>> members;
    members.reserve(CardTypes.size());
    // An unknown id leaves a null entry, which keeps positions equal to those in CardTypes.
    for (int id : CardTypes) members.push_back(config.FindCardType(id));
    return members;
}

std::shared_ptr<CardRuntime> TeamAbility::GetMemberByTypeId(int cardTypeId) const {
    auto type = Player::_gameConfiguration->FindCardType(cardTypeId);
    // A new card is made on each call, not fetched from the player's own.
    return type ? std::make_shared<CardRuntime>(std::move(type), 1) : nullptr;
}

bool TeamAbility::IsFullComplete(const std::vector<int>& squadTypes) const {
    // Order and extra squad members don't matter; an empty CardTypes gives true.
    return std::all_of(CardTypes.begin(), CardTypes.end(), [&](int id) {
        return std::find(squadTypes.begin(), squadTypes.end(), id) != squadTypes.end();
    });
}

}  // namespace Kestrune
