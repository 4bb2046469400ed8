#pragma once
// Wire records of stats and resources: a stat and a resource as answers carry them, the older
// all-string resource form, and one entry of the item-type table ("MakeItemTypes.do") with the
// property records of energy, dust and box item types.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "engine/json/Record.h"

// A stat as the server sends it. effectiveValue is carried; the client computes its own.
struct IncomingStat {
    int baseValue = 0;
    int effectiveValue = 0;
    int maxValue = 0;
    int minValue = 0;
    std::string type;  // the stat's name, such as "LEVEL"
};
KESTRUNE_RECORD(IncomingStat, (), (baseValue, effectiveValue, maxValue, minValue, type));

namespace Kestrune {

// A text by language: language code ("EN", "RU", ...) to text, in the order the server gives.
using LocalizedText = engine::json::OrderedMap<std::string>;

enum class ResourceType : int {
    OLD = 0,
    DUST = 1,
    CARD = 2,
    CURRENCY = 3,
    BOX = 4,
    STAT_MODIFIERS = 5,
    SHARD = 6,
    WEAPON = 7,
    CUP = 8,
    BOSS = 9,
    ENERGY = 10,
};
BOOST_DESCRIBE_ENUM(ResourceType, OLD, DUST, CARD, CURRENCY, BOX, STAT_MODIFIERS, SHARD, WEAPON, CUP, BOSS, ENERGY)

// Recovery of an energy-like resource.
struct EnergyProps {
    int RecoveryMax = 0;         // the most the amount recovers to
    int RecoveryPeriod = 0;
    std::int64_t TimeLeft = 0;   // seconds until the next recovery
};
KESTRUNE_RECORD(EnergyProps, (), (RecoveryMax, RecoveryPeriod, TimeLeft));

// A reward, price, content or inventory item.
struct ResourceData {
    IncomingStat Amount;   // absent: amount 0 within 0..0
    int CardTypeID = 0;    // for the type "Card"
    std::string Type;      // the item-type key: "Premium money", "Money", "Card", ...
    std::shared_ptr<EnergyProps> EnergyProperty;
};
KESTRUNE_RECORD(ResourceData, (), (Amount, CardTypeID, Type, EnergyProperty));

// The older form of a resource, every value a string.
struct ResourceStringData {
    std::string Count;       // decimal amount
    std::string Name;
    std::string Type;        // the item-type key
    std::string CardTypeID;  // decimal card type id, for "Card"
};
KESTRUNE_RECORD(ResourceStringData, (), (Count, Name, Type, CardTypeID));

// What a dust item type feeds: cards of these tiers, fraction and role ("ALL" for any).
struct DustProps {
    std::vector<int> Evolutions;
    int Exp = 0;
    std::string Fraction;
    std::string Role;
    int Level = 0;
};
KESTRUNE_RECORD(DustProps, (), (Evolutions, Exp, Fraction, Role, Level));

// What a box item type holds and what opening it costs.
struct BoxProps {
    std::vector<ResourceData> PlainRewards;
    std::vector<ResourceData> PossibleRewards;
    int OpenTime = 0;  // seconds in a treasure slot
    int OpenPriceInGems = 0;
};
KESTRUNE_RECORD(BoxProps, (), (PlainRewards, PossibleRewards, OpenTime, OpenPriceInGems));

// One item type. The property records are shared with every resource built from the entry.
struct ResourceStatic {
    bool AvailableToBuy = false;
    int CardTypeID = 0;
    LocalizedText Description;
    std::shared_ptr<DustProps> DustProperties;
    std::shared_ptr<BoxProps> BoxProperty = std::make_shared<BoxProps>();
    std::shared_ptr<EnergyProps> EnergyProperty;
    std::string GraphicPartName;
    bool Hidden = false;
    int ItemTypeId = 0;
    LocalizedText Name;
    float PriceInGems = 0;
    std::string ResourceID;
    Kestrune::ResourceType ResourceType = Kestrune::ResourceType::OLD;
    std::string Type;  // the item-type key, unique in the table
    bool Usable = false;
};
KESTRUNE_RECORD(ResourceStatic, (),
                (AvailableToBuy, CardTypeID, Description, DustProperties, BoxProperty, EnergyProperty,
                 GraphicPartName, Hidden, ItemTypeId, Name, PriceInGems, ResourceID, ResourceType, Type, Usable));

}  // namespace Kestrune
