/*
 * Answers the campaign requests by editing the player's JSON block in place. Each handler turns
 * the session into a player id, fetches that player's block and goes through PlayerRegions, which
 * makes the copy at first use and updates availability before a region is looked up. FindById and
 * ArrayOf return pointers into the block, so a write through them changes the player's own data. A
 * refusal is still an HTTP 200 answer, with "Success" set to the text "false" and a message.
 */
#include "tools/sample-server/WorldsEndpoints.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tools/sample-server/JsonFields.h"
#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

const char* kExpired = "Your session has expired. Please log in again.";

SampleAnswer Refused(const std::string& error) {
    return {200, json::serialize(json::object{{"Success", "false"}, {"Error", error}})};
}

// Null when the key is missing or holds something other than an array. The pointer must not be
// kept while o gains a new key, since an insertion can move the object's members.
json::array* ArrayOf(json::object& o, const char* key) {
    json::value* v = o.if_contains(key);
    return v && v->is_array() ? &v->as_array() : nullptr;
}

bool Finished(const json::object& location) { return Int(location, "PlayerSteps") >= Int(location, "StepCount"); }

bool AllFinished(json::object& region) {
    json::array* locations = ArrayOf(region, "Locations");
    // A region without a location list has nothing left to search, so it does not hold back the
    // next region.
    if (!locations) return true;
    for (json::value& l : *locations)
        if (l.is_object() && !Finished(l.as_object())) return false;
    return true;
}

// Locations open in id order, each once the one before it is finished.
void OpenLocations(json::object& region) {
    json::array* locations = ArrayOf(region, "Locations");
    if (!locations) return;
    std::vector<json::object*> ordered;
    for (json::value& l : *locations)
        if (l.is_object()) ordered.push_back(&l.as_object());
    // Only the pointers are sorted; the stored list keeps its own order.
    std::sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return Int(*a, "ID") < Int(*b, "ID"); });
    // Locations in a closed region, or in one whose flag is not a boolean, gain nothing here.
    bool open = region["Available"].is_bool() && region["Available"].as_bool();
    for (json::object* l : ordered) {
        if (open) (*l)["Available"] = true;
        // Once an unfinished location is met, open stays false for the rest. With steps 5 of 5, 2
        // of 4 and 0 of 3 the first two locations open and the third is left as it was. Nothing is
        // ever closed again.
        open = open && Finished(*l);
    }
}

json::object* FindById(json::array& list, int64_t id) {
    for (json::value& v : list)
        if (v.is_object() && Int(v.as_object(), "ID") == id) return &v.as_object();
    return nullptr;
}

json::value* InventoryItem(json::object& player, const std::string& type) {
    json::array* inventory = ArrayOf(player, "Inventory");
    if (!inventory) return nullptr;
    for (json::value& item : *inventory)
        if (item.is_object() && Text(item.as_object(), "Type") == type) return &item;
    return nullptr;
}

int64_t Owned(json::object& player, const std::string& type) {
    json::value* item = InventoryItem(player, type);
    if (!item) return 0;
    json::value* amount = item->as_object().if_contains("Amount");
    return amount && amount->is_object() ? Int(amount->as_object(), "baseValue") : 0;
}

// A negative count takes from the item. There is no floor at zero here, so a caller that spends
// checks Owned first, as SearchInLocationFast does.
void AddToInventory(json::object& player, const std::string& type, int64_t count) {
    if (json::value* item = InventoryItem(player, type)) {
        json::value& amount = item->as_object()["Amount"];
        if (amount.is_object()) {
            const int64_t now = Int(amount.as_object(), "baseValue") + count;
            amount.as_object()["baseValue"] = now;
            amount.as_object()["effectiveValue"] = now;
        }
        return;
    }
    // An item the player does not have is added only for a gain; zero or less leaves no empty
    // entry behind.
    if (count <= 0) return;
    if (!ArrayOf(player, "Inventory")) player["Inventory"] = json::array();
    player["Inventory"].as_array().push_back(json::object{
        {"Amount", {{"baseValue", count}, {"effectiveValue", count}, {"maxValue", 2147483647}, {"minValue", 0}, {"type", "Amount"}}},
        {"CardTypeID", 0},
        {"Type", type},
        {"EnergyProperty", nullptr}});
}

// Multiplies each reward's base amount by times: a reward of 3 given 4 times adds 12. Entries that
// are not objects are skipped.
void Give(json::object& player, const json::array& rewards, int64_t times) {
    for (const json::value& r : rewards) {
        if (!r.is_object()) continue;
        const json::value* amount = r.as_object().if_contains("Amount");
        const int64_t count = amount && amount->is_object() ? Int(amount->as_object(), "baseValue") : 0;
        AddToInventory(player, Text(r.as_object(), "Type"), count * times);
    }
}

