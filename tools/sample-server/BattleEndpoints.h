#pragma once
// The fights: the battle starts by enemy type ("api/StartBattleBoss" for a wandering boss of the
// player, "api/StartBattleFinalBoss" for a region's final boss, "api/StartBattleDefender" for a
// location defender of the campaign data; arena starts are refused; trip fights come through
// FightAgainst), each answered with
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

#include <boost/json.hpp>

#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {

void RegisterBattleEndpoints(SampleServer& server);

// A start request answered with a fight against `enemy` (an opponent record; squad: its squad
// size) by the rule above; onWin (may be empty) gets the stored player after a win.
SampleAnswer FightAgainst(const boost::json::object& data, SampleServer& server, const boost::json::object& enemy,
                          int64_t squad, const std::function<void(boost::json::object& player)>& onWin);

}  // namespace Kestrune::Tools
