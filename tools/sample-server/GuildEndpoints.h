#pragma once
// The sample server's guilds: "ShowGuildData.do", "/ShowGuilds.do", "JoinToGuild.do",
// "LeaveGuild.do", "/CreateNewGuild.do" and "/ChangeGuildAdmissionPolicy.do", over the guilds of
// social/guilds.json and the players of social/players.json (formats in GuildEndpoints.cpp),
// kept in the server's state once first used. Joining a free guild makes the player a member at
// once, any other guild gets an application; a player leaves only themself, and a guild whose
// last member leaves is gone. Each change to a player's membership is written to that player's
// block, so "api/GetPlayer" shows it.
namespace Kestrune::Tools {

class SampleServer;

void RegisterGuildEndpoints(SampleServer& server);

}  // namespace Kestrune::Tools
