/*
 * Answers a signed-in player's campaign requests from JSON lists that are read again for each
 * request. Two routes share the handler built by ListAnswer, while ShowEvent picks a single event
 * through FindEvent. The handlers check the session before they read data, and failures travel in
 * the body with status 200.
 */
#include "tools/sample-server/CampaignEndpoints.h"
#include "tools/sample-server/JsonFields.h"

#include <boost/json.hpp>

#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

// The list in campaign/FILE; empty when the file is missing or not a JSON list.
json::array List(const SampleServer& server, const std::string& file) {
    boost::system::error_code error;
    // The overload with an error code reports malformed text there instead of throwing out of the
    // handler.
    json::value value = json::parse(server.ReadDataFile("campaign/" + file), error);
    return !error && value.is_array() ? value.as_array() : json::array{};
}

SampleAnswer Expired() {
    json::object body{{"Success", "false"},
                      {"Error", "Your session has expired. Please log in again."},
                      {"ErrorCode", "SESSION_EXPIRED"}};
    return {200, json::serialize(body)};
}

// An endpoint that answers the list of FILE under KEY to a known session.
SampleServer::PostHandler ListAnswer(std::string file, std::string key, bool oldStyle = false) {
    // The handler outlives this call, so it owns its copies of file and key.
    return [file = std::move(file), key = std::move(key), oldStyle](const json::object& data, SampleServer& server) {
        if (!PlayerOfSession(server, Text(data, "sessionID"))) return Expired();
        json::object body{{"Success", "true"}, {key, List(server, file)}};
        if (oldStyle) body["AchievementsCounter"] = "0";
        return SampleAnswer{200, json::serialize(body)};
    };
}

// The event of that id, a child event included.
const json::value* FindEvent(const json::array& events, const std::string& id) {
    for (const json::value& event : events) {
        if (!event.is_object()) continue;
        // The search goes depth first: for "2" in a list of 1 (with child 2) and 3, the child is
        // returned before 3 is visited. The pointer refers into the list passed in.
        if (Text(event.as_object(), "Id") == id) return &event;
        if (const json::value* children = event.as_object().if_contains("Children"); children && children->is_array())
            if (const json::value* child = FindEvent(children->as_array(), id)) return child;
    }
    return nullptr;
}

SampleAnswer ShowEvent(const json::object& data, SampleServer& server) {
    if (!PlayerOfSession(server, Text(data, "sessionID"))) return Expired();
    const std::string id = Text(data, "eventID");
    // Keeps the list alive while FindEvent's pointer into it is in use; the body then copies the
    // event.
    const json::array events = List(server, "events.json");
    if (const json::value* event = FindEvent(events, id)) {
        json::object body{{"Success", "true"}, {"Event", *event}};
        return {200, json::serialize(body)};
    }
    json::object body{{"Success", "false"}, {"Error", "No such event."}};
    return {200, json::serialize(body)};
}

}  // namespace

void RegisterCampaignEndpoints(SampleServer& server) {
    server.OnPost("api/TripShowRegions", ListAnswer("trip-regions.json", "Regions"));
    server.OnPost("api/ShowEvents", ListAnswer("events.json", "Events"));
    server.OnPost("api/ShowEvent", ShowEvent);
}

}  // namespace Kestrune::Tools
