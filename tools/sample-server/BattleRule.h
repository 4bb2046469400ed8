#pragma once
// The sample server's fight: a battle log computed from the two armies by a fixed rule, so logs
// are plausible, differ by army and repeat for the same pair.
//   - Turn 0: every combo whose card types the side holds in full fires once (buffs on the own
//     squads, anything else on the other side's).
//   - Each turn the living squads act fastest first (their best card's SPEED; the player's before
//     the opponent's on a tie, then by squad number); an attack takes the attacker's attack off
//     the first living enemy squad's health.
//   - The fastest squad of the fight sets a target that is not burning alight (DAMAGE_OVER_TIME,
//     a tenth of its attack at the start of each of the next two turns); a STUN combo makes its
//     targets miss their next attack.
//   - At most 20 turns; the last turn carries the final states and no action.
#include <boost/json.hpp>

#include <cstdint>
#include <vector>

namespace Kestrune::Tools {

struct Fighter {
    const char* army = "PLAYER";  // "PLAYER" or "OPPONENT"
    int64_t squad = 0;
    int64_t attack = 0;
    int64_t health = 0;
    int64_t maxHealth = 0;
    int64_t speed = 0;
    boost::json::array cards;
    std::vector<int64_t> cardTypes;
    int64_t burn = 0;  // health lost at each turn start while burnTurns is above 0
    int burnTurns = 0;
    bool stunned = false;
    bool alive() const { return health > 0; }
};

// The squads of an army record that hold cards, by squad number.
std::vector<Fighter> PlayerSide(const boost::json::object& army);
// One opponent squad from a boss or defender record (Attack, Health, optional Speed and
// CardTypeID), carrying one member card so that its view has a card to show.
Fighter EnemySquad(const boost::json::object& record, int64_t squad);

struct Fight {
    boost::json::object armies;  // the log's Armies
    boost::json::object battle;  // the log's Battle
    bool won = false;
};
// `teams` is the static combo list (the records of "_teamAbilities").
Fight Play(std::vector<Fighter> player, std::vector<Fighter> opponent, const boost::json::array& teams);

}  // namespace Kestrune::Tools
