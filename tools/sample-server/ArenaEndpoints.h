#pragma once
// The arenas of arena/arenas.json, kept per player in the server's state from the first request:
// "api/ShowArenas" (all, current and past), "api/ShowArenaSingle" (by id, and by the past flag
// when it is set), "api/RefreshArena" (the next three enemies of the arena's pool, for
// RefreshCost gems), "api/StartBattleArena" and "api/ObtainAwaitReward".
//
// A fight costs the arena's BattleCost of its entry item (BattleBerserkCost in berserk mode) and
// is played by the battle rule against the offered enemy, which may be fought once. A win adds
// the enemy's powerForWin (times BattleBerserkPowerMod in berserk mode) to the player's power and
// a win to the series; a loss counts a loss and ends the series. Every power reward whose Count
// the power reaches waits to be claimed under the AwaitId arena id * 100 + its rank; a claim pays
// its items once. The leaderboard is the file's rows with the player's own row (once the player
// takes part), by power, highest first; the player's place is the own row's position.
namespace Kestrune::Tools {

class SampleServer;

void RegisterArenaEndpoints(SampleServer& server);

}  // namespace Kestrune::Tools
