/*
 * Turns a session id into its player's state: ShowPlayerData looks the session up through
 * PlayerOfSession and wraps that player's PlayerBlock in the answer.
 */
#include "tools/sample-server/LegacyEndpoints.h"

#include <boost/json.hpp>

#include "tools/sample-server/JsonFields.h"
#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

SampleAnswer ShowPlayerData(const json::object& data, SampleServer& server) {
    std::optional<int> id = PlayerOfSession(server, Text(data, "sessionID"));
    // A missing sessionID reads as empty and ends here too. The refusal goes out with status 200,
    // so the client has to read Success, which is a string.
    if (!id) {
        json::object body{{"Success", "false"},
                          {"Error", "Your session has expired. Please log in again."},
                          {"ErrorCode", "SESSION_EXPIRED"}};
        return {200, json::serialize(body)};
    }
    json::object body{{"Success", "true"}, {"player", PlayerBlock(server, *id)}};
    return {200, json::serialize(body)};
}

}  // namespace

void RegisterLegacyEndpoints(SampleServer& server) { server.OnPost("ShowPlayerData.do", ShowPlayerData); }

}  // namespace Kestrune::Tools
