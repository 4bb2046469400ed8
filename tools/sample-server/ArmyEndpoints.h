#pragma once
// The sample server's army and stash operations on the stored player: "UpdateArmy.do" (the
// members of one squad) and "MoveFromStashToReserv.do" (stash cards become reserve cards).
namespace Kestrune::Tools {

class SampleServer;

void RegisterArmyEndpoints(SampleServer& server);

}  // namespace Kestrune::Tools
