#pragma once
// The sample server's guilds: "ShowGuildData.do", "/ShowGuilds.do", "JoinToGuild.do",
// "LeaveGuild.do", "/CreateNewGuild.do", "/ChangeGuildAdmissionPolicy.do", "KickGuildMember.do",
// "AcceptApplication.do" and "CancelApplication.do", over the guilds of social/guilds.json (format
// in GuildEndpoints.cpp) and the players of SamplePlayers, kept in the server's state once first
// used. Joining a free guild makes the player a member at once, any other guild gets an
// application; a player leaves only themself, and a guild whose last member leaves is gone. An
// officer or higher kicks members of a lower rank and accepts or rejects applicants to their own
// guild; anybody may withdraw their own applications. Each change to an account's membership is
// written to its player block, so "api/GetPlayer" shows it.
#include <boost/json/object.hpp>

#include <cstdint>

namespace Kestrune::Tools {

class SampleServer;

void RegisterGuildEndpoints(SampleServer& server);

// The player's guild in the form of a profile's "Guild" (Id 0 without one), rank in English.
boost::json::object GuildSummary(SampleServer& server, int64_t playerId);

}  // namespace Kestrune::Tools
