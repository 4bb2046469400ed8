#pragma once
// Wire records of the card model: card types with their evolution tiers and abilities (static data
// of "MakeCardTypes.do"), owned and stash cards, and the team combos of "MakeTeams.do".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "engine/json/Record.h"
#include "engine/object/Ref.h"
#include "records/ResourceRecords.h"

// A squad's view in battle; the battle code implements it.
class IBattleSquad;

namespace Kestrune {

class CardRuntime;

// The battle status keywords; they travel by name.
enum class EffectKeyword : int {
    INCREASE_ATTACK = 0, DECREASE_ATTACK = 1, INCREASE_HEALTH = 2, INCREASE_MAX_HEALTH = 3,
    DECREASE_HEALTH = 4, INCREASE_CHANCE = 5, DECREASE_CHANCE = 6, REDUCE_DAMAGE = 7,
    EVADE = 8, STUN = 9, INCREASE_HEAL_RATE = 10, HEAL = 11,
    INSTANT_KILL = 12, REVIVAL = 13, DAMAGE = 14, DEATH = 15,
    FROZEN = 16, CHILLED = 17, SILENCED = 18, MIRROR = 19,
    MAGIC_TRAP = 20, LEVEL_UP = 21, PROVOKE = 22, DIVIDE = 23,
    BAN_HEAL = 24, DAMAGE_OVER_TIME = 25, PURITY = 26, SADNESS = 27,
    DEEP_PURITY = 28, DEEP_SADNESS = 29, DIZZY = 30, UPDATE_ARMIES_PARAM = 31,
};
BOOST_DESCRIBE_ENUM(EffectKeyword, INCREASE_ATTACK, DECREASE_ATTACK, INCREASE_HEALTH, INCREASE_MAX_HEALTH,
                    DECREASE_HEALTH, INCREASE_CHANCE, DECREASE_CHANCE, REDUCE_DAMAGE, EVADE, STUN,
                    INCREASE_HEAL_RATE, HEAL, INSTANT_KILL, REVIVAL, DAMAGE, DEATH, FROZEN, CHILLED, SILENCED,
                    MIRROR, MAGIC_TRAP, LEVEL_UP, PROVOKE, DIVIDE, BAN_HEAL, DAMAGE_OVER_TIME, PURITY, SADNESS,
                    DEEP_PURITY, DEEP_SADNESS, DIZZY, UPDATE_ARMIES_PARAM)

struct AbilityEffect {
    EffectKeyword Type = EffectKeyword::INCREASE_ATTACK;
    int Value = 0;
    bool _isPermanent = false;
    bool _isAbsolute = false;
};
KESTRUNE_RECORD(AbilityEffect, (), (Type, Value, _isPermanent, _isAbsolute));

struct CardAbility {
    LocalizedText Name;
    LocalizedText Description;
    std::vector<AbilityEffect> Effects;
};
KESTRUNE_RECORD(CardAbility, (), (Name, Description, Effects));

// One evolution tier of a card type.
struct Evolution {
    int Tier = 0;  // 1 for the tier a card is created at
    int MaxLevel = 0;
    int Speed = 0;
    std::string GraphicPartName;
    std::optional<CardAbility> Ability;
    std::optional<std::vector<ResourceData>> ResourcesForDisenchant;
    // Tier 1: what creates a card of the type (its shards); later tiers: the cost of evolving into it.
    std::optional<std::vector<ResourceData>> ResourcesNeeded;
};
KESTRUNE_RECORD(Evolution, (), (Tier, MaxLevel, Speed, GraphicPartName, Ability, ResourcesForDisenchant, ResourcesNeeded));

// The static definition of a card.
struct CardType {
    int Speed = 0;
    int CardTypeId = 1;
    LocalizedText Name;
    LocalizedText Description;
    int FatigueCost = 0;
    int Health = 0;
    int Attack = 0;
    int Rarity = 0;
    std::string GraphicPartName = "";
    std::string Fraction = "";
    std::string Role = "";  // "HERO", "PET" or "RELIC"
    int ExpCost = 0;
    LocalizedText AbilityName;
    LocalizedText AbilityDescription;
    // Sorted by Tier, lowest first, when the configuration takes the type in.
    std::optional<std::vector<Evolution>> Evolutions;
};
KESTRUNE_RECORD(CardType, (),
                (Speed, CardTypeId, Name, Description, FatigueCost, Health, Attack, Rarity, GraphicPartName,
                 Fraction, Role, ExpCost, AbilityName, AbilityDescription, Evolutions));

// One owned card as the server sends it (reserve, squads, battle logs).
struct UniqueCardData {
    int Evolution = 0;  // the card's tier
    int ID = 0;
    bool Locked = false;
    bool OnMission = false;
    int Path = 0;  // 0 to 3
    int Position = 0;
    int Price = 0;
    int Rarity = 0;  // the card type's rarity is used instead
    // Keyed by stat name; each entry's own `type` names the stat.
    engine::json::OrderedMap<IncomingStat> Stats;
    int TypeID = 0;  // the CardTypeId of its type
};
KESTRUNE_RECORD(UniqueCardData, (), (Evolution, ID, Locked, OnMission, Path, Position, Price, Rarity, Stats, TypeID));

// A stash card with every value a decimal string.
struct StashCardString {
    std::string CardPrice;
    std::string Count;
    std::string GiveLevel;  // 0 to 3; empty when absent
    std::string Cardtype;   // the CardTypeId
};
KESTRUNE_RECORD(StashCardString, (), (CardPrice, Count, GiveLevel, Cardtype));

// The base record of team combos.
struct Ability {
    int Value = 0;
    bool IsValueAbsolute = false;
    // Set by the battle views only; never on the wire.
    engine::Ref<IBattleSquad> EffectTarget;
    int Id = 0;
    LocalizedText Name;
    LocalizedText Description;
    Kestrune::AbilityEffect AbilityEffect;
    int Chance = 0;
};
KESTRUNE_RECORD(Ability, (), (Value, IsValueAbsolute, Id, Name, Description, AbilityEffect, Chance));

// A bonus for a squad or army that holds cards of every listed type.
struct TeamAbility : Ability {
    enum ComboType : int { PASSIVE = 0, ACTIVE = 1, TRIGGER = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(ComboType, PASSIVE, ACTIVE, TRIGGER)

    std::vector<int> CardTypes;  // member card type ids, in server order
    int Chance = 0;              // the combo's own chance in percent; hides Ability::Chance on the wire
    std::string GraphicPartName;
    ComboType Type = PASSIVE;

    // Queries against the configuration's card types; main loop only.
    // For each member id, in order, the first card type with that id, or null: one entry per id.
    std::vector<std::shared_ptr<CardType>> GetListOfMembers() const;
    // A new tier-1 card of the first card type with that id; null when no card type has it.
    std::shared_ptr<CardRuntime> GetMemberByTypeId(int cardTypeId) const;
    // Every member id occurs in squadTypes (repeats do not matter; no members is complete).
    bool IsFullComplete(const std::vector<int>& squadTypes) const;
};
KESTRUNE_RECORD(TeamAbility, (Ability), (CardTypes, Chance, GraphicPartName, Type));

}  // namespace Kestrune

// A card in the player's stash.
struct StashCard {
    int TypeID = 0;  // the CardTypeId of its type
    IncomingStat Amount;
    int Price = 0;
    int GiveLevel = 0;
};
KESTRUNE_RECORD(StashCard, (), (TypeID, Amount, Price, GiveLevel));
