#pragma once
// The players the sample server knows besides the accounts made by clients: the stored players of
// the data file social/mail-players.json (a list "Players" of public profiles, in the form of
// "api/ShowOtherPlayer"), and the players the login endpoints created. Call from a handler.
#include <boost/json/object.hpp>

#include <optional>
#include <string>

namespace Kestrune::Tools {

class SampleServer;

struct KnownPlayer {
    int id = 0;
    std::string name;
    std::string avatar;  // the avatar's graphic part name
};

// A player of that id, or of that name (case-insensitive), accounts first; nothing when none is.
std::optional<KnownPlayer> FindKnownPlayer(SampleServer& server, int id);
std::optional<KnownPlayer> FindKnownPlayerByName(SampleServer& server, const std::string& name);

// The public profile of a player: a stored one as the data file gives it, an account's made from
// its player block. Nothing for an unknown id.
std::optional<boost::json::object> PublicProfile(SampleServer& server, int id);

}  // namespace Kestrune::Tools
