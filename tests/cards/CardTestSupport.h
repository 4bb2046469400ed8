/*
 * Gives the card tests ready-made input and a flat form of the result. Need, Tier, Type and Owned
 * build records that nest into each other: needed resources go into a tier, tiers into a card
 * type, and an owned card names its type by ID. Once a test has turned such records into a
 * CardRuntime, View and StatNames read its stats back as plain values that can be compared and
 * printed. The fixture gives access to the one shared player and its configuration.
 */
#pragma once
// The card suites' fixture: an application on a manual clock with its own data folder, and small
// builders for card types, tiers and owned-card records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/cards/CardRuntime.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "tests/support/GameTest.h"

namespace cards_test {

class CardTest : public engine::testing::GameTest<> {
protected:
    // The configuration is a static of Player and is dereferenced unchecked, so it must be set
    // before a test calls this.
    Kestrune::GameConfiguration& Config() { return *Kestrune::Player::_gameConfiguration; }
    Kestrune::Player& ThePlayer() { return Kestrune::Player::Instance(); }
};

inline Kestrune::ResourceData Need(std::string type, int amount) {
    Kestrune::ResourceData need;
    need.Type = std::move(type);
    need.Amount.baseValue = amount;
    return need;
}

inline Kestrune::Evolution Tier(int tier, int maxLevel, std::vector<Kestrune::ResourceData> needed = {}) {
    Kestrune::Evolution e;
    e.Tier = tier;
    e.MaxLevel = maxLevel;
    e.ResourcesNeeded = std::move(needed);
    return e;
}

// A card type with English texts; tiers only when given.
inline std::shared_ptr<Kestrune::CardType> Type(int id, std::vector<Kestrune::Evolution> tiers = {}) {
    auto type = std::make_shared<Kestrune::CardType>();
    type->CardTypeId = id;
    type->Name = {{"EN", "Card " + std::to_string(id)}};
    type->Description = {{"EN", "About " + std::to_string(id)}};
    type->Health = 500;
    type->Attack = 100;
    type->Speed = 12;
    type->Rarity = 5;
    type->FatigueCost = 3;
    type->GraphicPartName = "card_" + std::to_string(id);
    // With no tiers given, Evolutions keeps its default instead of being assigned an empty list,
    // so a test can cover a type that came without them.
    if (!tiers.empty()) type->Evolutions = std::move(tiers);
    return type;
}

inline IncomingStat Incoming(std::string type, int base, int min, int max) {
    IncomingStat s;
    s.type = std::move(type);
    s.baseValue = base;
    s.minValue = min;
    s.maxValue = max;
    return s;
}

// An owned card with the five stats every owned card carries.
inline Kestrune::UniqueCardData Owned(int id, int typeId, int evolution = 1) {
    Kestrune::UniqueCardData c;
    c.ID = id;
    c.TypeID = typeId;
    c.Evolution = evolution;
    c.Path = 2;
    c.Price = 40;
    // Stats are keyed by their type name. LEVEL runs from 1 to 10, while the others start at 0.
    for (auto s : {Incoming("HEALTH", 640, 0, 1000000), Incoming("ATTACK", 120, 0, 1000000),
                   Incoming("EXPERIENCE", 30, 0, 1000000), Incoming("LEVEL", 4, 1, 10), Incoming("SPEED", 14, 0, 100)})
        c.Stats.AppendUnique(s.type, s);
    return c;
}

struct StatView {
    int base, min, max, effective, statId;
    friend bool operator==(const StatView&, const StatView&) = default;
};
inline std::ostream& operator<<(std::ostream& out, const StatView& v) {
    return out << "{base " << v.base << ", " << v.min << ".." << v.max << ", effective " << v.effective << ", id "
               << v.statId << "}";
}
inline StatView View(const Kestrune::CardRuntime& card, const std::string& name) {
    const auto* stat = card.namedStats.Find(name);
    // A missing stat yields -999 in every field, which none of the builders here produce, so a
    // comparison fails with a readable value instead of dereferencing null.
    if (!stat) return {-999, -999, -999, -999, -999};
    const auto& s = **stat;
    return {s.BaseValue(), s.MinValue(), s.MaxValue(), s.EffectiveValue(), s.statId};
}
inline std::vector<std::string> StatNames(const Kestrune::CardRuntime& card) {
    // Names are listed in the container's own iteration order, so a test can check order as well
    // as presence.
    std::vector<std::string> names;
    for (const auto& [name, stat] : card.namedStats) names.push_back(name);
    return names;
}

}  // namespace cards_test
