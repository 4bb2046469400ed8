// The three ways a card is built: its stats, their order, bounds and sharing.
#include "model/cards/CardRuntime.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Reader.h"
#include "model/armies/Army.h"
#include "model/armies/SquadRuntime.h"
#include "tests/cards/CardTestSupport.h"

namespace {

using Kestrune::CardRuntime;
using namespace cards_test;

using CardRuntimeTest = CardTest;

TEST_F(CardRuntimeTest, FromTypeAndTierAddsStatsInOrderWithTheirBounds) {
    // The second argument of Tier is its level cap, so tier 2 gives LEVEL a maximum of 20. Three
    // tiers give Evolution a maximum of 3.
    CardRuntime card(Type(7, {Tier(1, 10), Tier(2, 20), Tier(3, 30)}), 2);
    EXPECT_EQ(StatNames(card),
              (std::vector<std::string>{"HEALTH", "ATTACK", "EXPERIENCE", "LEVEL", "PATH", "Rarity", "Evolution", "SPEED"}));
    // A StatView reads base, minimum, maximum, effective value and order number. For a card built
    // from its type, the order number equals the stat's place in the list above.
    EXPECT_EQ(View(card, "HEALTH"), (StatView{500, 0, 1000000, 500, 0}));
    EXPECT_EQ(View(card, "ATTACK"), (StatView{100, 0, 1000000, 100, 1}));
    EXPECT_EQ(View(card, "EXPERIENCE"), (StatView{0, 0, 1000000, 0, 2}));
    EXPECT_EQ(View(card, "LEVEL"), (StatView{1, 1, 20, 1, 3}));
    EXPECT_EQ(View(card, "PATH"), (StatView{1, 0, 3, 1, 4}));
    EXPECT_EQ(View(card, "Rarity"), (StatView{5, 1, 6, 5, 5}));
    EXPECT_EQ(View(card, "Evolution"), (StatView{2, 1, 3, 2, 6}));
    EXPECT_EQ(View(card, "SPEED"), (StatView{12, 0, 100, 12, 7}));
    EXPECT_EQ(card.ManaCost(), 3);
    EXPECT_EQ(card.Id(), 0);
    EXPECT_EQ(card.Evolution()->MaxLevel, 20);
    // Without mayExceed the level can't be pushed past the tier's cap.
    EXPECT_FALSE(card.namedStats.Find("LEVEL")->get()->mayExceed);
}

// Tier cap and evolution cap fall back to 1 where the type has no matching tier.
TEST_F(CardRuntimeTest, FromTypeAndTierLevelAndEvolutionCaps) {
    struct Case {
        const char* what;
        std::vector<Kestrune::Evolution> tiers;
        int tier;
        StatView level, evolution;
    };
    // The base keeps the requested tier and only the effective value is clamped. Tier 5 of a
    // two-tier type has base 5, maximum 2 and effective 2, yet LEVEL is capped at 1 and not 20,
    // because its cap is looked up with the requested 5.
    const Case cases[] = {
        {"no tiers", {}, 3, {1, 1, 1, 1, 3}, {3, 1, 1, 1, 6}},
        {"tier not listed", {Tier(1, 10), Tier(2, 20)}, 5, {1, 1, 1, 1, 3}, {5, 1, 2, 2, 6}},
        {"first tier", {Tier(1, 10), Tier(2, 20)}, 1, {1, 1, 10, 1, 3}, {1, 1, 2, 1, 6}},
    };
    for (const auto& c : cases) {
        CardRuntime card(Type(7, c.tiers), c.tier);
        EXPECT_EQ(View(card, "LEVEL"), c.level) << c.what;
        EXPECT_EQ(View(card, "Evolution"), c.evolution) << c.what;
        // Compared with the effective value, not the base: in the first case the card asks for
        // tier 3 but reports 1.
        EXPECT_EQ(card.EvolutionTier(), c.evolution.effective) << c.what;
        EXPECT_EQ(card.EvolutionMaxTier(), c.evolution.max) << c.what;
    }
}

// Owned cards arrive as JSON in every player state; the wire names must match.
TEST_F(CardRuntimeTest, FromOwnedCardKeepsServerStatsThenAddsItsOwn) {
    // The record carries only a TypeID, so the type must be in the configuration before the card
    // is built.
    Config().cardTypes.push_back(Type(7, {Tier(1, 10), Tier(2, 20), Tier(3, 30)}));
    auto wire = engine::json::Read<Kestrune::UniqueCardData>(R"({"Evolution":2,"ID":55,"Locked":true,"OnMission":false,
        "Path":3,"Position":1,"Price":250,"Rarity":2,"TypeID":7,"Stats":{
        "LEVEL":{"baseValue":4,"effectiveValue":4,"maxValue":20,"minValue":1,"type":"LEVEL"},
        "SPEED":{"baseValue":14,"effectiveValue":14,"maxValue":100,"minValue":0,"type":"SPEED"},
        "hp":{"baseValue":700,"effectiveValue":700,"maxValue":1000000,"minValue":0,"type":"HEALTH"}}})");
    ASSERT_TRUE(wire);
    CardRuntime card(*wire);
    // Server stats come first, in wire order, and then the card adds PATH, Rarity, Evolution and
    // Price.
    EXPECT_EQ(StatNames(card), (std::vector<std::string>{"LEVEL", "SPEED", "HEALTH", "PATH", "Rarity", "Evolution", "Price"}));
    EXPECT_EQ(View(card, "LEVEL"), (StatView{4, 1, 20, 4, 0}));
    EXPECT_EQ(View(card, "HEALTH"), (StatView{700, 0, 1000000, 700, 0}));  // under its own name, not the key
    // Server stats have order number 0, and each stat the card adds takes the count of those
    // already present: three came from the server, so PATH gets 3 and Price ends at 6.
    EXPECT_EQ(View(card, "PATH"), (StatView{3, 0, 3, 3, 3}));
    EXPECT_EQ(View(card, "Rarity"), (StatView{5, 1, 6, 5, 4}));  // the type's, not the record's
    EXPECT_EQ(View(card, "Evolution"), (StatView{2, 1, 3, 2, 5}));
    EXPECT_EQ(View(card, "Price"), (StatView{250, 0, 1000000, 250, 6}));
    EXPECT_EQ(card.Id(), 55);
    EXPECT_TRUE(card.Locked);
    EXPECT_EQ(card.ManaCost(), 3);
    EXPECT_EQ(card.CardTypeId(), 7);
    EXPECT_EQ(card.Name(), "Card 7");
}

