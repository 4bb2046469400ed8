// Squads in a fight and in previews of other players: the battle form from the wire, status effects
// kept in line with the battle log's squad states, chances, and the member and empty-squad operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Reader.h"
#include "engine/resources/Resources.h"
#include "tests/model/armies/ArmyTestSupport.h"

namespace {

using Kestrune::BattleEffect;
using Kestrune::EffectKeyword;
using Kestrune::SquadRuntime;

// Adds a reader for battle records and flat text and number views of a squad's effects and
// members, so that one assertion compares a whole list, its order included.
class SquadTest : public army_test::ArmyTest {
protected:
    // A text that can't be read is reported with EXPECT, which lets a function with a return value
    // go on; the caller then gets a default record instead of dereferencing an empty result.
    static Kestrune::BDataSquad Battle(const std::string& json) {
        auto squad = engine::json::Read<Kestrune::BDataSquad>(json);
        EXPECT_TRUE(squad) << json;
        return squad ? *squad : Kestrune::BDataSquad{};
    }

    // Writes each effect as keyword number, "p" if permanent, "=", value, "/" and duration. A
    // permanent STUN of value 3 with 5 turns left ends in "p=3/5", so a wrong flag, value,
    // duration or order all show up in one comparison.
    static std::vector<std::string> Effects(const SquadRuntime& squad) {
        std::vector<std::string> names;
        for (const auto& e : squad.effects)
            names.push_back(std::to_string(int(e->keyword)) + (e->isPermanent ? "p" : "") + "=" +
                            std::to_string(e->value) + "/" + std::to_string(e->Duration()));
        return names;
    }

