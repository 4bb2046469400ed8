/*
 * Answers one search step from the player's stored state and changes that state in place. The
 * handler finds the session's player, then the region and location by id, and makes every refusal
 * before anything is paid or counted. After that it charges endurance, counts the step and picks
 * rewards, shard, defender and boss from the new step number and the location's data, with no
 * chance involved. What is won goes into the inventory as well as into the answer. The region and
 * location pointers lead into the stored copy, so later requests see what is written through them.
 */
#include "tools/sample-server/SearchEndpoints.h"

#include <algorithm>

#include <boost/json.hpp>

#include "tools/sample-server/JsonFields.h"
#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"
#include "tools/sample-server/WorldsEndpoints.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

SampleAnswer Answer(json::object body) { return {200, json::serialize(body)}; }

// Refusals go out with HTTP status 200 and the string "false" in Success; ErrorCode is there only
// when a code was given.
SampleAnswer Failure(const std::string& error, const std::string& code = "") {
    json::object body{{"Success", "false"}, {"Error", error}};
    if (!code.empty()) body["ErrorCode"] = code;
    return Answer(std::move(body));
}

// effectiveValue and maxValue start equal to the amount, so Give has to raise maxValue when it
// adds to an item made here.
json::object Resource(const std::string& type, int64_t amount) {
    return {{"Amount", {{"baseValue", amount}, {"effectiveValue", amount}, {"maxValue", amount}, {"minValue", 0},
                        {"type", "Amount"}}},
            {"CardTypeID", 0},
            {"Type", type}};
}

// The pointer leads into the stored player, so the caller can charge the stat in place. Null when
// Stats is missing, is no array or lacks the type.
json::object* Stat(json::object& player, const std::string& type) {
    json::value* stats = player.if_contains("Stats");
    if (!stats || !stats->is_array()) return nullptr;
    for (json::value& stat : stats->as_array())
        if (stat.is_object() && Text(stat.as_object(), "type") == type) return &stat.as_object();
    return nullptr;
}

// Adds to the stored inventory's item of that type (a new item when there is none).
void Give(json::object& player, const json::object& reward) {
    json::value& inventory = player["Inventory"];
    if (!inventory.is_array()) inventory = json::array{};
    const std::string type = Text(reward, "Type");
    const json::value* amountValue = reward.if_contains("Amount");
    const int64_t amount = amountValue && amountValue->is_object() ? Int(amountValue->as_object(), "baseValue") : 0;
    for (json::value& item : inventory.as_array()) {
        if (!item.is_object() || Text(item.as_object(), "Type") != type) continue;
        json::value& held = item.as_object()["Amount"];
        // An item whose Amount is missing or no object is repaired to start from 0; its other
        // members stay as they are.
        if (!held.is_object()) held = Resource(type, 0)["Amount"];
        json::object& stat = held.as_object();
        const int64_t now = Int(stat, "baseValue") + amount;
        stat["baseValue"] = now;
        stat["effectiveValue"] = now;
        // With 50 held, a maxValue of 50 and 30 added, baseValue and effectiveValue become 80 and
        // maxValue follows to 80; a maxValue of 1000 would stay.
        if (Int(stat, "maxValue") < now) stat["maxValue"] = now;
        return;
    }
    inventory.as_array().push_back(Resource(type, amount));
}

