// The sample server's fight rule on small armies: who acts first, what an attack, a combo and a
// burn do to the log, and that the same pair always fights the same way.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "tools/sample-server/BattleRule.h"

namespace {

namespace json = boost::json;
using Kestrune::Tools::EnemySquad;
using Kestrune::Tools::Fighter;
using Kestrune::Tools::Play;
using Kestrune::Tools::PlayerSide;

// Each stat is wrapped in an object with a baseValue, the shape in which PlayerSide is given its
// cards here.
json::object Card(int type, int attack, int health, int speed) {
    auto stat = [](int v) { return json::object{{"baseValue", v}}; };
    return {{"TypeID", type},
            {"Stats", json::object{{"ATTACK", stat(attack)}, {"HEALTH", stat(health)}, {"SPEED", stat(speed)}}}};
}

// Squads 1.. in order, one card each; an empty squad is dropped.
json::object Army(const std::vector<json::array>& squads) {
    // The number goes up for empty squads as well, so a squad keeps its place: with the second of
    // three empty, the others are numbered 1 and 3.
    json::array out;
    int number = 1;
    for (const auto& cards : squads) out.push_back(json::object{{"Number", number++}, {"Cards", cards}});
    return {{"Squads", out}};
}

// Team 1 needs both 101 and 103 and adds 10 percent attack. Team 2 needs only 105 and stuns. A
// test chooses its combos through the card types it puts in the army.
const json::array kTeams = json::parse(R"([
    {"Id": 1, "Value": 10, "IsValueAbsolute": false, "CardTypes": [101, 103],
     "AbilityEffect": {"Type": "INCREASE_ATTACK"}},
    {"Id": 2, "Value": 1, "IsValueAbsolute": true, "CardTypes": [105], "AbilityEffect": {"Type": "STUN"}}
])").as_array();

std::string Side(const json::value& squad) { return std::string(squad.at("Army").as_string()); }
// Both at() and to_number throw when the key is missing or the value does not fit, so a malformed
// log fails the test instead of reading as zero.
int64_t Num(const json::value& v, const char* key) { return v.at(key).to_number<int64_t>(); }

std::vector<std::string> Effects(const json::value& state) {
    std::vector<std::string> out;
    for (const auto& e : state.at("Effects").as_array()) out.emplace_back(e.at("Effect").as_string());
    return out;
}

TEST(BattleRule, SquadsActFastestFirstAndAttacksTakeHealth) {
    auto mine = PlayerSide(Army({{Card(101, 30, 100, 5)}, {}, {Card(102, 20, 100, 15)}}));
    ASSERT_EQ(mine.size(), 2u) << "the empty squad stays home";
    // Speed 10 lies between the two squads' 15 and 5, so the opponent has to act between them.
    // Sorting by side or by squad number would give another order.
    json::object foe{{"ID", 7}, {"Attack", 25}, {"Health", 200}, {"Speed", 10}};
    auto fight = Play(mine, {EnemySquad(foe, 1)}, kTeams);
    const auto& turns = fight.battle.at("Turns").as_array();
    const auto& first = turns.at(0);
    EXPECT_EQ(Num(first, "Turn"), 1) << "no combo: no opening turn";
    const auto& actions = first.at("Actions").as_array();
    ASSERT_EQ(actions.size(), 3u);
    // Speed 15, then the opponent's 10, then 5.
    EXPECT_EQ(Num(actions[0].at("Source"), "Squad"), 3);
    EXPECT_EQ(Side(actions[1].at("Source")), "OPPONENT");
    EXPECT_EQ(Num(actions[2].at("Source"), "Squad"), 1);
    // Health runs on from action to action: 200 - 20 = 180 here, then 180 - 30 = 150 after the
    // third. The opponent's 25 takes squad 1 from 100 to 75.
    EXPECT_EQ(Num(actions[0].at("Targets").at(0), "Health"), 180);
    EXPECT_EQ(Num(actions[1].at("Targets").at(0), "Health"), 75) << "the first living squad is hit";
    EXPECT_EQ(Num(actions[2].at("Targets").at(0), "Health"), 150);
    EXPECT_TRUE(fight.won);
    // The log closes with a turn that has no actions and only the final state, which is where the
    // death is looked up.
    const auto& last = turns.back();
    EXPECT_TRUE(last.at("Actions").as_array().empty());
    EXPECT_EQ(Effects(last.at("OpponentState").at(0)), std::vector<std::string>{"DEATH"});
    EXPECT_EQ(fight.armies.at("Opponent").at(0).at("Cards").as_array().size(), 1u) << "a card for its view";

    // The same pair fights the same way; another army another way.
    EXPECT_EQ(json::serialize(Play(mine, {EnemySquad(foe, 1)}, kTeams).battle), json::serialize(fight.battle));
    // Without the squad of speed 15 the opponent acts first, so the log has to differ.
    auto other = PlayerSide(Army({{Card(101, 30, 100, 5)}}));
    EXPECT_NE(json::serialize(Play(other, {EnemySquad(foe, 1)}, kTeams).battle), json::serialize(fight.battle));
}

