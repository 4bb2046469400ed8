#pragma once
// The players the sample server knows: the stored players of the data file social/players.json
// (a list "Players" of public profiles in the form of "api/ShowOtherPlayer", without "Guild", plus
// "LastEntrance", the seconds since their last entry), and the accounts the login endpoints
// made. The guild, mail and profile endpoints all look players up here. Call from a handler.
#include <boost/json/object.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Kestrune::Tools {

class SampleServer;

struct KnownPlayer {
    int id = 0;
    std::string name;
    std::string avatar;  // the avatar's graphic part name
    int64_t level = 1;
    int64_t power = 0;         // the power counted for guilds
    int64_t lastEntrance = 0;  // seconds since the last entry; 0 for an account
    bool account = false;      // a client of this server, with a player block
};

// A player of that id, or of that name (case-insensitive), accounts first; nothing when none is.
std::optional<KnownPlayer> FindKnownPlayer(SampleServer& server, int id);
std::optional<KnownPlayer> FindKnownPlayerByName(SampleServer& server, const std::string& name);

// The public profile of a player: a stored one as the data file gives it, an account's made from
// its player block; its "Guild" is the player's guild as the guild endpoints keep it. Nothing for
// an unknown id.
std::optional<boost::json::object> PublicProfile(SampleServer& server, int id);

}  // namespace Kestrune::Tools