// A repeated server stat, or one named like a stat the card adds, leaves one stat with the later values.
TEST_F(CardRuntimeTest, FromOwnedCardRepeatedStatNamesKeepOneStat) {
    Config().cardTypes.push_back(Type(7, {Tier(1, 10), Tier(2, 20)}));
    auto wire = Owned(55, 7, 2);
    // The key "x" differs from the LEVEL entry that Owned already made, so both reach the card.
    // They are merged by stat name: LEVEL keeps its fourth place and takes the later values.
    wire.Stats.AppendUnique("x", Incoming("LEVEL", 9, 2, 15));
    // Rarity and Price arrive before the card adds its own. The card then overwrites value and
    // bounds in place, Price going from 7 with a maximum of 8 to 40 with 1000000, so both stay
    // ahead of PATH and keep order number 0.
    wire.Stats.AppendUnique("Rarity", Incoming("Rarity", 1, 0, 9));
    wire.Stats.AppendUnique("Price", Incoming("Price", 7, 0, 8));
    CardRuntime card(wire);
    EXPECT_EQ(StatNames(card), (std::vector<std::string>{"HEALTH", "ATTACK", "EXPERIENCE", "LEVEL", "SPEED", "Rarity",
                                                         "Price", "PATH", "Evolution"}));
    EXPECT_EQ(View(card, "LEVEL"), (StatView{9, 2, 15, 9, 0}));
    EXPECT_EQ(View(card, "Rarity"), (StatView{5, 1, 6, 5, 0}));
    EXPECT_EQ(View(card, "Price"), (StatView{40, 0, 1000000, 40, 0}));
}

