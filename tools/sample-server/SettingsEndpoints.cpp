/*
 * Serves the avatar and rename requests of a signed-in player. Each handler first turns the
 * sessionID into a player id, then works on the stored player block through a reference, so its
 * changes outlast the request. The avatar list is built per request from the data file and the
 * player's level, and the same list decides what may be chosen. A rename is paid from the
 * inventory, and the new name goes into the login state rather than straight into the block.
 */
#include "tools/sample-server/SettingsEndpoints.h"

#include <boost/json.hpp>

#include <optional>
#include <string>

#include "tools/sample-server/JsonFields.h"
#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SamplePlayers.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

const char* kExpired = "Your session has expired. Please log in again.";

SampleAnswer Refused(const std::string& error) {
    return {200, json::serialize(json::object{{"Success", "false"}, {"Error", error}})};
}
SampleAnswer Done(json::object body = {}) {
    body["Success"] = "true";
    return {200, json::serialize(body)};
}

const json::object* ObjectAt(const json::object& o, const char* key) {
    const json::value* v = o.if_contains(key);
    return v && v->is_object() ? &v->as_object() : nullptr;
}

int64_t BaseValue(const json::object* stat) { return stat ? Int(*stat, "baseValue") : 0; }

// A player block without a LEVEL stat counts as level 1; with several, the first one decides.
int64_t PlayerLevel(const json::object& player) {
    const json::value* stats = player.if_contains("Stats");
    if (!stats || !stats->is_array()) return 1;
    for (const json::value& s : stats->as_array())
        if (s.is_object() && Text(s.as_object(), "type") == "LEVEL") return BaseValue(&s.as_object());
    return 1;
}

// Finds without adding an item: null when the player has none of that type, which ChangePlayerName
// counts as holding 0.
json::object* Item(json::object& player, const std::string& type) {
    json::value& inventory = player["Inventory"];
    if (!inventory.is_array()) return nullptr;
    for (json::value& i : inventory.as_array())
        if (i.is_object() && Text(i.as_object(), "Type") == type) return &i.as_object();
    return nullptr;
}

// The avatars of the data file as this player sees them.
json::array Avatars(const SampleServer& server, const json::object& player) {
    boost::system::error_code ec;
    const json::value file = json::parse(server.ReadDataFile("player/avatars.json"), ec);
    // A missing file reads as empty text, which does not parse, so the answer carries an empty
    // list instead of an error.
    const json::value* list = !ec && file.is_object() ? file.as_object().if_contains("Avatars") : nullptr;
    json::array out;
    if (!list || !list->is_array()) return out;
    const int64_t level = PlayerLevel(player);
    for (const json::value& a : list->as_array()) {
        if (!a.is_object()) continue;
        const int64_t opensAt = Int(a.as_object(), "level");
        // At level 5 an avatar with level 5 is available and one with level 6 is not, but both are
        // listed.
        out.push_back(json::object{{"available", level >= opensAt},
                                   {"graphicPartName", Text(a.as_object(), "graphicPartName")},
                                   {"level", opensAt}});
    }
    return out;
}

std::optional<int> SessionPlayerId(const json::object& data, SampleServer& server) {
    return PlayerOfSession(server, Text(data, "sessionID"));
}

SampleAnswer ShowPlayerAvatars(const json::object& data, SampleServer& server) {
    std::optional<int> id = SessionPlayerId(data, server);
    if (!id) return Refused(kExpired);
    return Done({{"Avatars", Avatars(server, PlayerBlock(server, *id))}});
}

SampleAnswer ChangePlayerAvatar(const json::object& data, SampleServer& server) {
    std::optional<int> id = SessionPlayerId(data, server);
    if (!id) return Refused(kExpired);
    json::object& player = PlayerBlock(server, *id);
    const json::object* asked = ObjectAt(data, "avatar");
    // Only the name is taken from the request; level and availability come from the server's own
    // list.
    const std::string name = asked ? Text(*asked, "graphicPartName") : std::string();
    for (const json::value& a : Avatars(server, player)) {
        const json::object& avatar = a.as_object();
        if (Text(avatar, "graphicPartName") != name) continue;
        // No type check is needed here, since Avatars writes "available" as a bool into each entry
        // it makes.
        if (!avatar.at("available").as_bool()) return Refused("This avatar opens at a higher level.");
        player["Avatar"] = avatar;
        return Done({{"Player", player}});
    }
    return Refused("No such avatar.");
}

SampleAnswer ChangePlayerName(const json::object& data, SampleServer& server) {
    std::optional<int> id = SessionPlayerId(data, server);
    if (!id) return Refused(kExpired);
    json::object& player = PlayerBlock(server, *id);
    const std::string name = Text(data, "name");
    // The second test refuses names made of blanks alone, such as four spaces, which pass the
    // length test.
    if (name.size() < 4 || name.find_first_not_of(" \t") == std::string::npos)
        return Refused("The name field can't be empty. It must contain 4 letters or more.");
    // The player's own present name does not count as taken.
    if (std::optional<KnownPlayer> other = FindKnownPlayerByName(server, name); other && other->id != *id)
        return Refused("This name is already taken.");
    const json::object* config = ObjectAt(player, "Config");
    // No Config object means a price of 0, which a player without any "Premium money" item can
    // also meet.
    const int64_t price = config ? Int(*config, "ChangeNamePrice") : 0;
    json::object* gems = Item(player, "Premium money");
    json::value* amount = gems ? gems->if_contains("Amount") : nullptr;
    const int64_t held = amount && amount->is_object() ? BaseValue(&amount->as_object()) : 0;
    if (held < price) return Refused("Not enough gems.");
    if (amount && amount->is_object()) {
        // All refusals lie above, so gems are taken only for a rename that goes through. With 100
        // held and a price of 30, both values become 70.
        amount->as_object()["baseValue"] = held - price;
        amount->as_object()["effectiveValue"] = held - price;
    }
    // Each level is created when absent, so a first rename also works on a bare state. For player
    // 7 the name ends up at login.players["7"].Name.
    json::value& login = server.state()["login"];
    if (!login.is_object()) login = json::object();
    json::value& players = login.as_object()["players"];
    if (!players.is_object()) players = json::object();
    json::value& entry = players.as_object()[std::to_string(*id)];
    if (!entry.is_object()) entry = json::object();
    entry.as_object()["Name"] = name;
    // The block is looked up again now that the name is stored, instead of reusing the reference
    // taken before the change.
    return Done({{"Player", PlayerBlock(server, *id)}});
}

}  // namespace

void RegisterSettingsEndpoints(SampleServer& server) {
    server.OnPost("api/ShowPlayerAvatars", ShowPlayerAvatars);
    server.OnPost("api/ChangePlayerAvatar", ChangePlayerAvatar);
    server.OnPost("api/ChangePlayerName", ChangePlayerName);
}

}  // namespace Kestrune::Tools