SampleAnswer SearchInLocation(const json::object& data, SampleServer& server) {
    auto playerId = PlayerOfSession(server, Text(data, "sessionID"));
    if (!playerId)
        return Failure("Your session has expired. Please log in again.", "SESSION_EXPIRED");
    const int64_t regionId = Int(data, "regionID"), locationId = Int(data, "locationID");

    // The player's own copy of the regions, the one "api/ShowRegions" reports.
    json::object& player = PlayerBlock(server, *playerId);
    json::object* region = nullptr;
    json::object* location = nullptr;
    int64_t lastLocationId = 0;
    for (json::value& r : PlayerRegions(server, player)) {
        if (!r.is_object() || Int(r.as_object(), "ID") != regionId) continue;
        region = &r.as_object();
        json::value* locations = region->if_contains("Locations");
        if (!locations || !locations->is_array()) break;
        for (json::value& l : locations->as_array()) {
            if (!l.is_object()) continue;
            // The highest ID marks the region's last location, whatever the order of the list, so
            // the loop runs on after a match. The boss test below uses it.
            lastLocationId = std::max(lastLocationId, Int(l.as_object(), "ID"));
            if (Int(l.as_object(), "ID") == locationId) location = &l.as_object();
        }
        break;
    }
    if (!location || !location->if_contains("Available") || !location->at("Available").is_bool() ||
        !location->at("Available").as_bool())
        return Failure("No such location.");

    const int64_t stepCount = Int(*location, "StepCount");
    int64_t steps = Int(*location, "PlayerSteps");
    if (steps >= stepCount) {
        json::object body{{"Success", "false"}, {"Error", "This location is searched through."}};
        body["Progress"] = *location;
        return Answer(std::move(body));
    }

    const int64_t cost = Int(*location, "StepCost");
    // A player without an ENDURANCE stat searches for free. With 7 left and a cost of 5, 2 remain;
    // the next step is refused and leaves both the stat and PlayerSteps as they were.
    if (json::object* endurance = Stat(player, "ENDURANCE")) {
        const int64_t left = Int(*endurance, "baseValue");
        if (left < cost) return Failure("Not enough energy.");
        (*endurance)["baseValue"] = left - cost;
        (*endurance)["effectiveValue"] = left - cost;
    }
    steps += 1;
    (*location)["PlayerSteps"] = steps;

    json::array rewards{Resource("Money", cost * 10)};
    const json::value* possible = location->if_contains("PossibleRewards");
    if (steps % 2 == 0 && possible && possible->is_array() && !possible->as_array().empty()) {
        const json::array& list = possible->as_array();
        // Steps 2, 4 and 6 give the indexes 0, 1 and 2, wrapped by the size of the list: with two
        // possible rewards, step 6 gives the first one again.
        const json::value& pick = list[size_t(steps / 2 - 1) % list.size()];
        if (pick.is_object()) rewards.push_back(pick);
    }
    for (const json::value& reward : rewards) Give(player, reward.as_object());

    json::array shardsFound;
    json::value* shards = location->if_contains("Shards");
    // Steps 3, 6, 9 and so on yield at most one shard: the first in the list that names a Resource
    // and is not marked Obtained. When none is left, ObtainedResources stays an empty array.
    if (steps % 3 == 0 && shards && shards->is_array()) {
        for (json::value& shard : shards->as_array()) {
            if (!shard.is_object()) continue;
            json::object& piece = shard.as_object();
            const std::string resource = Text(piece, "Resource");
            const json::value* obtained = piece.if_contains("Obtained");
            if (resource.empty() || (obtained && obtained->is_bool() && obtained->as_bool())) continue;
            piece["Obtained"] = true;
            // Each shard found counts towards the region's reward.
            if (Int(*region, "CardsForRewardObtained") < Int(*region, "CardsForRewardCount"))
                (*region)["CardsForRewardObtained"] = Int(*region, "CardsForRewardObtained") + 1;
            json::object found = Resource(resource, 1);
            shardsFound.push_back(found);
            Give(player, found);
            break;
        }
    }

    json::object body{{"Success", "true"}, {"LocationRewards", rewards}, {"ObtainedResources", shardsFound}};
    const int64_t defenderId = Int(*location, "DefenderID");
    // Rounded up for an odd count: of 5 steps the defender stands on step 3, of 4 on step 2, and
    // of 1 on the only step.
    if (defenderId > 0 && steps == (stepCount + 1) / 2) {
        if (const json::value* defenders = location->if_contains("Defenders"); defenders && defenders->is_array())
            for (const json::value& d : defenders->as_array())
                if (d.is_object() && Int(d.as_object(), "ID") == defenderId) body["Defender"] = d;
    }
    if (steps == stepCount && locationId == lastLocationId)
        if (const json::value* boss = region->if_contains("FinalBoss"); boss && boss->is_object()) body["Boss"] = *boss;
    // Copied after the step and the shard are written, so Progress shows both.
    body["Progress"] = *location;
    // A location searched through opens the next one.
    PlayerRegions(server, player);
    body["Player"] = player;
    return Answer(std::move(body));
}

}  // namespace

void RegisterSearchEndpoints(SampleServer& server) { server.OnPost("api/SearchInLocation", SearchInLocation); }

}  // namespace Kestrune::Tools