    static std::vector<int> MemberIds(const std::vector<std::shared_ptr<Kestrune::CardRuntime>>& members) {
        std::vector<int> ids;
        for (const auto& m : members) ids.push_back(m->Id());
        return ids;
    }
};

// Effects() prints keywords as numbers, so the expected strings are built from the enum and stay
// right if its values are renumbered.
constexpr int STUN = int(EffectKeyword::STUN);
constexpr int HEAL = int(EffectKeyword::HEAL);
constexpr int DIZZY = int(EffectKeyword::DIZZY);

TEST_F(SquadTest, BattleSquadTakesTheServersNumbersMaximaAndCombosById) {
    // The reserve card has the same ID and type as the card in the battle record, so a squad that
    // looked members up in the reserve would pick this object.
    auto reserved = InReserve(Owned(101, 1));
    SquadRuntime squad(Battle(R"({"Abilities":[11,999,11],"Army":"OPPONENT","Attack":50,"Health":30,
        "MaxAttack":40,"MaxHealth":100,"Squad":6,"Position":3,
        "Cards":[{"ID":101,"TypeID":1,"Stats":{"ATTACK":{"type":"ATTACK","baseValue":9,"maxValue":99}}}]})"));

    EXPECT_EQ(squad.Army, Kestrune::BattleArmy::OPPONENT);
    EXPECT_EQ(squad.squadNumber, 6);
    EXPECT_EQ(squad.Position, 3);
    EXPECT_EQ(Effective(squad, "ATTACK"), 40);  // clamped to the server's maximum
    EXPECT_EQ(Effective(squad, "HEALTH"), 30);
    // The record carries no mana cost, and the squad's own stat stays at 0 although it has a
    // member.
    EXPECT_EQ(Base(squad, "MANACOST"), 0);
    EXPECT_EQ(Ids(squad.combos), (std::vector<int>{11, 11}));  // unknown ids skipped, repeats kept
    ASSERT_EQ(squad.squadMembers.size(), 1u);
    EXPECT_NE(squad.squadMembers[0], reserved);  // never the reserve's card
    EXPECT_EQ(CardStat(*squad.squadMembers[0], "ATTACK")->BaseValue(), 9);

    // The squads arrive as 4, 2 and must come out as 2, 4, so index 1 below is squad 4. Its
    // "Army":1 reads as PLAYER, while the record above gave the enum by name: the reader takes
    // both forms.
    Kestrune::Army army(std::vector<Kestrune::BDataSquad>{
        Battle(R"({"Squad":4,"Army":1,"Cards":[{"ID":7,"TypeID":3}]})"), Battle(R"({"Squad":2})")});
    EXPECT_EQ(army.armyId, 0);
    EXPECT_EQ(Numbers(army), (std::vector<int>{2, 4}));
    EXPECT_EQ(army.ArmySquads[1]->Army, Kestrune::BattleArmy::PLAYER);
    EXPECT_TRUE(army.ArmySquads[0]->combos.empty());
    EXPECT_EQ(army.ManaCost(), 6);
}

TEST_F(SquadTest, UpdateEffectsAddsThenRemovesByKeywordAndPermanenceKeepingOldValues) {
    // Only STUN gets sprites, one per permanence. HEAL has none, and its effect must still be
    // added, with a null icon.
    engine::Resources::RegisterSprite("EffectIcons/STUN", {});
    engine::Resources::RegisterSprite("EffectIcons/STUN_PERMANENT", {});
    SquadRuntime squad(Battle(R"({"Squad":1})"));
    std::vector<size_t> sizesSeen;
    int removed = 0;
    // Notes the list's length at each event. Three entries for the four states sent also prove
    // that the dropped duplicate raises no event.
    squad.onKeywordAdded.AddListener([&](const auto&) { sizesSeen.push_back(squad.effects.size()); });
    squad.onKeywordRemoved.AddListener([&](const auto&) { ++removed; });

    // An effect is identified by keyword plus permanence. Both STUN states are therefore kept side
    // by side, while the second HEAL matches the first and is dropped, leaving value 2 and not 9.
    // Permanent effects start with duration 5, the others with 0.
    squad.UpdateEffects({{EffectKeyword::STUN, true, 3}, {EffectKeyword::STUN, false, 1},
                         {EffectKeyword::HEAL, false, 2}, {EffectKeyword::HEAL, false, 9}});
    EXPECT_EQ(Effects(squad), (std::vector<std::string>{std::to_string(STUN) + "p=3/5", std::to_string(STUN) + "=1/0",
                                                         std::to_string(HEAL) + "=2/0"}));
    EXPECT_EQ(sizesSeen, (std::vector<size_t>{1, 2, 3}));  // a view hears after the list changed
    ASSERT_TRUE(squad.effects[0]->icon && squad.effects[1]->icon);
    EXPECT_EQ(squad.effects[0]->icon->path, "EffectIcons/STUN_PERMANENT");
    EXPECT_EQ(squad.effects[1]->icon->path, "EffectIcons/STUN");
    EXPECT_EQ(squad.effects[2]->icon, nullptr);

    // HEAL 7 matches the HEAL already held, so the old value 2 stays. The passing STUN is not in
    // the new list and goes, with one event. The remaining effects keep their old order, not that
    // of the incoming list.
    squad.UpdateEffects({{EffectKeyword::HEAL, false, 7}, {EffectKeyword::STUN, true, 3}});
    EXPECT_EQ(Effects(squad),
              (std::vector<std::string>{std::to_string(STUN) + "p=3/5", std::to_string(HEAL) + "=2/0"}));
    EXPECT_EQ(removed, 1);

    // An empty list clears permanent effects too: the two left are removed, which brings the count
    // from 1 to 3, and nothing is added.
    squad.UpdateEffects({});
    EXPECT_TRUE(squad.effects.empty());
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(sizesSeen.size(), 3u);
}

TEST_F(SquadTest, UpdateEffectsDurationDropsNonPermanentEffectsAtZeroWithoutAnEvent) {
    SquadRuntime squad(Battle(R"({"Squad":1})"));
    int removed = 0;
    squad.onKeywordRemoved.AddListener([&](const auto&) { ++removed; });
    squad.AddEffect(EffectKeyword::STUN, true, 1);
    squad.AddEffect(EffectKeyword::HEAL, false, 1);
    squad.AddEffect(EffectKeyword::HEAL, false, 4);  // already there
    squad.AddEffect(EffectKeyword::DIZZY, false, 0);
    // The repeated HEAL added nothing, so the last effect is DIZZY. It gets one turn here because
    // a new non-permanent effect starts at 0 and would go in the first pass along with HEAL.
    squad.effects.back()->SetDuration(1);

    // HEAL enters this pass at 0 and is dropped. DIZZY goes from 1 to 0 and survives it; only the
    // next pass removes it. The permanent STUN keeps its 5 through both.
    squad.UpdateEffectsDuration();
    EXPECT_EQ(Effects(squad), (std::vector<std::string>{std::to_string(STUN) + "p=1/5", std::to_string(DIZZY) + "=0/0"}));
    squad.UpdateEffectsDuration();
    EXPECT_EQ(Effects(squad), (std::vector<std::string>{std::to_string(STUN) + "p=1/5"}));
    EXPECT_EQ(removed, 0);
}

TEST_F(SquadTest, EmptySquadHasNoEffectHandlersAndStillReportsUpdates) {
    // A squad built from a number alone ignores both AddEffect and UpdateEffects, unlike one built
    // from a battle record.
    SquadRuntime squad(4);
    int updates = 0;
    squad.wasUpdated.AddListener([&] { ++updates; });
    EXPECT_EQ(squad.squadNumber, 4);
    EXPECT_EQ(Base(squad, "ATTACK"), 0);
    squad.AddEffect(EffectKeyword::STUN, false, 1);
    squad.UpdateEffects({{EffectKeyword::HEAL, false, 1}});
    EXPECT_TRUE(squad.effects.empty());

    squad.squadMembers.push_back(InReserve(Owned(3, 2, 8, 9)));  // as the editor fills a slot
    // Adding to squadMembers changes no stat by itself; this call recomputes them from the members
    // and then reports once. The count of 1 also shows that the ignored effect calls above raised
    // no update.
    squad.UpdateSquadInfo();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Base(squad, "ATTACK"), 8);
    EXPECT_EQ(Base(squad, "MANACOST"), 4);
}