// Serializes the block as it stands, so it has to come after the last change.
SampleAnswer WithPlayer(json::object& player) {
    return {200, json::serialize(json::object{{"Success", "true"}, {"Player", player}})};
}

SampleAnswer ShowRegions(const json::object& data, SampleServer& server) {
    std::optional<int> id = PlayerOfSession(server, Text(data, "sessionID"));
    if (!id) return Refused(kExpired);
    json::object& player = PlayerBlock(server, *id);
    return {200, json::serialize(json::object{{"Success", "true"}, {"Regions", PlayerRegions(server, player)}})};
}

SampleAnswer ObtainRegionReward(const json::object& data, SampleServer& server) {
    std::optional<int> id = PlayerOfSession(server, Text(data, "sessionID"));
    if (!id) return Refused(kExpired);
    json::object& player = PlayerBlock(server, *id);
    json::object* region = FindById(PlayerRegions(server, player), Int(data, "regionID"));
    // A closed region gets the same refusal as an unknown id.
    if (!region || !(*region)["Available"].is_bool() || !(*region)["Available"].as_bool())
        return Refused("There is no such region.");
    if (region->if_contains("RewardObtained") && (*region)["RewardObtained"].is_bool() &&
        (*region)["RewardObtained"].as_bool())
        return Refused("The region reward is already claimed.");
    if (Int(*region, "CardsForRewardObtained") < Int(*region, "CardsForRewardCount"))
        return Refused("Collect every card of the region first.");
    (*region)["RewardObtained"] = true;
    // Looked up after the flag is written, because adding a missing "RewardObtained" key can move
    // the region's members and leave an earlier pointer stale.
    if (json::array* rewards = ArrayOf(*region, "Rewards")) Give(player, *rewards, 1);
    return WithPlayer(player);
}

// Spends count scrolls and count endurance bottles together and pays every possible reward count
// times. For bottles = 3 that takes 3 of each and, when the location lists no rewards, pays 20 * 3
// = 60 "Money".
SampleAnswer SearchInLocationFast(const json::object& data, SampleServer& server) {
    std::optional<int> id = PlayerOfSession(server, Text(data, "sessionID"));
    if (!id) return Refused(kExpired);
    json::object& player = PlayerBlock(server, *id);
    json::object* region = FindById(PlayerRegions(server, player), Int(data, "regionID"));
    json::array* locations = region ? ArrayOf(*region, "Locations") : nullptr;
    json::object* location = locations ? FindById(*locations, Int(data, "locationID")) : nullptr;
    if (!location) return Refused("There is no such location.");
    if (!Finished(*location)) return Refused("Search the location to its end first.");
    const int64_t count = Int(data, "bottles");
    // A negative count would pass the ownership test below and turn the two subtractions into
    // gains.
    if (count < 1) return Refused("Choose how many to spend.");
    // Both items are checked before either is taken, so a refusal leaves the inventory untouched.
    if (Owned(player, "scroll") < count || Owned(player, "Endurance bottle") < count)
        return Refused("Not enough scrolls or endurance bottles.");
    AddToInventory(player, "scroll", -count);
    AddToInventory(player, "Endurance bottle", -count);
    json::array* possible = ArrayOf(*location, "PossibleRewards");
    if (possible && !possible->empty()) Give(player, *possible, count);
    else AddToInventory(player, "Money", 20 * count);
    return WithPlayer(player);
}

}  // namespace

json::array& PlayerRegions(SampleServer& server, json::object& player) {
    // A stored value that is not an array counts as missing and is replaced by a fresh copy. File
    // text that does not parse to an array gives an empty list.
    if (!ArrayOf(player, "CampaignRegions")) {
        boost::system::error_code error;
        json::value file = json::parse(server.ReadDataFile("campaign/regions.json"), error);
        player["CampaignRegions"] = !error && file.is_array() ? file.as_array() : json::array();
    }
    json::array& regions = player["CampaignRegions"].as_array();
    // Starts true so that the first region in the list opens without a condition. Regions follow
    // list order, not id order.
    bool previousDone = true;
    for (json::value& r : regions) {
        if (!r.is_object()) continue;
        json::object& region = r.as_object();
        // Set before OpenLocations, which reads this flag to decide whether the region's first
        // location may open.
        if (previousDone) region["Available"] = true;
        OpenLocations(region);
        // The region must itself be open: a closed one without locations would otherwise count as
        // finished and open the region after it.
        previousDone = region["Available"].is_bool() && region["Available"].as_bool() && AllFinished(region);
    }
    return regions;
}

void RegisterWorldsEndpoints(SampleServer& server) {
    server.OnPost("api/ShowRegions", ShowRegions);
    server.OnPost("ObtainRegionReward.do", ObtainRegionReward);
    server.OnPost("api/SearchInLocationFast", SearchInLocationFast);
}

}  // namespace Kestrune::Tools
