#pragma once
// The fights: the battle starts by enemy type ("api/StartBattleBoss" for a wandering boss of the
// player, "api/StartBattleFinalBoss" for a region's final boss, "api/StartBattleDefender" for a
// location defender of the campaign data; arena and trip starts are refused), each answered with
// a battle log computed by a fixed rule from the two armies, and "ShowBattleTourney.do", the
// stored log of a battle fought since the server started.
//
// The rule: the fight costs the army's FatigueCost of the player's FATIGUE. Each turn every living
// player squad, in squad order, hits the first living opponent squad for its attack, then every
// living opponent squad hits the first living player squad; a squad at 0 health dies. It ends when
// a side has no living squad, or after 20 turns as a loss. A win pays the enemy's rewards (a boss's
// Reward list, else 50 Money) into the stored player, and a beaten wandering boss leaves.
namespace Kestrune::Tools {

class SampleServer;

void RegisterBattleEndpoints(SampleServer& server);

}  // namespace Kestrune::Tools
