#pragma once
// The sample server's answers for the developer scene: "ShowPlayerData.do" gives the logged-in
// player's state.
namespace Kestrune::Tools {

class SampleServer;

void RegisterLegacyEndpoints(SampleServer& server);

}  // namespace Kestrune::Tools