TEST_F(SquadTest, UpdateChancesSetsTheSpeedOfMembersThatHaveAChance) {
    SquadRuntime squad(Squad(1, {Owned(1, 1), Owned(2, 2), Owned(3, 3)}));
    auto speeds = [&] {
        std::vector<int> v;
        for (const auto& m : squad.squadMembers) v.push_back(CardStat(*m, "SPEED")->BaseValue());
        return v;
    };
    // Chances are matched to members by index and stored as the base of SPEED. With two values the
    // third member keeps its 5; with four values the last one has no member and is ignored.
    squad.UpdateChances({7, 8});
    EXPECT_EQ(speeds(), (std::vector<int>{7, 8, 5}));
    squad.UpdateChances({1, 2, 3, 4});
    EXPECT_EQ(speeds(), (std::vector<int>{1, 2, 3}));
}

TEST_F(SquadTest, ChangeMemberPositionSwapsOrMovesToTheEnd) {
    struct Case {
        int from, to;
        std::vector<int> order;
    };
    // The first case tells a swap from a shift: moving 0 to 2 in 1, 2, 3 gives 3, 2, 1, where a
    // shift would give 2, 3, 1. That second order appears only when the target index is past the
    // end.
    const std::vector<Case> cases = {
        {0, 2, {3, 2, 1}},
        {0, 5, {2, 3, 1}},  // nothing at 5: to the end
        {7, 0, {1, 2, 3}},  // nothing to move
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // The call reorders the squad itself, so each case needs a fresh one. Both the returned
        // list and the squad's own are checked, as they must agree.
        SquadRuntime squad(Squad(1, {Owned(1, 1), Owned(2, 2), Owned(3, 3)}));
        EXPECT_EQ(MemberIds(squad.ChangeMemberPosition(c.from, c.to)), c.order);
        EXPECT_EQ(MemberIds(squad.squadMembers), c.order);
    }
}

}  // namespace
