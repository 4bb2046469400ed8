// Team combos: completeness for a squad's card types and member lookups in the configuration.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/json/Reader.h"
#include "model/cards/CardRuntime.h"
#include "records/StaticDataRecords.h"
#include "tests/cards/CardTestSupport.h"

namespace {

using Kestrune::TeamAbility;
using namespace cards_test;

using TeamAbilityTest = CardTest;

// Sets only the member types; the other fields keep their defaults, which the membership tests
// don't read.
TeamAbility Combo(std::vector<int> members) {
    TeamAbility combo;
    combo.CardTypes = std::move(members);
    return combo;
}

TEST(TeamAbility, IsFullCompleteWhenEveryMemberTypeIsPresent) {
    struct Case {
        std::vector<int> members, squad;
        bool complete;
    };
    // Only presence counts. Order and extra cards in the squad don't matter, and a type listed
    // twice is covered by a single card, as with 3, 3 against 3. A combo without members is
    // complete even for an empty squad.
    const Case cases[] = {
        {{3, 7}, {7, 3, 3}, true},
        {{3, 7}, {3}, false},
        {{3, 3}, {3}, true},
        {{}, {}, true},
        {{3}, {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Combo(c.members).IsFullComplete(c.squad), c.complete) << ::testing::PrintToString(c.squad);
}

TEST_F(TeamAbilityTest, ListOfMembersHasOneEntryPerIdNullForUnknown) {
    Config().cardTypes = {Type(3), Type(7)};
    // Unknown ID 99 leaves a null in its place, so each index still lines up with CardTypes, and
    // callers have to check every entry. The found entries are the configuration's own objects,
    // not copies.
    auto members = Combo({3, 99, 7}).GetListOfMembers();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0], Config().cardTypes[0]);
    EXPECT_EQ(members[1], nullptr);
    EXPECT_EQ(members[2], Config().cardTypes[1]);
}

TEST_F(TeamAbilityTest, MemberByTypeIdIsATierOneCardOrNullForAnUnknownType) {
    Config().cardTypes = {Type(3, {Tier(1, 10), Tier(2, 20)})};
    auto member = Combo({3, 99}).GetMemberByTypeId(3);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->CardTypeId(), 3);
    EXPECT_EQ(member->EvolutionTier(), 1);
    // The cap of 10 belongs to tier 1, which confirms that the tier's record was used and not just
    // its number.
    EXPECT_EQ(member->namedStats.Find("LEVEL")->get()->MaxValue(), 10);
    // The combo does list 99, so the null comes from the type being absent from the configuration.
    EXPECT_EQ(Combo({3, 99}).GetMemberByTypeId(99), nullptr);
}

// The combo record as "MakeTeams.do" sends it: its own Chance, the base's fields, the type by name.
TEST(TeamAbility, ReadsFromTheStaticDataWire) {
    // Type and Value occur twice, once on the combo and once inside AbilityEffect. The names of
    // the two types differ, TRIGGER and INCREASE_ATTACK, so reading one level into the other would
    // show.
    auto body = engine::json::Read<Kestrune::TeamAbillitiesStatic>(R"({"_teamAbilities":[{"Value":10,
        "IsValueAbsolute":true,"Id":4,"Name":{"EN":"Storm"},"Description":{"EN":"More attack."},
        "AbilityEffect":{"Type":"INCREASE_ATTACK","Value":10,"_isPermanent":true,"_isAbsolute":false},
        "CardTypes":[101,103],"Chance":35,"GraphicPartName":"combo_storm","Type":"TRIGGER"}]})");
    // Stops the test here if reading failed, since the lines below dereference the result.
    ASSERT_TRUE(body);
    ASSERT_EQ(body->_teamAbilities.size(), 1u);
    const TeamAbility& combo = *body->_teamAbilities[0];
    EXPECT_EQ(combo.Id, 4);
    EXPECT_EQ(combo.Value, 10);
    EXPECT_TRUE(combo.IsValueAbsolute);
    EXPECT_EQ(combo.Chance, 35);
    EXPECT_EQ(combo.CardTypes, (std::vector<int>{101, 103}));
    EXPECT_EQ(combo.Type, TeamAbility::TRIGGER);
    EXPECT_EQ(combo.AbilityEffect.Type, Kestrune::EffectKeyword::INCREASE_ATTACK);
}

}  // namespace
