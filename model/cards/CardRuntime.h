#pragma once
// A card in play: a card type plus named stats. Built from an owned card (every player state),
// from a card type at a tier (previews, found cards, catalogue, combo members) or from a card
// resource (stash, shop and reward cards). Held by std::shared_ptr by the list or view that made
// it; main loop only.
//
// The client never changes a card's base values itself; previews add modifiers to its stats and
// remove them. Derived values (texts, tier record, readiness, combos) are looked up at each read
// in the configuration and the player; ManaCost, InArmy, Locked and source are fixed at
// construction. A card whose type is unknown has no type: its texts and art read "", its "Rarity"
// base value is 0 and it has no tiers, no source and no combos.
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/json/OrderedMap.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/Stat.h"
#include "records/CardRecords.h"

namespace Kestrune {

class CardRuntime {
public:
    // An owned card: the server stats in the order of its Stats (a repeated name keeps one stat
    // with the later values), then "PATH", "Rarity", "Evolution" and "Price" (each updating a
    // server stat of that name instead of adding another). InArmy is taken from the player's
    // armies as they are now.
    explicit CardRuntime(const UniqueCardData& card);
    // A card of that type at that tier, level 1 (the level cap is that tier's MaxLevel, else 1).
    CardRuntime(std::shared_ptr<Kestrune::CardType> card, int tier);
    // A card of the resource's card type at its first tier; it holds the resource's own stat
    // objects ("Amount", "ExpCost", "Price", "GiveLevel"), so a change there shows here.
    explicit CardRuntime(const ResourceRuntime& card);
    CardRuntime(const CardRuntime&) = delete;
    CardRuntime& operator=(const CardRuntime&) = delete;

    // The purchasable card resource of this type, or null when it cannot be bought for gems.
    std::shared_ptr<ResourceRuntime> source;
    // Views showing the card destroy themselves when it is raised.
    engine::Event<> CardDestroyer;
    bool Locked = false;
    engine::json::OrderedMap<std::shared_ptr<Stat>> namedStats;

    bool InArmy() const { return inArmy_; }
    void SetInArmy(bool value) { inArmy_ = value; }
    // The owned card's id; 0 for cards built from a type or a resource.
    int Id() const { return id_; }
    void SetId(int value) { id_ = value; }
    int ManaCost() const { return manaCost_; }
    const std::shared_ptr<Kestrune::CardType>& CardType() const { return cardType_; }

    // A new stat (may not exceed) numbered by the stats already held. A name already present is
    // refused with a log line (the existing stat stays).
    void AddStat(const std::string& name, int value, int minValue, int maxValue);

    int CardTypeId() const;  // 0 without a type
    // Texts in the current language; "" when that language is missing.
    std::string Name() const;
    std::string Description() const;
    int EvolutionTier() const;     // effective "Evolution"; 1 without the stat
    int EvolutionMaxTier() const;  // maximum of "Evolution"; 1 without the stat
    int Speed() const;             // effective "SPEED"; 1 without the stat
    // The type's tier record for EvolutionTier; null when there is none. Owned by the card type.
    const Kestrune::Evolution* Evolution() const;
    std::string GraphicPartName() const;
    // The ability of the current tier in the current language; "" when any part is missing.
    std::string AbilityName() const;
    std::string AbilityDescription() const;
    // What disenchanting returns at this tier; empty when the tier or its list is missing.
    std::vector<ResourceData> ResourcesForDisenchant() const;
    // The next tier exists and the player holds every resource it needs, in the amounts needed.
    // The level is not looked at.
    bool isReadyToEvolve() const;
    // The configuration's combos that list this card's type, in configuration order.
    std::vector<std::shared_ptr<TeamAbility>> GetCombos() const;

private:
    void AddOrUpdateStat(const std::string& name, int value, int minValue, int maxValue);
    const Kestrune::Evolution* FindTier(int tier) const;
    int FirstTier() const;
    int LastTier() const;
    int StatValue(const char* name, int missing) const;
    static bool IsInPlayersArmies(int cardId);

    bool inArmy_ = false;
    int id_ = 0;
    int manaCost_ = 0;
    std::shared_ptr<Kestrune::CardType> cardType_;
};

}  // namespace Kestrune
