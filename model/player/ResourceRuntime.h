#pragma once
// A countable thing the player holds or is shown (currency, card, box, shard, bottle): named stats
// ("Amount" always; stash cards also "ExpCost", "Price" and "GiveLevel") plus the static
// properties of its item type. Held by std::shared_ptr; main loop only.
//
// The constructors look the item type up in the configuration's item-type table by its exact key
// and take texts in the configuration's language. A resource of a key the table lacks has no stats:
// Amount() reads 0, SetAmount does nothing and AmountStat() is null.
#include <memory>
#include <string>

#include "engine/json/OrderedMap.h"
#include "model/player/Stat.h"
#include "model/player/TimerRuntime.h"
#include "records/CardRecords.h"
#include "records/ResourceRecords.h"

namespace Kestrune {

class ResourceRuntime {
public:
    // An item type's resource with an "Amount" of those bounds; empty for an unknown key.
    ResourceRuntime(const std::string& type, int amount, int minAmount, int maxAmount, bool mayExceed);
    // A stash card: "Amount" from the record, then "ExpCost", "Price" and "GiveLevel".
    explicit ResourceRuntime(const StashCard& card);
    // The player's zero-amount resource of an item type; shares the entry's property records.
    explicit ResourceRuntime(const ResourceStatic& source);
    // A card resource of that type (may be null: then only the amount).
    ResourceRuntime(std::shared_ptr<CardType> cardType, int amount);
    // Older form: a non-decimal Count reads as 0, a non-decimal CardTypeID as no card type.
    explicit ResourceRuntime(const ResourceStringData& resourceData);
    // An item type other than OLD wins over the "Card" branch; see the source for the order.
    explicit ResourceRuntime(const ResourceData& resourceData);
    ResourceRuntime(const ResourceRuntime&) = delete;
    ResourceRuntime& operator=(const ResourceRuntime&) = delete;

    bool AvailableToBuy = false;
    std::shared_ptr<CardType> cardType;  // set for cards
    std::string description;
    std::shared_ptr<DustProps> DustProperties = std::make_shared<DustProps>();
    std::shared_ptr<BoxProps> BoxProperties = std::make_shared<BoxProps>();
    std::shared_ptr<EnergyProps> EnergyProperties;
    std::string graphicPartName;
    bool Hidden = false;
    int id = 0;  // item type id, or card type id for cards
    std::string name;
    engine::json::OrderedMap<std::shared_ptr<Stat>> namedStats;
    float PriceInGems = 0;
    Kestrune::ResourceType ResourceType = Kestrune::ResourceType::OLD;
    std::string type;  // the item-type key; "Card" for cards
    std::shared_ptr<TimerRuntime> RecoveryTimer;  // energy-like resources only
    bool Useable = false;

    // The "Amount" stat; null when there is none.
    std::shared_ptr<Stat> AmountStat() const;
    // Effective "Amount", or 0 without one.
    int Amount() const;
    // Sets the base value of "Amount"; does nothing without one.
    void SetAmount(int value);

    // A stat made with Stat(false), then named and bounded, numbered by the stats already held.
    // A name already present is refused with a log line (the existing stat stays).
    void AddStat(const std::string& name, int value, int minValue, int maxValue, bool mayExceed);

private:
    void CopyItemType(const ResourceStatic& itemType);
    void CopyCardType(const CardType& card);
};

}  // namespace Kestrune
