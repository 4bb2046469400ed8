// The simulation's effect behaviours (amounts, signs, durations, reflection by a magic trap) and
// target selectors (who is picked, and which one wins a tie).
#include <gtest/gtest.h>

#include <set>

#include "tests/legacy/sim/SimTestSupport.h"

namespace {

using Battle::TargetKind;
using Kestrune::BattleArmy;
using Kestrune::EffectKeyword;

// Builds squads with chosen figures, runs one behaviour on them and compares their stats or
// effects before and after.
class EffectsTest : public sim_test::SimTest {};

TEST_F(EffectsTest, ModifierAmountsTruncateTowardZeroAndFollowPermanence) {
    struct Case {
        int value;
        bool absolute, permanent;
        int basis;
        bool positive;
        int expected, duration;
    };
    // 20 percent of 55 is 11, and the sign follows the last argument. Minus 7 percent of 10 is
    // -0.7 and must give 0, where rounding down would give -1. An absolute 5 ignores its basis of
    // 999. Half of 2000000000 checks for overflow, as 50 times that basis does not fit in 32 bits.
    // Permanent effects have duration 0, the others 1.
    const Case cases[] = {
        {20, false, true, 55, true, 11, 0},   {20, false, false, 55, false, -11, 1}, {-7, false, true, 10, true, 0, 0},
        {5, true, true, 999, true, 5, 0},     {5, true, false, 1, false, -5, 1},     {50, false, true, 2000000000, true, 1000000000, 0},
    };
    for (const Case& c : cases) {
        auto effect = Effect(c.value, c.permanent, c.absolute);
        const auto m = Battle::EffectType::ModifierCalculator(c.basis, *effect, c.positive);
        EXPECT_EQ(m.value, c.expected) << c.value << " of " << c.basis;
        EXPECT_EQ(m.duration, c.duration) << c.value << " of " << c.basis;
    }
}

TEST_F(EffectsTest, StatBehavioursChangeTheTargetOrAReflectingTargetsCaster) {
    struct Case {
        EffectKeyword behaviour;
        const char* stat;  // nullptr: the chance
        int change;        // of 20 % on a basis of 55 (attack), 200 (health) or 40 (chance)
        bool reflected;
    };
    const Case cases[] = {
        {EffectKeyword::INCREASE_ATTACK, "ATTACK", 11, false}, {EffectKeyword::DECREASE_ATTACK, "ATTACK", -11, true},
        {EffectKeyword::INCREASE_HEALTH, "HEALTH", 40, false}, {EffectKeyword::DECREASE_HEALTH, "HEALTH", -40, true},
        {EffectKeyword::INCREASE_CHANCE, nullptr, 8, false},   {EffectKeyword::DECREASE_CHANCE, nullptr, -8, true},
    };
    // A null name stands for the chance, which is not found by name like the other stats.
    auto statOf = [](IBattleSquad* s, const char* name) { return name ? Stat(s, name) : Chance(s); };
    for (const Case& c : cases)
        for (bool trapped : {false, true}) {
            // New squads for each combination, so no change adds to an earlier one. The caster's
            // figures differ from the target's on purpose: a reflected attack loss is still 11,
            // which is 20 percent of the target's 55, and not the 14 that the caster's own 70
            // would give.
            IBattleSquad* caster = View(BattleArmy::PLAYER, 1, 70, 300, 30);
            IBattleSquad* target = View(BattleArmy::OPPONENT, 1, 55, 200, 40);
            // Room above the maxima, so increases show.
            Stat(target, "ATTACK")->SetMaxValue(1000);
            Stat(target, "HEALTH")->SetMaxValue(1000);
            if (trapped) Trap(target);
            // Measured after the maxima are raised and the trap is set, so the differences come
            // from the behaviour alone.
            const int casterBefore = statOf(caster, c.stat)->EffectiveValue();
            const int targetBefore = statOf(target, c.stat)->EffectiveValue();
            auto effect = Effect(20);
            auto* behaviour = Battle::AddBehaviour(engine::GameObject::Create("b"), c.behaviour);
            behaviour->MakeEffect(caster, *effect, {target});
            // The trap turns back decreases only; an increase stays with the target even when it
            // is trapped.
            const bool toCaster = trapped && c.reflected;
            // Both sides are checked in each case, so a change that hits the two squads at once is
            // caught as well.
            EXPECT_EQ(statOf(target, c.stat)->EffectiveValue() - targetBefore, toCaster ? 0 : c.change) << int(c.behaviour) << trapped;
            EXPECT_EQ(statOf(caster, c.stat)->EffectiveValue() - casterBefore, toCaster ? c.change : 0) << int(c.behaviour) << trapped;
        }
}

TEST_F(EffectsTest, HealIsRaisedByTheFirstHealRateEffect) {
    IBattleSquad* target = View(BattleArmy::PLAYER, 1, 10, 200);
    // Without a higher maximum the healing could be cut off at the limit and the raise would not
    // show.
    Stat(target, "HEALTH")->SetMaxValue(1000);
    target->SquadData()->AddEffect(EffectKeyword::INCREASE_HEAL_RATE, true, 50);
    target->SquadData()->AddEffect(EffectKeyword::INCREASE_HEAL_RATE, false, 100);
    auto* behaviour = Battle::AddBehaviour(engine::GameObject::Create("b"), EffectKeyword::HEAL);
    behaviour->MakeEffect(target, *Effect(10), {target});
    // Ten percent of 200 is 20, and the first rate of 50 raises it to 30, giving 230. Using the
    // second rate would give 240, and adding both up 250.
    EXPECT_EQ(Health(target), 230);
}

TEST_F(EffectsTest, KeywordBehavioursAddTheirEffectOnceperPermanence) {
    IBattleSquad* caster = View(BattleArmy::PLAYER, 1, 10, 100);
    IBattleSquad* target = View(BattleArmy::OPPONENT, 1, 10, 100);
    struct Case {
        EffectKeyword behaviour, added;
        int value;
    };
    // Evade and stun are plain markers: they store 0 although the effect carries 25, while the
    // other two keep the amount.
    const Case cases[] = {{EffectKeyword::REDUCE_DAMAGE, EffectKeyword::REDUCE_DAMAGE, 25},
                          {EffectKeyword::EVADE, EffectKeyword::EVADE, 0},
                          {EffectKeyword::STUN, EffectKeyword::STUN, 0},
                          {EffectKeyword::INCREASE_HEAL_RATE, EffectKeyword::INCREASE_HEAL_RATE, 25}};
    for (const Case& c : cases) {
        auto* behaviour = Battle::AddBehaviour(engine::GameObject::Create("b"), c.behaviour);
        behaviour->MakeEffect(caster, *Effect(25), {target});
        // The same effect is applied a second time on purpose. It must not stack, so the count
        // below stays at 1.
        behaviour->MakeEffect(caster, *Effect(25), {target});
        ASSERT_EQ(Count(target, c.added), 1) << int(c.behaviour);
        for (const auto& e : target->SquadData()->effects)
            if (e->keyword == c.added) EXPECT_EQ(e->value, c.value) << int(c.behaviour);
    }
}

TEST_F(EffectsTest, InstantKillAddsDeathPerPermanenceAndATrapTurnsItOnTheCaster) {
    IBattleSquad* caster = View(BattleArmy::PLAYER, 1, 10, 100);
    IBattleSquad* target = View(BattleArmy::OPPONENT, 1, 10, 100);
    auto* kill = Battle::AddBehaviour(engine::GameObject::Create("b"), EffectKeyword::INSTANT_KILL);
    int deaths = 0;
    // Listening starts before the squad is killed. The count is still 0 at the end, so further
    // kill effects on a dead squad must not announce another death.
    target->OnDeath().AddListener([&] { ++deaths; });
    Kill(target);
    kill->MakeEffect(caster, *Effect(0, true), {target});
    EXPECT_EQ(Count(target, EffectKeyword::DEATH), 1);
    // The second effect differs in its permanence alone, which is enough for it to be kept beside
    // the first.
    kill->MakeEffect(caster, *Effect(0, false), {target});
    EXPECT_EQ(Count(target, EffectKeyword::DEATH), 2);
    EXPECT_EQ(deaths, 0);

    IBattleSquad* trapped = View(BattleArmy::OPPONENT, 2, 10, 100);
    Trap(trapped);
    // With a trap on the target the kill falls on the caster: the target lives and the caster does
    // not.
    kill->MakeEffect(caster, *Effect(0), {trapped});
    EXPECT_TRUE(Battle::IsLive(trapped));
    EXPECT_FALSE(Battle::IsLive(caster));
}

// Own army: a dead leader with the highest attack and lowest health, then attacks 40, 40, 10 and
// health 300, 150, 150. Enemy army: attacks 20, 20, 50, the last one dead.
class SelectorsTest : public sim_test::SimTest {
protected:
    void SetUp() override {
        sim_test::SimTest::SetUp();
        own = {View(BattleArmy::PLAYER, 1, 90, 10), View(BattleArmy::PLAYER, 2, 40, 300), View(BattleArmy::PLAYER, 3, 40, 150),
               View(BattleArmy::PLAYER, 4, 10, 150)};
        enemy = {View(BattleArmy::OPPONENT, 1, 20, 100), View(BattleArmy::OPPONENT, 2, 20, 100),
                 View(BattleArmy::OPPONENT, 3, 50, 100)};
        // The dead squads stay in the lists with the most tempting figures, so a selector that
        // forgets to skip them picks them and fails.
        Kill(own[0]);
        Kill(enemy[2]);
    }
    // The lists are passed in the same order whichever side the active squad is on. Selectors must
    // therefore work out from the active squad which list is its own.
    std::optional<Battle::SquadList> Pick(TargetKind kind, IBattleSquad* active) {
        return Battle::MakeTarget(kind)->GetTargets(active, own, enemy);
    }
    Battle::SquadList own, enemy;
};

TEST_F(SelectorsTest, EachSelectorPicksByItsTieRule) {
    struct Case {
        TargetKind kind;
        std::optional<std::vector<int>> fromPlayer;    // indexes into own (or enemy, marked +10)
        std::optional<std::vector<int>> fromOpponent;  // the same from an enemy squad's view
    };
    using V = std::vector<int>;
    // The dead leader at index 0 moves the lead to index 1. Weakest goes by attack: seen from the
    // enemy side it is index 3 with attack 10, although index 2 has the same health. The most
    // wounded is index 0 with health 10, even though it is dead, and on the enemy side all have
    // 100, so the first is taken.
    const Case cases[] = {
        {TargetKind::NONE, std::nullopt, std::nullopt},
        {TargetKind::CURRENT_FOE, std::nullopt, std::nullopt},
        {TargetKind::OWN_SQUAD, V{2}, V{11}},
        {TargetKind::OWN_LEADER, V{1}, V{10}},
        {TargetKind::ENEMY_LEADER, V{10}, V{1}},
        {TargetKind::OWN_ARMY, V{1, 2, 3}, V{10, 11}},
        {TargetKind::ENEMY_ARMY, V{10, 11}, V{1, 2, 3}},
        {TargetKind::OWN_ATTACKER, V{2}, V{11}},        // equal highest: the later
        {TargetKind::ENEMY_ATTACKER, V{11}, V{2}},
        {TargetKind::ENEMY_WEAK, V{10}, V{3}},          // equal lowest: the earlier
        {TargetKind::OWN_MOST_WOUNDED, V{0}, V{10}},    // the dead count too
    };
    // Turns squads into the numbers of the table and keeps "no list" apart from an empty list,
    // since the selectors give the two different meanings.
    auto indexes = [&](const std::optional<Battle::SquadList>& picked) -> std::optional<V> {
        if (!picked) return std::nullopt;
        V out;
        for (IBattleSquad* s : *picked)
            for (size_t i = 0; i < own.size(); ++i)
                if (own[i] == s) out.push_back(int(i));
        for (IBattleSquad* s : *picked)
            for (size_t i = 0; i < enemy.size(); ++i)
                if (enemy[i] == s) out.push_back(int(10 + i));
        return out;
    };
    for (const Case& c : cases) {
        // The active squads are own[2] and enemy[1], which is why the row for the squad itself
        // expects 2 and 11.
        EXPECT_EQ(indexes(Pick(c.kind, own[2])), c.fromPlayer) << int(c.kind);
        EXPECT_EQ(indexes(Pick(c.kind, enemy[1])), c.fromOpponent) << int(c.kind);
    }
    // The lists handed in are not changed.
    EXPECT_EQ(own.size(), 4u);
    EXPECT_EQ(enemy.size(), 3u);
}

TEST_F(SelectorsTest, MostWoundedTiesGoToTheEarlierSquad) {
    // Clearing its effects brings the leader back to life. With health 150 it is now level with
    // own[2] and own[3], so the order in the list has to decide.
    own[0]->SquadData()->effects.clear();
    Stat(own[0], "HEALTH")->SetBaseValue(150);
    Stat(own[0], "HEALTH")->SetMaxValue(150);
    auto picked = Pick(TargetKind::OWN_MOST_WOUNDED, own[1]);
    ASSERT_TRUE(picked);
    EXPECT_EQ(*picked, Battle::SquadList{own[0]});
}

TEST_F(SelectorsTest, ASideWithNoLiveSquadGivesNoLeaderAndEmptyPicks) {
    for (IBattleSquad* s : enemy) Kill(s);
    // A leader that does not exist gives no list at all, while the other selectors give a list
    // with nothing in it. Callers have to handle both.
    EXPECT_FALSE(Pick(TargetKind::ENEMY_LEADER, own[1]));
    for (TargetKind kind : {TargetKind::ENEMY_ARMY, TargetKind::ENEMY_ATTACKER, TargetKind::ENEMY_WEAK, TargetKind::ENEMY_RANDOM}) {
        auto picked = Pick(kind, own[1]);
        ASSERT_TRUE(picked) << int(kind);
        EXPECT_TRUE(picked->empty()) << int(kind);
    }
}

TEST_F(SelectorsTest, RandomPicksReachEveryLiveSquadAndNoDeadOne) {
    std::set<IBattleSquad*> ownSeen, enemySeen;
    auto ownRandom = Battle::MakeTarget(TargetKind::OWN_RANDOM);
    auto enemyRandom = Battle::MakeTarget(TargetKind::ENEMY_RANDOM);
    // With 200 draws, a live squad that can be picked is practically certain to turn up, so the
    // exact comparison of the sets below does not depend on luck.
    for (int i = 0; i < 200; ++i) {
        const auto mine = ownRandom->GetTargets(own[1], own, enemy);
        const auto theirs = enemyRandom->GetTargets(own[1], own, enemy);
        // Stops before the results are read, since an empty optional must not be dereferenced.
        ASSERT_TRUE(mine && theirs);
        ownSeen.insert(mine->begin(), mine->end());
        enemySeen.insert(theirs->begin(), theirs->end());
    }
    EXPECT_EQ(ownSeen, (std::set<IBattleSquad*>{own[1], own[2], own[3]}));
    EXPECT_EQ(enemySeen, (std::set<IBattleSquad*>{enemy[0], enemy[1]}));
}

TEST_F(SelectorsTest, AnAbilityWalksItsEffectsAndASelectorWithoutAListHasNoEffect) {
    const int before = Attack(enemy[0]);
    // NONE gives no list, so the ability has nobody to act on and must leave the attack as it was.
    Ability(EffectKeyword::DECREASE_ATTACK, TargetKind::NONE, 50)->MakeAbility(own[1], own, enemy);
    EXPECT_EQ(Attack(enemy[0]), before);

    auto ability = Ability(EffectKeyword::DECREASE_ATTACK, TargetKind::ENEMY_ARMY, 50);
    // Placed behind a working effect, so the walk has to get past an entry it can do nothing with.
    ability->_effects.push_back(std::make_shared<AbilityEffectRuntime>(Kestrune::AbilityEffect{}));  // no behaviour
    ability->MakeAbility(own[1], own, enemy);
    // Half of 20 is taken off, which leaves 10 for each live enemy.
    EXPECT_EQ(Attack(enemy[0]), 10);
    EXPECT_EQ(Attack(enemy[1]), 10);
    EXPECT_EQ(Attack(enemy[2]), 50);  // dead: not in the army's live list
}

}  // namespace