// Taken once, from the armies the player holds when the card is built.
TEST_F(CardRuntimeTest, InArmyWhenASquadOfThePlayersArmiesHoldsTheCard) {
    Config().cardTypes.push_back(Type(7));
    auto army = std::make_shared<Kestrune::Army>(Kestrune::ArmyData{});
    army->ArmySquads.push_back(std::make_shared<Kestrune::SquadRuntime>(0));
    army->ArmySquads.push_back(std::make_shared<Kestrune::SquadRuntime>(1));
    // A separate object with the same ID as the card tested below, so the match has to go by ID
    // and not by pointer. Card 56 has the same type and is not in the army, which rules out a
    // match by type.
    army->ArmySquads[1]->squadMembers.push_back(std::make_shared<CardRuntime>(Owned(55, 7)));
    ThePlayer().Armies.push_back(army);
    // Has to be built after the army is added and before the armies are cleared, as the answer is
    // fixed at construction.
    CardRuntime member(Owned(55, 7));
    EXPECT_TRUE(member.InArmy());
    EXPECT_FALSE(CardRuntime(Owned(56, 7)).InArmy());
    ThePlayer().Armies.clear();
    EXPECT_TRUE(member.InArmy());
}

TEST_F(CardRuntimeTest, FromOwnedCardOfUnknownTypeBuildsWithoutType) {
    // Type 404 is not in the configuration, so whatever depends on the type reads as empty, 0 or
    // null.
    CardRuntime card(Owned(55, 404, 3));
    EXPECT_EQ(card.CardType(), nullptr);
    EXPECT_EQ(card.CardTypeId(), 0);
    EXPECT_EQ(card.ManaCost(), 0);
    EXPECT_EQ(card.Name(), "");
    EXPECT_EQ(card.GraphicPartName(), "");
    EXPECT_EQ(View(card, "Rarity").base, 0);  // outside 1..6: the reserve does not list it
    // The record's tier 3 stays as the base, but with no tiers the maximum is 1 and so is the
    // effective value. Order number 7 follows from five server stats, PATH and Rarity.
    EXPECT_EQ(View(card, "Evolution"), (StatView{3, 1, 1, 1, 7}));
    EXPECT_EQ(card.Evolution(), nullptr);
    EXPECT_EQ(card.source, nullptr);
    EXPECT_TRUE(card.GetCombos().empty());
    EXPECT_FALSE(card.isReadyToEvolve());
}

TEST_F(CardRuntimeTest, FromStashResourceSharesItsStats) {
    // There is no tier 1 here, so the stash card has to start at the first tier listed, which is
    // 2. The Evolution maximum is 3, the highest tier number and not the count of tiers.
    Config().cardTypes.push_back(Type(7, {Tier(2, 20), Tier(3, 30)}));
    StashCard stash;
    stash.TypeID = 7;
    stash.Amount = Incoming("Amount", 3, 0, 100);
    stash.Price = 90;
    stash.GiveLevel = 2;
    auto resource = std::make_shared<Kestrune::ResourceRuntime>(stash);
    CardRuntime card(*resource);
    EXPECT_EQ(StatNames(card), (std::vector<std::string>{"HEALTH", "ATTACK", "EXPERIENCE", "LEVEL", "PATH", "Rarity",
                                                         "Evolution", "SPEED", "Amount", "ExpCost", "Price", "GiveLevel"}));
    // LEVEL gets the general maximum of 1000000 here, not the 20 of its tier as a card built from
    // type and tier would.
    EXPECT_EQ(View(card, "LEVEL"), (StatView{1, 1, 1000000, 1, 3}));
    EXPECT_EQ(View(card, "Evolution"), (StatView{2, 1, 3, 2, 6}));  // the first tier's number
    EXPECT_EQ(View(card, "Price").base, 90);
    // Compares pointers: the card holds the resource's own Amount stat. That is why the later
    // SetAmount on the resource shows in the card with no refresh; a copy would still read 3.
    EXPECT_EQ(*card.namedStats.Find("Amount"), resource->AmountStat());
    resource->SetAmount(8);
    EXPECT_EQ(View(card, "Amount").effective, 8);
}

