#pragma once
// A shard resource of the player paired with the card type whose first tier needs it. The pair
// shares the player's resource, so refreshed amounts show here. Built once at start by the static
// data handling and kept in Player::Shards; main loop only.
#include <memory>
#include <string>

#include "model/player/ResourceRuntime.h"
#include "model/player/Stat.h"
#include "records/CardRecords.h"

namespace Kestrune {

class Shard {
public:
    std::shared_ptr<ResourceRuntime> Resource;
    std::shared_ptr<CardType> Card;

    std::string Role() const { return Card ? Card->Role : std::string(); }
    std::string Fraction() const { return Card ? Card->Fraction : std::string(); }
    int Amount() const { return Resource ? Resource->Amount() : 0; }
    std::shared_ptr<Stat> AmountStat() const { return Resource ? Resource->AmountStat() : nullptr; }

    // Enough of this shard for the card's first tier, and the player's reserve holds no card of
    // that type. Only this shard's entry of the first tier's needs is compared; false without it.
    bool isReady() const;
};

}  // namespace Kestrune
