#include <boost/json.hpp>

#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/MailEndpoints.h"
#include "tools/sample-server/JsonFields.h"
#include "tools/sample-server/EconomyEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

// The name and chosen hero the login keeps for a player; empty and 0 when it keeps none.
std::pair<std::string, int> Identity(SampleServer& server, int playerId) {
    const json::value* login = server.state().if_contains("login");
    const json::value* players = login && login->is_object() ? login->as_object().if_contains("players") : nullptr;
    const json::value* player =
        players && players->is_object() ? players->as_object().if_contains(std::to_string(playerId)) : nullptr;
    if (!player || !player->is_object()) return {"", 0};
    const json::value* way = player->as_object().if_contains("PlayerWay");
    return {Text(player->as_object(), "Name"), way && way->is_int64() ? int(way->as_int64()) : 0};
}

}  // namespace

json::object& PlayerBlock(SampleServer& server, int playerId) {
    json::value& players = server.state()["playerStates"];
    if (!players.is_object()) players = json::object();
    const std::string key = std::to_string(playerId);
    auto [name, way] = Identity(server, playerId);
    json::value& block = players.as_object()[key];
    if (!block.is_object()) block = BuildPlayerState(server, playerId, name, way);
    block.as_object()["Name"] = name;
    // The chat server of this run, not the one the block was stored with.
    json::value& config = block.as_object()["Config"];
    if (!config.is_object()) config = json::object();
    config.as_object()["ChatServerIP"] = server.options().chatHost;
    config.as_object()["ChatServerPort"] = server.options().chatPort;
    RefreshSlotTimes(server, block.as_object());
    return block.as_object();
}

namespace {

SampleAnswer GetPlayer(const json::object& data, SampleServer& server) {
    std::optional<int> id = PlayerOfSession(server, Text(data, "sessionID"));
    if (!id) {
        json::object body{{"Success", "false"},
                          {"Error", "Your session has expired. Please log in again."},
                          {"ErrorCode", "SESSION_EXPIRED"}};
        return {200, json::serialize(body)};
    }
    RefreshMailCounters(server, *id);
    json::object body{{"Success", "true"}, {"Player", PlayerBlock(server, *id)}};
    return {200, json::serialize(body)};
}

}  // namespace

void RegisterPlayerEndpoints(SampleServer& server) { server.OnPost("api/GetPlayer", GetPlayer); }

}  // namespace Kestrune::Tools
