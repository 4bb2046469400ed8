// The chat server's check of a login against the game server's accounts.
#include <boost/json.hpp>

#include <mutex>

#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {

namespace json = boost::json;

namespace {

// Turns a missing member and one of the wrong kind both into null, so the nested lookups below can
// be chained.
const json::object* Object(const json::value* v) { return v && v->is_object() ? &v->as_object() : nullptr; }

std::string Text(const json::object* o, const char* key) {
    const json::value* v = o ? o->if_contains(key) : nullptr;
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

bool Holds(const json::value* ids, long long id) {
    if (!ids || !ids->is_array()) return false;
    for (const auto& v : ids->as_array())
        if (v.is_int64() && v.as_int64() == id) return true;
    return false;
}

}  // namespace

std::optional<ChatIdentity> SampleServer::ChatPlayer(const ChatLoginData& login) {
    long long id = 0;
    try {
        size_t used = 0;
        id = std::stoll(login.playerID, &used);
        // stoll stops at the first character it cannot use, so "12x" would pass as 12 without
        // comparing the length used.
        if (used != login.playerID.size() || id <= 0) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Held until the return, as the pointers below lead into the shared state; the identity
    // returned holds copies.
    std::lock_guard lock(mutex_);
    const json::object* state = Object(state_.if_contains("login"));
    if (!state) return std::nullopt;
    bool known = false;
    if (const json::object* devices = Object(state->if_contains("devices")))
        if (const json::value* v = devices->if_contains(login.deviceID)) known = v->is_int64() && v->as_int64() == id;
    // The account is tried when the device is not linked to this player. An account without a
    // passHash reads as empty text, so an empty hash must not reach the comparison.
    if (!known && !login.email.empty() && !login.passHash.empty())
        if (const json::object* accounts = Object(state->if_contains("accounts")))
            if (const json::object* account = Object(accounts->if_contains(login.email)))
                known = Text(account, "passHash") == login.passHash && Holds(account->if_contains("players"), id);
    if (!known) return std::nullopt;
    ChatIdentity who;
    // Rebuilt from the number, since stoll also accepts forms such as "+12", which would miss the
    // key "12".
    const std::string key = std::to_string(id);
    if (const json::object* players = Object(state->if_contains("players")))
        who.name = Text(Object(players->if_contains(key)), "Name");
    if (const json::object* blocks = Object(state_.if_contains("playerStates")))
        if (const json::object* block = Object(blocks->if_contains(key)))
            who.graphic = Text(Object(block->if_contains("Avatar")), "graphicPartName");
    return who;
}

}  // namespace Kestrune::Tools
