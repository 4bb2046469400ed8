// The client-side battle simulation: turn order by position, damage on hit, deaths and the next
// defender, casting by chance, and the end of a battle once a side has no live squad.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "legacy/sim/BattlePlanner.h"
#include "tests/legacy/sim/SimTestSupport.h"

namespace {

using Battle::TargetKind;
using Kestrune::BattleArmy;
using Kestrune::EffectKeyword;

// Each test builds its squads with View, hands both sides to InitialisePlanning and then moves the
// app's clock, so turns happen only while Advance or RunUntil runs. Results are read from the log
// lines and from the squads' effects and stats.
class PlannerTest : public sim_test::SimTest {
protected:
    Battle::BattlePlanner* Planner() { return engine::GameObject::Create("Planner")->AddComponent<Battle::BattlePlanner>(); }
    // Counts the lines that begin with start: rfind with position 0 can match only at the very
    // beginning, so the text further inside a line is not counted.
    static int Lines(const engine::LogCapture& log, const std::string& start) {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.rfind(start, 0) == 0;
        return n;
    }
    // Long enough for five full turns of two squads a side.
    void RunBattle() { app.Advance(60); }
};

TEST_F(PlannerTest, FiveTurnsRunWhenNobodyDies) {
    engine::LogCapture log;
    auto* planner = Planner();
    // At 1 damage a hit, 1000 health cannot run out, so nothing but the turn limit can stop this
    // battle.
    planner->InitialisePlanning({View(BattleArmy::PLAYER, 1, 1, 1000)}, {View(BattleArmy::OPPONENT, 1, 1, 1000)});
    RunBattle();
    for (int turn = 1; turn <= 5; ++turn) EXPECT_TRUE(log.Contains("Turn number: " + std::to_string(turn))) << turn;
    EXPECT_FALSE(log.Contains("Turn number: 6"));
    // One squad a side gives two attacks a turn, and 2 * 5 turns makes 10.
    EXPECT_EQ(Lines(log, "Attack animation."), 10);
}

TEST_F(PlannerTest, EachHitDealsItsAttackersDamageOnceAndADeadDefenderIsReplaced) {
    engine::LogCapture log;
    IBattleSquad* p1 = View(BattleArmy::PLAYER, 1, 30, 1000);
    IBattleSquad* p2 = View(BattleArmy::PLAYER, 2, 70, 1000);
    IBattleSquad* o1 = View(BattleArmy::OPPONENT, 1, 5, 100);
    IBattleSquad* o2 = View(BattleArmy::OPPONENT, 2, 5, 1000);
    auto* planner = Planner();
    planner->InitialisePlanning({p1, p2}, {o1, o2});
    app.Advance(1.1);
    EXPECT_EQ(planner->OpponentDefender(), o1);
    // Position 0: p1 hits o1 for 30, o1 hits p1; position 1: p2 hits o1 for 70, and o1 is dead.
    ASSERT_TRUE(app.RunUntil([&] { return !Battle::IsLive(o1); }, 2000));
    // 100 - 30 - 70 is exactly 0, so reaching zero already counts as death.
    EXPECT_EQ(Health(o1), 0);
    EXPECT_EQ(Count(o1, EffectKeyword::DEATH), 1);
    EXPECT_EQ(planner->OpponentDefender(), o2);
    EXPECT_TRUE(log.Contains("PLAYER Attacker number2 deals 70 damage. Defender number1 has 0 health points"));
    RunBattle();
    // The four further turns must not add a second DEATH effect to o1; their hits go to o2.
    EXPECT_EQ(Count(o1, EffectKeyword::DEATH), 1);
    EXPECT_LT(Health(o2), 1000);
    // o1 strikes only at position 0 of the first turn, before p2 kills it; o2 strikes in all five
    // turns. That is 6 hits of 5, leaving 970, and p2 is never the target while p1 lives.
    EXPECT_EQ(Health(p1), 1000 - 6 * 5);  // o1 once, o2 every turn: all on the first live squad
}

TEST_F(PlannerTest, PositionsAreIndexesUpToTheLargerLiveCount) {
    engine::LogCapture log;
    IBattleSquad* dead = View(BattleArmy::PLAYER, 1, 1, 1000);
    IBattleSquad* second = View(BattleArmy::PLAYER, 2, 1, 1000);
    IBattleSquad* third = View(BattleArmy::PLAYER, 3, 1, 1000);
    Kill(dead);
    auto* planner = Planner();
    planner->InitialisePlanning({dead, second, third}, {View(BattleArmy::OPPONENT, 1, 1, 1000)});
    app.Advance(1.1);
    // Two live player squads against one live opponent give 2, so positions 0 and 1 are played.
    EXPECT_EQ(planner->GetMaximumPosition(), 2);
    RunBattle();
    // The dead squad keeps index 0, so position 1 is the second squad, once in each of five turns.
    // The third sits at index 2, past the last position, and never attacks although it is alive.
    EXPECT_EQ(Lines(log, "PLAYER Attacker number2"), 5);
    EXPECT_EQ(Lines(log, "PLAYER Attacker number3"), 0);
}

TEST_F(PlannerTest, TheBattleEndsWhenASideFallsMidTurn) {
    engine::LogCapture log;
    IBattleSquad* p1 = View(BattleArmy::PLAYER, 1, 500, 1000);
    IBattleSquad* p2 = View(BattleArmy::PLAYER, 2, 500, 1000);
    IBattleSquad* o1 = View(BattleArmy::OPPONENT, 1, 1, 100);
    IBattleSquad* o2 = View(BattleArmy::OPPONENT, 2, 1, 100);
    // With o2 dead beforehand, o1 is the last live opponent, and a single hit of 500 against its
    // 100 health decides the battle.
    Kill(o2);
    auto* planner = Planner();
    planner->InitialisePlanning({p1, p2}, {o1, o2});
    RunBattle();
    EXPECT_FALSE(Battle::IsLive(o1));
    EXPECT_EQ(planner->OpponentDefender(), nullptr);
    // Only p1 struck; the turn and the battle ended with the opponent's last squad.
    EXPECT_EQ(Lines(log, "Attack animation."), 1);
    EXPECT_FALSE(log.Contains("Turn number: 2"));
}

TEST_F(PlannerTest, AnArmyDeadAtTheStartRunsNoTurn) {
    engine::LogCapture log;
    IBattleSquad* o1 = View(BattleArmy::OPPONENT, 1, 1, 100);
    Kill(o1);
    auto* planner = Planner();
    planner->InitialisePlanning({View(BattleArmy::PLAYER, 1, 1, 100)}, {o1});
    RunBattle();
    EXPECT_FALSE(log.Contains("Turn number:"));
    EXPECT_EQ(planner->OpponentDefender(), nullptr);
}

TEST_F(PlannerTest, AFullChanceCastsTheAbilityAndOneBelowAttacks) {
    engine::LogCapture log;
    // View's last argument becomes the base value of the first member's SPEED stat, which is the
    // chance to cast: 100 casts, while 99 has to strike normally.
    IBattleSquad* caster = View(BattleArmy::PLAYER, 1, 1, 1000, 100);
    IBattleSquad* plain = View(BattleArmy::PLAYER, 2, 1, 1000, 99);
    IBattleSquad* bare = View(BattleArmy::PLAYER, 3, 1, 1000, 100);  // casts without an ability: nothing
    IBattleSquad* target = View(BattleArmy::OPPONENT, 1, 40, 1000);
    caster->SquadData()->Ability = Ability(EffectKeyword::DECREASE_ATTACK, TargetKind::ENEMY_LEADER, 50);
    auto* planner = Planner();
    planner->InitialisePlanning({caster, plain, bare}, {target, View(BattleArmy::OPPONENT, 2, 1, 1000),
                                                         View(BattleArmy::OPPONENT, 3, 1, 1000)});
    // To the last hit of the first turn.
    ASSERT_TRUE(app.RunUntil([&] { return log.Contains("OPPONENT Attacker number3"); }, 3000));
    // The ability's 50 is a percentage, because Effect is not absolute by default: 40 less half is
    // 20. Stopping within the first turn matters, as a second cast would lower the attack again.
    EXPECT_EQ(Attack(target), 20);
    EXPECT_EQ(Lines(log, "PLAYER Attacker number1"), 0);
    EXPECT_EQ(Lines(log, "PLAYER Attacker number2"), 1);
    EXPECT_EQ(Lines(log, "PLAYER Attacker number3"), 0);
}

TEST_F(PlannerTest, AHealthBelowZeroStillDiesOnTheNextHit) {
    IBattleSquad* p1 = View(BattleArmy::PLAYER, 1, 1, 1000);
    IBattleSquad* o1 = View(BattleArmy::OPPONENT, 1, 1, 100);
    auto* planner = Planner();
    planner->InitialisePlanning({p1}, {o1});
    // Brings the health from 100 to -400 without a hit. A death check that looked for exactly zero
    // would miss this squad.
    Stat(o1, "HEALTH")->AddModifier(Kestrune::Modifier(-500, 0));
    planner->DealDamage(p1, o1);
    EXPECT_EQ(Count(o1, EffectKeyword::DEATH), 1);
}

}  // namespace