TEST_F(CardRuntimeTest, StashCardWhoseTypeIsMissingBuildsWithoutCrash) {
    StashCard stash;
    stash.TypeID = 404;
    stash.Amount = Incoming("Amount", 2, 0, 100);
    Kestrune::ResourceRuntime resource(stash);
    CardRuntime card(resource);
    EXPECT_EQ(card.CardType(), nullptr);
    EXPECT_EQ(card.Name(), "");
    EXPECT_EQ(card.Description(), "");
    EXPECT_EQ(card.AbilityName(), "");
    EXPECT_EQ(card.ManaCost(), 0);
    // With no type there is no first tier to take, so the tier falls back to 1.
    EXPECT_EQ(View(card, "Evolution"), (StatView{1, 1, 1, 1, 6}));
    // The amount comes from the stash record and not from the type, so it survives the missing
    // type.
    EXPECT_EQ(View(card, "Amount").effective, 2);
    EXPECT_TRUE(card.ResourcesForDisenchant().empty());
    EXPECT_FALSE(card.isReadyToEvolve());
}

// The gem-purchasable resource: the first CARD item type naming this card type.
TEST_F(CardRuntimeTest, SourceIsTheFirstCardItemTypeOfTheType) {
    auto item = [](std::string key, Kestrune::ResourceType kind, int cardTypeId) {
        Kestrune::ResourceStatic s;
        s.Type = std::move(key);
        s.ResourceType = kind;
        s.CardTypeID = cardTypeId;
        return s;
    };
    // The first two entries each fail one condition: "Shard 7" names the type but is no CARD, and
    // "Card 8" is a CARD of another type. Of the two that fit, "Card 7" wins by coming first.
    Config().resouceTypes = {item("Shard 7", Kestrune::ResourceType::SHARD, 7), item("Card 8", Kestrune::ResourceType::CARD, 8),
                             item("Card 7", Kestrune::ResourceType::CARD, 7), item("Card 7b", Kestrune::ResourceType::CARD, 7)};
    Config().cardTypes.push_back(Type(7));
    Config().cardTypes.push_back(Type(9));
    // Covers both a card built from its type and an owned one, since each constructor has to set
    // the source.
    for (const auto& card : {std::make_shared<CardRuntime>(Type(7), 1), std::make_shared<CardRuntime>(Owned(1, 7))}) {
        ASSERT_NE(card->source, nullptr);
        EXPECT_EQ(card->source->type, "Card 7");
        const auto amount = card->source->AmountStat();
        EXPECT_EQ(amount->BaseValue(), 1);
        EXPECT_EQ(amount->MaxValue(), INT_MAX);
        EXPECT_TRUE(amount->mayExceed);
    }
    EXPECT_EQ(CardRuntime(Type(9), 1).source, nullptr);
}

// Derived values read 1 only when their stat is missing, not when it is 0.
TEST_F(CardRuntimeTest, TierAndSpeedReadOneOnlyWithoutTheirStat) {
    Config().cardTypes.push_back(Type(7));
    auto wire = Owned(1, 7);
    // Removed from the record before the card is built, because the card doesn't add a SPEED of
    // its own to the server's stats.
    wire.Stats.Erase("SPEED");
    CardRuntime withoutSpeed(wire);
    EXPECT_EQ(withoutSpeed.Speed(), 1);

    CardRuntime card(Type(7), 1);
    // SPEED has a minimum of 0, so 0 is a real value and must not be taken for a missing stat.
    card.namedStats.Find("SPEED")->get()->SetBaseValue(0);
    EXPECT_EQ(card.Speed(), 0);
    // Both readers look the stat up at each call, so erasing it from a finished card is enough to
    // bring out the fallback.
    card.namedStats.Erase("Evolution");
    EXPECT_EQ(card.EvolutionTier(), 1);
    EXPECT_EQ(card.EvolutionMaxTier(), 1);
}

}  // namespace
