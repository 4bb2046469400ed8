/*
 * Builds countable resources from item-type keys, static entries, card types and server records,
 * then reads or sets their amount. The constructors settle type and texts first and add stats
 * afterwards, because AddStat puts the type into the owner label used for logging. Amount and
 * SetAmount find their stat by name in namedStats, so a resource left without that entry reads 0
 * and ignores writes. The player's configuration must be set before any resource is built.
 */
#include "model/player/ResourceRuntime.h"

#include <charconv>
#include <climits>
#include <optional>
#include <string_view>

#include "engine/log/Log.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

constexpr const char* kAmount = "Amount";

GameConfiguration& Config() { return *Player::_gameConfiguration; }

// A decimal integer with optional blanks around it; nullopt for anything else (server text).
std::optional<int> ParseDecimal(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" yields 12 with end before
    // the "a", and the end check rejects it. Digits too large for an int give an error code and
    // are rejected too.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

ResourceRuntime::ResourceRuntime(const std::string& key, int amount, int minAmount, int maxAmount, bool mayExceed) {
    const ResourceStatic* itemType = Config().FindItemType(key);
    if (!itemType) return;
    CopyItemType(*itemType);
    AddStat(kAmount, amount, minAmount, maxAmount, mayExceed);
    PriceInGems = itemType->PriceInGems;
    AvailableToBuy = itemType->AvailableToBuy;
}

ResourceRuntime::ResourceRuntime(const StashCard& card) {
    type = "Card";
    cardType = Config().FindCardType(card.TypeID);
    if (cardType) CopyCardType(*cardType);
    // Built straight from the record, this stat brings its own bounds and keeps an empty name and
    // statId 0. The three stats added next are numbered 1, 2 and 3 from the map's size.
    namedStats.AppendUnique(kAmount, std::make_shared<Stat>(card.Amount));
    AddStat("ExpCost", cardType ? cardType->ExpCost : 0, 0, INT_MAX, false);
    AddStat("Price", card.Price, 0, INT_MAX, false);
    // Bounded to 0..3 and not allowed to exceed, so a record value of 5 reads as 3.
    AddStat("GiveLevel", card.GiveLevel, 0, 3, false);
}

ResourceRuntime::ResourceRuntime(const ResourceStatic& source) {
    type = source.Type;
    ResourceType = source.ResourceType;
    name = Config().Localised(source.Name);
    description = Config().Localised(source.Description);
    graphicPartName = source.GraphicPartName;
    AvailableToBuy = source.AvailableToBuy;
    PriceInGems = source.PriceInGems;
    Hidden = source.Hidden;
    Useable = source.Usable;
    // Box and dust records replace the empty defaults only when present, so both pointers stay
    // non-null here; EnergyProperties is copied even when null.
    if (source.BoxProperty) BoxProperties = source.BoxProperty;
    if (source.DustProperties) DustProperties = source.DustProperties;
    EnergyProperties = source.EnergyProperty;
    // The maximum comes from EnergyProperties, which must be assigned first. With a RecoveryMax of
    // 100, an amount later set to 120 still reads 120, because this stat may exceed its maximum.
    AddStat(kAmount, 0, 0, EnergyProperties ? EnergyProperties->RecoveryMax : INT_MAX, true);
}

ResourceRuntime::ResourceRuntime(std::shared_ptr<CardType> card, int amount) : cardType(std::move(card)) {
    type = "Card";
    if (cardType) CopyCardType(*cardType);
    AddStat(kAmount, amount, 0, INT_MAX, false);
}

ResourceRuntime::ResourceRuntime(const ResourceStringData& d) {
    const ResourceStatic* itemType = Config().FindItemType(d.Type);
    if (itemType && d.Type != "Card") {
        CopyItemType(*itemType);
    } else if (d.Type == "Card") {
        type = "Card";
        const auto typeId = ParseDecimal(d.CardTypeID);
        cardType = typeId ? Config().FindCardType(*typeId) : nullptr;
        if (cardType) {
            id = cardType->CardTypeId;
            CopyCardType(*cardType);
        }
    } else {
        // Leaves the resource without an "Amount"; a card whose id does not parse or match still
        // gets one below.
        return;
    }
    AddStat(kAmount, ParseDecimal(d.Count).value_or(0), 0, INT_MAX, false);
}

ResourceRuntime::ResourceRuntime(const ResourceData& d) {
    const ResourceStatic* itemType = Config().FindItemType(d.Type);
    // An entry that is not OLD wins even under the key "Card", while an OLD entry wins only under
    // other keys. A key that is neither in the table nor "Card" takes no branch, yet still gets
    // its "Amount".
    const bool typed = itemType && itemType->ResourceType != Kestrune::ResourceType::OLD;
    if (typed || (itemType && d.Type != "Card")) {
        CopyItemType(*itemType);
        Hidden = itemType->Hidden;
        Useable = itemType->Usable;
        PriceInGems = itemType->PriceInGems;
        AvailableToBuy = itemType->AvailableToBuy;
        ResourceType = itemType->ResourceType;
        if (typed) {
            if (itemType->BoxProperty) BoxProperties = itemType->BoxProperty;
            if (itemType->DustProperties) DustProperties = itemType->DustProperties;
            EnergyProperties = itemType->EnergyProperty;
        }
    } else if (d.Type == "Card") {
        if (auto card = Config().FindCardType(d.CardTypeID)) {
            cardType = card;
            id = card->CardTypeId;
            CopyCardType(*card);
            type = d.Type;
        }
    }
    AddStat(kAmount, d.Amount.baseValue, d.Amount.minValue, d.Amount.maxValue, false);
    if (d.EnergyProperty) {
        engine::Log::Write("ENERGYA !!");
        auto amount = AmountStat();
        amount->mayExceed = true;
        // Without energy properties on the item type, the record's own recovery maximum.
        amount->SetMaxValue(EnergyProperties ? EnergyProperties->RecoveryMax : d.EnergyProperty->RecoveryMax);
        // The timer's ID is made from type, so type must be settled by now. Building another
        // energy resource of the same type takes over the registered timer's place and listeners,
        // and the earlier resource's timer is no longer ticked.
        RecoveryTimer = TimerRuntime::Create(d.EnergyProperty->TimeLeft, type + " recovery timer");
    }
}

void ResourceRuntime::CopyItemType(const ResourceStatic& itemType) {
    id = itemType.ItemTypeId;
    name = Config().Localised(itemType.Name);
    graphicPartName = itemType.GraphicPartName;
    type = itemType.Type;
    description = Config().Localised(itemType.Description);
}

void ResourceRuntime::CopyCardType(const CardType& card) {
    name = Config().Localised(card.Name);
    graphicPartName = card.GraphicPartName;
}

std::shared_ptr<Stat> ResourceRuntime::AmountStat() const {
    const auto* found = namedStats.Find(kAmount);
    return found ? *found : nullptr;
}

int ResourceRuntime::Amount() const {
    auto stat = AmountStat();
    return stat ? stat->EffectiveValue() : 0;
}

// Writes the base value, while Amount reads the bounded one: with a maximum of 3 that may not be
// exceeded and no modifiers, SetAmount(5) makes Amount() return 3.
void ResourceRuntime::SetAmount(int value) {
    if (auto stat = AmountStat()) stat->SetBaseValue(value);
}

void ResourceRuntime::AddStat(const std::string& statName, int value, int minValue, int maxValue, bool mayExceed) {
    AddNamedStat(namedStats, "ResourceRuntime " + type, statName, value, minValue, maxValue, mayExceed);
}

}  // namespace Kestrune
