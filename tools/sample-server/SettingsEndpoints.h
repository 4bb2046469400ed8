#pragma once
// The sample server's settings requests: "api/ShowPlayerAvatars" lists the avatars of
// player/avatars.json, each available once the player's LEVEL reaches its level;
// "api/ChangePlayerAvatar" takes an available avatar of that list into the player block; and
// "api/ChangePlayerName" renames the player for the block's Config.ChangeNamePrice in
// "Premium money", refusing a name shorter than 4 characters, a name another player has, or a
// player who cannot pay. The new name is kept with the login, so later logins keep it.
namespace Kestrune::Tools {

class SampleServer;

void RegisterSettingsEndpoints(SampleServer& server);

}  // namespace Kestrune::Tools
