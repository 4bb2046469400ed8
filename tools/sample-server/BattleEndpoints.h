#pragma once
// The fights: the battle starts by enemy type ("api/StartBattleBoss" for a wandering boss of the
// player, "api/StartBattleFinalBoss" for a region's final boss, "api/StartBattleDefender" for a
// location defender of the campaign data; trip fights come through FightAgainst), each answered with
// a battle log computed by a fixed rule from the two armies, and "ShowBattleTourney.do", the
// stored log of a battle fought since the server started.
//
// The rule: the fight costs the army's FatigueCost of the player's FATIGUE. Each turn every living
// player squad, in squad order, hits the first living opponent squad for its attack, then every
// living opponent squad hits the first living player squad; a squad at 0 health dies. It ends when
// a side has no living squad, or after 20 turns as a loss. A win pays the enemy's rewards (a boss's
// Reward list, else 50 Money) into the stored player, and a beaten wandering boss leaves.
#include <cstdint>
#include <functional>
#include <string>

#include <boost/json.hpp>

#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {

void RegisterBattleEndpoints(SampleServer& server);

// "ShowBattleTourney.do" over the logs fought since the server started; other fights' endpoints
// may hand on to it the ids they do not know.
SampleAnswer ShowStoredBattle(const boost::json::object& data, SampleServer& server);

// One fight by the rule above of the player's army `armyIndex` against a single opponent squad
// (a record with Attack, Health and optionally Speed and CardTypeID),
// for the other fights of the sample server (arenas): the log's "Armies", "Battle" and "IsWin"
// members in `log`, or the refusal in `error`. It spends and pays nothing.
struct SampleFight {
    boost::json::object log;
    bool won = false;
    std::string error;  // empty: fought
};
SampleFight FightOpponent(const SampleServer& server, boost::json::object& player, int64_t armyIndex,
                          const boost::json::object& opponent);

// Adds a reward (a ResourceData record) to the stored player's inventory.
void GiveReward(boost::json::object& player, const boost::json::object& reward);

// A start request answered with a fight against `enemy` (an opponent record; squad: its squad
// size) by the rule above; onWin (may be empty) gets the stored player after a win.
SampleAnswer FightAgainst(const boost::json::object& data, SampleServer& server, const boost::json::object& enemy,
                          int64_t squad, const std::function<void(boost::json::object& player)>& onWin);

}  // namespace Kestrune::Tools
