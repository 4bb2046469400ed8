#pragma once
// The location search ("api/SearchInLocation"): one step of a campaign location for a signed-in
// session, by a fixed rule over the location in the player's own copy of the regions (the one
// "api/ShowRegions" reports, see WorldsEndpoints.h). Each step costs
// the location's StepCost of the stored player's "ENDURANCE" (none left: a failed answer) and
// gives StepCost x 10 "Money"; every second step also gives the location's possible rewards in
// turn; every third step finds the next shard not yet found; the defender (DefenderID above 0)
// stands on the middle step and the region's final boss on the last step of the region's last
// location. The steps taken and shards found are kept in that copy (a found shard counts towards
// the region's reward, a location searched through opens the next one); a location searched
// through answers a failure with its progress.
namespace Kestrune::Tools {

class SampleServer;

void RegisterSearchEndpoints(SampleServer& server);

}  // namespace Kestrune::Tools