TEST(BattleRule, TheFastestSquadsTargetBurnsForTwoTurns) {
    auto mine = PlayerSide(Army({{Card(101, 10, 1000, 20)}}));
    // With 1000 health and weak attacks on both sides nobody dies early, which leaves room for the
    // burn to run its course.
    json::object foe{{"ID", 7}, {"Attack", 1}, {"Health", 1000}, {"Speed", 3}};
    const auto fight = Play(mine, {EnemySquad(foe, 6)}, kTeams);
    const auto& turns = fight.battle.at("Turns").as_array();
    // Turn 1: the hit sets the burn; it ticks as turns 2 and 3 start, and the second tick ends it.
    EXPECT_EQ(Effects(turns.at(0).at("Actions").at(0).at("Targets").at(0)), std::vector<std::string>{"DAMAGE_OVER_TIME"});
    // No combo fires here, so the list starts at turn 1 and indexes 1 and 2 are turns 2 and 3. The
    // tick is action 0 because it comes before any attack of its turn.
    for (int t : {1, 2}) {
        const auto& tick = turns.at(size_t(t)).at("Actions").at(0);
        EXPECT_EQ(tick.at("Action").as_string(), "SQUAD_EFFECT") << t;
        EXPECT_EQ(Side(tick.at("Source")), "OPPONENT");
    }
    // The source holds the state after the tick: 10 from the hit in turn 1 and 1 from the burn.
    EXPECT_EQ(Num(turns.at(1).at("Actions").at(0).at("Source"), "Health"), 1000 - 10 - 1);
    EXPECT_TRUE(Effects(turns.at(2).at("Actions").at(0).at("Source")).empty()) << "the burn is over";
}

TEST(BattleRule, ACompleteComboFiresOnceBeforeTheFirstTurn) {
    json::object foe{{"ID", 7}, {"Attack", 5}, {"Health", 100}, {"Speed", 1}};
    auto half = PlayerSide(Army({{Card(101, 10, 100, 5)}}));
    EXPECT_EQ(Num(Play(half, {EnemySquad(foe, 1)}, kTeams).battle.at("Turns").at(0), "Turn"), 1) << "103 is missing";

    // The three cards complete both teams, 101 with 103 and 105 alone, although they stand in
    // different squads: a combo counts cards across the whole army.
    auto full = PlayerSide(Army({{Card(101, 10, 100, 5)}, {Card(103, 20, 100, 4)}, {Card(105, 1, 100, 2)}}));
    auto fight = Play(full, {EnemySquad(foe, 1)}, kTeams);
    EXPECT_EQ(fight.armies.at("PlayerAbilities").as_array(), (json::array{1, 2}));
    // The armies block keeps the attack of 10 even though the opening turn raises it to 11, so the
    // buff must not be written back into it.
    EXPECT_EQ(Num(fight.armies.at("Player").at(0), "Attack"), 10) << "the armies as they enter the fight";
    const auto& opening = fight.battle.at("Turns").at(0);
    ASSERT_EQ(Num(opening, "Turn"), 0);
    const auto& buff = opening.at("Actions").at(0);
    EXPECT_EQ(buff.at("Action").as_string(), "ABILITY");
    EXPECT_EQ(Num(buff, "AbilityID"), 1);
    const auto& targets = buff.at("AbilityEffects").at(0).at("Targets").as_array();
    ASSERT_EQ(targets.size(), 3u) << "a buff lands on the own squads";
    // Ten percent of each squad's own attack is added: 10 becomes 11 and 20 becomes 22.
    EXPECT_EQ(Num(targets[0], "Attack"), 11);
    EXPECT_EQ(Num(targets[1], "Attack"), 22);
    // The stun lands on the opponent, which misses its first attack.
    const auto& stun = opening.at("Actions").at(1);
    EXPECT_EQ(Side(stun.at("AbilityEffects").at(0).at("Targets").at(0)), "OPPONENT");
    // Index 0 is the opening turn here, so index 1 is the first turn with attacks, the one the
    // stunned opponent has to sit out.
    for (const auto& action : fight.battle.at("Turns").at(1).at("Actions").as_array())
        EXPECT_NE(Side(action.at("Source")), "OPPONENT");
}

}  // namespace
