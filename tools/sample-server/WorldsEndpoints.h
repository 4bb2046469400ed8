#pragma once
// The campaign progress endpoints: "api/ShowRegions" (the player's own copy of the regions, made
// from campaign/regions.json at first use and kept in the player block as "CampaignRegions"), "ObtainRegionReward.do"
// and "api/SearchInLocationFast". A location opens once the one before it is searched to its end,
// and a region once every location of the one before it is.
#include <boost/json.hpp>

namespace Kestrune::Tools {

class SampleServer;

// The player's regions as stored, with their availability brought up to date.
boost::json::array& PlayerRegions(SampleServer& server, boost::json::object& player);

void RegisterWorldsEndpoints(SampleServer& server);

}  // namespace Kestrune::Tools
