#pragma once
// The trip board ("/api/TripShowRegions", "/api/TripRoll", "/api/TripObtainBox",
// "/api/TripApplyPortal", "/api/TripRefresh", the trip fight starts) and the older ship list
// ("EnterJourney.do", "RefreshJourney.do"), over the player's own copy of trip/regions.json (kept
// in the stored player as "TripRegions") and trip/ships.json.
//
// Rules: a roll costs the location's StepCost of "ENDURANCE" (too little: a failure) and moves
// the hero 1 + (player id + rolls so far) % 3 cells, never past the last cell. A box opens once
// on the cell the hero stands on and pays its PlainRewards (else 20 "Money"). A portal moves the
// hero 3 cells on (its cell's Portal.Target when set), never past the last cell. A refresh costs
// the region's ResourceCost of its ResourceEnergy and restarts the board (cells from the data
// file). A defender or wandering boss on the hero's cell is fought by the battle rule; a won
// defender is defeated, a fought boss leaves. The ship list answers its first three ships turned
// by the refreshes so far; a refresh is free.
namespace Kestrune::Tools {

class SampleServer;

void RegisterTripEndpoints(SampleServer& server);

}  // namespace Kestrune::Tools
