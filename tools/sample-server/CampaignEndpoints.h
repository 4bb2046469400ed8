#pragma once
// The city's endpoints: campaign and trip regions, game events, arenas and the
// player's achievements, each answered from the data files under campaign/ of the sample data to
// a signed-in session. A missing or damaged data file answers an empty list.
namespace Kestrune::Tools {

class SampleServer;

void RegisterCampaignEndpoints(SampleServer& server);

}  // namespace Kestrune::Tools
