/*
 * Fills a card's named stats in one of three ways and derives the rest from them on demand. The
 * constructors settle stats, mana cost and source; later reads take the effective "Evolution",
 * find that tier's record through FindTier and draw ability texts, disenchant returns and
 * readiness from it. The game configuration and the player are shared state that is read but not
 * changed here.
 */
#include "model/cards/CardRuntime.h"

#include <algorithm>
#include <climits>

#include "engine/log/Log.h"
#include "model/armies/Army.h"
#include "model/armies/SquadRuntime.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

constexpr int kStatMax = 1000000;

// Player::_gameConfiguration must be set before a card is built or its texts are read, since the
// pointer is dereferenced directly.
GameConfiguration& Config() { return *Player::_gameConfiguration; }

// The item type that sells cards of this type for gems, as a resource of one; null when none.
std::shared_ptr<ResourceRuntime> PurchasableSource(const CardType* type) {
    if (!type) return nullptr;
    // The first matching item wins, so the order of the configured list decides when several sell
    // the same card type.
    for (const auto& item : Config().resouceTypes)
        if (item.ResourceType == ResourceType::CARD && item.CardTypeID == type->CardTypeId)
            return std::make_shared<ResourceRuntime>(item.Type, 1, 0, INT_MAX, true);
    return nullptr;
}

}  // namespace

CardRuntime::CardRuntime(std::shared_ptr<Kestrune::CardType> card, int tier) : cardType_(std::move(card)) {
    const Kestrune::CardType* type = cardType_.get();
    manaCost_ = type ? type->FatigueCost : 0;
    // The order of these calls matters: a stat is numbered by those already held, so moving one
    // renumbers those after it.
    AddStat("HEALTH", type ? type->Health : 0, 0, kStatMax);
    AddStat("ATTACK", type ? type->Attack : 0, 0, kStatMax);
    AddStat("EXPERIENCE", 0, 0, kStatMax);
    const Kestrune::Evolution* tierRecord = FindTier(tier);
    // The level cap follows the tier asked for: if its record has MaxLevel 40, "LEVEL" runs from 1
    // to 40; a tier without a record pins it to 1.
    AddStat("LEVEL", 1, 1, tierRecord ? tierRecord->MaxLevel : 1);
    AddStat("PATH", 1, 0, 3);
    AddStat("Rarity", type ? type->Rarity : 0, 1, 6);
    AddStat("Evolution", tier, 1, LastTier());
    AddStat("SPEED", type ? type->Speed : 0, 0, 100);
    source = PurchasableSource(type);
}

// Apart from mana cost, rarity and the tier limit, the numbers come from the server record, not
// the card type. A stat the server leaves out is not filled in from the type: without "SPEED",
// Speed() reads 1.
CardRuntime::CardRuntime(const UniqueCardData& card) : id_(card.ID), cardType_(Config().FindCardType(card.TypeID)) {
    const Kestrune::CardType* type = cardType_.get();
    manaCost_ = type ? type->FatigueCost : 0;
    // Stored under the stat's own name, not the dictionary key; a repeated name takes the later values.
    for (const auto& [key, stat] : card.Stats) {
        // A repeated name changes the stat object already held, so it keeps its first place in the
        // list.
        if (auto* held = namedStats.Find(stat.type)) {
            (*held)->SetBaseValue(stat.baseValue);
            (*held)->SetMinValue(stat.minValue);
            (*held)->SetMaxValue(stat.maxValue);
        } else {
            namedStats.AppendUnique(stat.type, std::make_shared<Stat>(stat));
        }
    }
    // These run after the server stats so that the record's own fields win over a server stat of
    // the same name.
    AddOrUpdateStat("PATH", card.Path, 0, 3);
    AddOrUpdateStat("Rarity", type ? type->Rarity : 0, 1, 6);
    AddOrUpdateStat("Evolution", card.Evolution, 1, LastTier());
    AddOrUpdateStat("Price", card.Price, 0, kStatMax);
    Locked = card.Locked;
    // A snapshot: later changes to the armies do not reach this flag unless SetInArmy is called.
    inArmy_ = IsInPlayersArmies(card.ID);
    source = PurchasableSource(type);
}

CardRuntime::CardRuntime(const ResourceRuntime& card) : cardType_(card.cardType) {
    const Kestrune::CardType* type = cardType_.get();
    manaCost_ = type ? type->FatigueCost : 0;
    AddStat("HEALTH", type ? type->Health : 0, 0, kStatMax);
    AddStat("ATTACK", type ? type->Attack : 0, 0, kStatMax);
    AddStat("EXPERIENCE", 0, 0, kStatMax);
    // Unlike the constructor that takes a tier, this one does not cap the level by the tier's
    // MaxLevel.
    AddStat("LEVEL", 1, 1, kStatMax);
    AddStat("PATH", 1, 0, 3);
    AddStat("Rarity", type ? type->Rarity : 0, 1, 6);
    AddStat("Evolution", FirstTier(), 1, LastTier());
    AddStat("SPEED", type ? type->Speed : 0, 0, 100);
    // The resource's own stat objects, so its amount and price read the same here.
    for (const auto& [name, stat] : card.namedStats) {
        // The card's own stats are already in, so on a clash the card's object stays and the
        // resource's is left out of this card.
        if (namedStats.Contains(name)) {
            engine::Log::Write("CardRuntime: card resource stat \"" + name + "\" clashes with a card stat; the card's stays");
            continue;
        }
        namedStats.AppendUnique(name, stat);
    }
    source = PurchasableSource(type);
}

void CardRuntime::AddStat(const std::string& name, int value, int minValue, int maxValue) {
    AddNamedStat(namedStats, "CardRuntime", name, value, minValue, maxValue, false);
}

