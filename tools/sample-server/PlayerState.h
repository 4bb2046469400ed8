#pragma once
// The sample player's state: the "Player" block of the answers of "api/GetPlayer" and of the login.
// Built from the data files under player/ of the sample data, with the player's identity.
#include <boost/json/object.hpp>

#include <string>

namespace Kestrune::Tools {

class SampleServer;

// The whole block: identity (Name, PlayerId, Avatar, Config), stats, inventory, reserve, stash,
// armies, bosses, treasure slots, badge counters, guild and login offers. A playerWay above 0 (the
// hero a new player chose) is the card type of the player's starter card. Missing or damaged data
// files give the identity alone.
boost::json::object BuildPlayerState(const SampleServer& server, int playerId, const std::string& name,
                                     int playerWay);

// The stored block of a player, made from the data files at its first use and changed by the
// endpoints that act on the player (cards, items); it lives in the server's state. The name is
// taken from the login each time.
boost::json::object& PlayerBlock(SampleServer& server, int playerId);

// "api/GetPlayer": the block of the session's player; an unknown session gets "SESSION_EXPIRED".
void RegisterPlayerEndpoints(SampleServer& server);

}  // namespace Kestrune::Tools
