// What a card reads from its type, the configuration and the player at each read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/cards/CardRuntime.h"
#include "tests/cards/CardTestSupport.h"

namespace {

using Kestrune::CardRuntime;
using namespace cards_test;

using CardDerivedValuesTest = CardTest;

Kestrune::CardAbility Ability(Kestrune::LocalizedText name, Kestrune::LocalizedText description) {
    Kestrune::CardAbility a;
    a.Name = std::move(name);
    a.Description = std::move(description);
    return a;
}

// Texts follow the current language at each read; a language without an entry reads "".
TEST_F(CardDerivedValuesTest, TextWithoutCurrentLanguageReadsEmpty) {
    // Each field has a different gap: the description lacks RU, the ability's description lacks
    // EN, and nothing has FR. An empty result therefore has to come from the lookup of that one
    // text, with no fallback to another language.
    auto type = Type(7, {Tier(1, 10), Tier(2, 20)});
    type->Name = {{"EN", "Ragna"}, {"RU", "Рагна"}};
    type->Description = {{"EN", "A hero."}};
    (*type->Evolutions)[0].Ability = Ability({{"EN", "Might"}, {"RU", "Мощь"}}, {{"RU", "Бьёт."}});
    // Built once, before the loop changes the language, so a card that stored its texts at
    // construction would fail from the second case on.
    CardRuntime card(type, 1);
    struct Case {
        const char* language;
        const char* name;
        const char* description;
        const char* abilityName;
        const char* abilityDescription;
    };
    const Case cases[] = {
        {"EN", "Ragna", "A hero.", "Might", ""},
        {"RU", "Рагна", "", "Мощь", "Бьёт."},
        {"FR", "", "", "", ""},
    };
    for (const auto& c : cases) {
        Config().Localisation = c.language;
        EXPECT_EQ(card.Name(), c.name) << c.language;
        EXPECT_EQ(card.Description(), c.description) << c.language;
        EXPECT_EQ(card.AbilityName(), c.abilityName) << c.language;
        EXPECT_EQ(card.AbilityDescription(), c.abilityDescription) << c.language;
    }
}

TEST_F(CardDerivedValuesTest, TierRecordAbilityAndDisenchantFollowTheEvolutionStat) {
    auto type = Type(7, {Tier(1, 10), Tier(2, 20)});
    (*type->Evolutions)[1].Ability = Ability({{"EN", "Fury"}}, {{"EN", "Strikes twice."}});
    (*type->Evolutions)[1].ResourcesForDisenchant = std::vector{Need("Dust", 30)};
    // The ability and the disenchant list exist only on the tier 2 record, so the reads below
    // reveal which tier record the card is using.
    CardRuntime card(type, 1);
    EXPECT_EQ(card.Evolution()->Tier, 1);
    EXPECT_EQ(card.AbilityName(), "");  // tier 1 has no ability
    EXPECT_TRUE(card.ResourcesForDisenchant().empty());

    // The modifier lifts the effective value from 1 to 2 while the base stays 1, so the tier
    // record is chosen by the effective value.
    card.namedStats.Find("Evolution")->get()->AddModifier(Kestrune::Modifier(1, 0));
    EXPECT_EQ(card.Evolution()->Tier, 2);
    EXPECT_EQ(card.AbilityName(), "Fury");
    EXPECT_EQ(card.AbilityDescription(), "Strikes twice.");
    ASSERT_EQ(card.ResourcesForDisenchant().size(), 1u);
    EXPECT_EQ(card.ResourcesForDisenchant()[0].Type, "Dust");

    // The maximum has to go up first. With two tiers it is 2, so base 2 plus the modifier's 1
    // would be held at 2 and still find a tier; raised to 3, the sum reaches a tier that doesn't
    // exist.
    card.namedStats.Find("Evolution")->get()->SetMaxValue(3);
    card.namedStats.Find("Evolution")->get()->SetBaseValue(2);  // effective 3: no such tier
    EXPECT_EQ(card.Evolution(), nullptr);
    EXPECT_EQ(card.AbilityName(), "");
    EXPECT_TRUE(card.ResourcesForDisenchant().empty());
}

TEST_F(CardDerivedValuesTest, ReadyToEvolveComparesTheNextTiersNeedsWithHeldResources) {
    // Stores an amount under a key in the player's resources. A need is matched by that key, so
    // the resource itself can do without a card type.
    auto held = [&](const std::string& key, int amount) {
        auto r = std::make_shared<Kestrune::ResourceRuntime>(std::shared_ptr<Kestrune::CardType>(), amount);
        ThePlayer().namedResources.Set(key, r);
    };
    held("Shard 7", 5);
    held("Money", 100);
    struct Case {
        const char* what;
        std::vector<Kestrune::Evolution> tiers;
        int tier;
        bool ready;
    };
    // The needs are those of tier + 1, looked up by number and not by position: with tiers 1 and
    // 3, a tier 1 card has no next tier although another record follows. An empty list of needs
    // counts as met, but a missing next tier does not. Each need has to be covered, so 100 Money
    // against 101 blocks the card even with enough shards.
    const Case cases[] = {
        {"enough of each", {Tier(1, 10), Tier(2, 20, {Need("Shard 7", 5), Need("Money", 100)})}, 1, true},
        {"one short", {Tier(1, 10), Tier(2, 20, {Need("Shard 7", 5), Need("Money", 101)})}, 1, false},
        {"resource not held", {Tier(1, 10), Tier(2, 20, {Need("Gems", 1)})}, 1, false},
        {"next tier needs nothing", {Tier(1, 10), Tier(2, 20)}, 1, true},
        {"at the last tier", {Tier(1, 10), Tier(2, 20)}, 2, false},
        {"next tier missing", {Tier(1, 10), Tier(3, 30)}, 1, false},
        {"no tiers", {}, 1, false},
    };
    // A new card is built for each case, because both its tiers and its starting tier differ.
    for (const auto& c : cases) EXPECT_EQ(CardRuntime(Type(7, c.tiers), c.tier).isReadyToEvolve(), c.ready) << c.what;
}

TEST_F(CardDerivedValuesTest, CombosAreThoseListingTheTypeInConfigurationOrder) {
    auto combo = [](int id, std::vector<int> members) {
        auto c = std::make_shared<Kestrune::TeamAbility>();
        c->Id = id;
        c->CardTypes = std::move(members);
        return c;
    };
    // Listing the type is enough: combo 1 also needs type 3, which is nowhere around, and is still
    // returned. Combo 4 lists no types and so never matches.
    Config().combos = {combo(1, {3, 7}), combo(2, {4}), combo(3, {7}), combo(4, {})};
    std::vector<int> ids;
    for (const auto& c : CardRuntime(Type(7), 1).GetCombos()) ids.push_back(c->Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));
}

}  // namespace