void CardRuntime::AddOrUpdateStat(const std::string& name, int value, int minValue, int maxValue) {
    auto* held = namedStats.Find(name);
    // Only a missing stat is added at the end; a held one keeps its object and place and just
    // takes the new value and limits.
    if (!held) return AddStat(name, value, minValue, maxValue);
    (*held)->SetBaseValue(value);
    (*held)->SetMinValue(minValue);
    (*held)->SetMaxValue(maxValue);
}

// Compares card ids, not card types, so a second copy of a fielded card does not count as fielded.
// Empty slots at each level are skipped.
bool CardRuntime::IsInPlayersArmies(int cardId) {
    for (const auto& army : Player::Instance().Armies) {
        if (!army) continue;
        for (const auto& squad : army->ArmySquads) {
            if (!squad) continue;
            for (const auto& member : squad->squadMembers)
                if (member && member->Id() == cardId) return true;
        }
    }
    return false;
}

int CardRuntime::CardTypeId() const { return cardType_ ? cardType_->CardTypeId : 0; }

std::string CardRuntime::Name() const { return cardType_ ? Config().Localised(cardType_->Name) : std::string(); }

std::string CardRuntime::Description() const {
    return cardType_ ? Config().Localised(cardType_->Description) : std::string();
}

// Reads the effective value, so modifiers count; a null entry is treated like an absent stat.
int CardRuntime::StatValue(const char* name, int missing) const {
    const auto* stat = namedStats.Find(name);
    return stat && *stat ? (*stat)->EffectiveValue() : missing;
}

int CardRuntime::EvolutionTier() const { return StatValue("Evolution", 1); }

int CardRuntime::EvolutionMaxTier() const {
    const auto* stat = namedStats.Find("Evolution");
    return stat && *stat ? (*stat)->MaxValue() : 1;
}

int CardRuntime::Speed() const { return StatValue("SPEED", 1); }

// The result points into the card type's own list, so it must not outlive that type or a change to
// the list. Tiers are matched by number, not position: with tiers 1, 2 and 4, asking for 3 gives
// null.
const Kestrune::Evolution* CardRuntime::FindTier(int tier) const {
    if (!cardType_ || !cardType_->Evolutions) return nullptr;
    const auto& tiers = *cardType_->Evolutions;
    auto found = std::find_if(tiers.begin(), tiers.end(), [&](const Kestrune::Evolution& e) { return e.Tier == tier; });
    return found == tiers.end() ? nullptr : &*found;
}

// A type without tiers (or with an empty list) counts as one tier numbered 1.
int CardRuntime::FirstTier() const {
    // Takes the front of the list as LastTier takes the back, so both rely on the tiers being
    // listed in ascending order.
    const bool tiers = cardType_ && cardType_->Evolutions && !cardType_->Evolutions->empty();
    return tiers ? cardType_->Evolutions->front().Tier : 1;
}

int CardRuntime::LastTier() const {
    const bool tiers = cardType_ && cardType_->Evolutions && !cardType_->Evolutions->empty();
    return tiers ? cardType_->Evolutions->back().Tier : 1;
}

// Since the tier is the effective one, a modifier that lifts "Evolution" from 2 to 3 switches
// ability texts, disenchant returns and readiness to tier 3 until it is removed.
const Kestrune::Evolution* CardRuntime::Evolution() const { return FindTier(EvolutionTier()); }

std::string CardRuntime::GraphicPartName() const { return cardType_ ? cardType_->GraphicPartName : std::string(); }

std::string CardRuntime::AbilityName() const {
    const Kestrune::Evolution* tier = Evolution();
    return tier && tier->Ability ? Config().Localised(tier->Ability->Name) : std::string();
}

std::string CardRuntime::AbilityDescription() const {
    const Kestrune::Evolution* tier = Evolution();
    return tier && tier->Ability ? Config().Localised(tier->Ability->Description) : std::string();
}

// Returns a copy, so a caller may change the list without touching the card type.
std::vector<ResourceData> CardRuntime::ResourcesForDisenchant() const {
    const Kestrune::Evolution* tier = Evolution();
    return tier && tier->ResourcesForDisenchant ? *tier->ResourcesForDisenchant : std::vector<ResourceData>();
}

bool CardRuntime::isReadyToEvolve() const {
    const int tier = EvolutionTier();
    // The check against INT_MAX keeps tier + 1 from overflowing. At the last tier no record is
    // found and the card is not ready.
    const Kestrune::Evolution* next = tier < INT_MAX ? FindTier(tier + 1) : nullptr;
    if (!next) return false;
    // A next tier without a list of needs is free, and an empty list gives the same answer because
    // the loop below does not run.
    if (!next->ResourcesNeeded) return true;
    const auto& resources = Player::Instance().namedResources;
    for (const auto& need : *next->ResourcesNeeded) {
        // A resource the player has no entry for counts as 0. With 50 needed, 49 held fails and 50
        // passes; nothing is spent here.
        const auto* held = resources.Find(need.Type);
        const int amount = held && *held ? (*held)->Amount() : 0;
        if (amount < need.Amount.baseValue) return false;
    }
    return true;
}

std::vector<std::shared_ptr<TeamAbility>> CardRuntime::GetCombos() const {
    std::vector<std::shared_ptr<TeamAbility>> combos;
    if (!cardType_) return combos;
    const int typeId = cardType_->CardTypeId;
    // Being listed is enough; whether the other card types are present is not checked. The combos
    // returned are the configuration's own objects, not copies.
    for (const auto& combo : Config().combos)
        if (combo && std::find(combo->CardTypes.begin(), combo->CardTypes.end(), typeId) != combo->CardTypes.end())
            combos.push_back(combo);
    return combos;
}

}  // namespace Kestrune
