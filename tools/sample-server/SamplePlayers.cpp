#include "tools/sample-server/SamplePlayers.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>

#include "tools/sample-server/GuildEndpoints.h"
#include "tools/sample-server/JsonFields.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

json::array StoredPlayers(const SampleServer& server) {
    boost::system::error_code ec;
    json::value file = json::parse(server.ReadDataFile("social/players.json"), ec);
    const json::value* list = !ec && file.is_object() ? file.as_object().if_contains("Players") : nullptr;
    return list && list->is_array() ? list->as_array() : json::array();
}

std::string AvatarName(const json::object& o) {
    const json::value* avatar = o.if_contains("Avatar");
    return avatar && avatar->is_object() ? Text(avatar->as_object(), "graphicPartName") : std::string();
}

// The accounts the login endpoints made: id -> record with "Name".
const json::object* Accounts(SampleServer& server) {
    const json::value* login = server.state().if_contains("login");
    const json::value* players = login && login->is_object() ? login->as_object().if_contains("players") : nullptr;
    return players && players->is_object() ? &players->as_object() : nullptr;
}

json::value StatOf(const json::object& block, const char* type) {
    const json::value* stats = block.if_contains("Stats");
    if (stats && stats->is_array())
        for (const json::value& s : stats->as_array())
            if (s.is_object() && Text(s.as_object(), "type") == type) return s;
    return nullptr;
}

KnownPlayer AccountPlayer(SampleServer& server, int id, const std::string& name) {
    const json::object& block = PlayerBlock(server, id);
    KnownPlayer p{id, name, AvatarName(block)};
    const json::value level = StatOf(block, "LEVEL");
    if (level.is_object()) p.level = Int(level.as_object(), "baseValue");
    p.power = p.level * 100;  // the sample server keeps no guild power for accounts
    p.account = true;
    return p;
}

int64_t Base(const json::object& o, const char* key) {
    const json::value* stat = o.if_contains(key);
    return stat && stat->is_object() ? Int(stat->as_object(), "baseValue") : 0;
}

KnownPlayer StoredPlayer(const json::object& o) {
    KnownPlayer p{int(Int(o, "PlayerId")), Text(o, "Name"), AvatarName(o)};
    p.level = std::max<int64_t>(1, Base(o, "Level"));
    p.power = Base(o, "PowerForGuilds");
    p.lastEntrance = Int(o, "LastEntrance");
    return p;
}

// The default army of a block: its squads in the battle form, and its cards.
void ArmyOf(const json::object& block, json::object& profile) {
    json::array squads, cards;
    const json::value* armies = block.if_contains("Armies");
    const int64_t index = Int(block, "PlayerArmyIndex");
    if (armies && armies->is_array())
        for (const json::value& a : armies->as_array()) {
            if (!a.is_object() || Int(a.as_object(), "ID") != index) continue;
            const json::value* list = a.as_object().if_contains("Squads");
            if (!list || !list->is_array()) continue;
            for (const json::value& s : list->as_array()) {
                const json::value* members = s.is_object() ? s.as_object().if_contains("Cards") : nullptr;
                if (!members || !members->is_array() || members->as_array().empty()) continue;
                for (const json::value& c : members->as_array()) cards.push_back(c);
                squads.push_back(json::object{{"Cards", *members}, {"Squad", Int(s.as_object(), "Number")}});
            }
        }
    profile["Army"] = json::object{{"Squads", squads}};
    profile["Cards"] = cards;
}

}  // namespace

std::optional<KnownPlayer> FindKnownPlayer(SampleServer& server, int id) {
    if (const json::object* accounts = Accounts(server))
        if (const json::value* a = accounts->if_contains(std::to_string(id)); a && a->is_object())
            return AccountPlayer(server, id, Text(a->as_object(), "Name"));
    for (const json::value& p : StoredPlayers(server))
        if (p.is_object() && Int(p.as_object(), "PlayerId") == id)
            return StoredPlayer(p.as_object());
    return std::nullopt;
}

std::optional<KnownPlayer> FindKnownPlayerByName(SampleServer& server, const std::string& name) {
    const std::string wanted = Lower(name);
    if (wanted.empty()) return std::nullopt;
    if (const json::object* accounts = Accounts(server))
        for (const auto& [key, a] : *accounts)
            if (a.is_object() && Lower(Text(a.as_object(), "Name")) == wanted)
                return AccountPlayer(server, std::atoi(std::string(key).c_str()), Text(a.as_object(), "Name"));
    for (const json::value& p : StoredPlayers(server))
        if (p.is_object() && Lower(Text(p.as_object(), "Name")) == wanted)
            return StoredPlayer(p.as_object());
    return std::nullopt;
}

std::optional<json::object> PublicProfile(SampleServer& server, int id) {
    std::optional<KnownPlayer> known = FindKnownPlayer(server, id);
    if (!known) return std::nullopt;
    if (const json::object* accounts = Accounts(server); accounts && accounts->contains(std::to_string(id))) {
        const json::object& block = PlayerBlock(server, id);
        json::object profile{{"PlayerId", id}, {"Name", known->name}, {"Trophies", json::array()}};
        if (const json::value* avatar = block.if_contains("Avatar")) profile["Avatar"] = *avatar;
        profile["Level"] = StatOf(block, "LEVEL");
        profile["Vip"] = StatOf(block, "VIP");
        profile["PowerForGuilds"] = nullptr;  // the sample server keeps no guild power for accounts
        profile["Guild"] = GuildSummary(server, id);
        ArmyOf(block, profile);
        return profile;
    }
    for (const json::value& p : StoredPlayers(server))
        if (p.is_object() && Int(p.as_object(), "PlayerId") == id) {
            json::object profile = p.as_object();
            profile.erase("LastEntrance");
            profile["Guild"] = GuildSummary(server, id);
            return profile;
        }
    return std::nullopt;
}

}  // namespace Kestrune::Tools
