/*
 * Logs players in by device or by e-mail account and hands out session ids, keeping its records in
 * the login part of the server's state. Login picks the path: DeviceLogin finds or makes the
 * device's player, while AccountLogin checks the password hash first and can also open an account
 * or add a player. Successful paths end in LoggedIn, which ties the device to the player, stores a
 * new session and builds the answer. Later requests carry that session id, and PlayerOfSession
 * turns it back into a player id. PreLogin changes none of these links and reports what a device
 * is tied to.
 */
#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/JsonFields.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <random>

#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

constexpr int kMaxPlayersPerAccount = 3;

// The login part of the server's state:
//   devices: device id -> player id; accounts: e-mail -> {passHash, players: [ids]};
//   players: id -> {Name, PlayerWay, account}; sessions: session id -> player id; nextPlayerId.
json::object& LoginState(SampleServer& server) {
    // The tables are made on first use, or when the entry is not an object. Table relies on this,
    // since as_object fails on a name that is not there.
    json::value& login = server.state()["login"];
    if (!login.is_object()) {
        login = json::object{{"devices", json::object{}},  {"accounts", json::object{}},
                             {"players", json::object{}},  {"sessions", json::object{}},
                             {"nextPlayerId", 1001}};
    }
    return login.as_object();
}

json::object& Table(json::object& state, const char* name) { return state[name].as_object(); }

// Takes only a JSON boolean: the string "true" and the number 1 both read as false.
bool Flag(const json::object& data, const char* key) {
    const json::value* v = data.if_contains(key);
    return v && v->is_bool() && v->as_bool();
}

// Reads JSON integers only; strings, fractions and missing fields give 0, which is no player id
// because ids start at 1001.
int Number(const json::object& data, const char* key) {
    const json::value* v = data.if_contains(key);
    return v && v->is_int64() ? int(v->as_int64()) : 0;
}

bool IsFull(const json::object& data) {
    const json::value* v = data.if_contains("Type");
    return v && ((v->is_string() && v->as_string() == "FULL") || (v->is_int64() && v->as_int64() == 1));
}

bool IsHexDigest(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string NewSessionId() {
    static std::random_device device;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[device() % 16];
    return id;
}

// Puts the code in a nested error object and still answers with status 200, so a client has to
// read Success, which is a string.
SampleAnswer Error(const char* code) {
    json::object body{{"Success", "false"}, {"error", json::object{{"error", code}}}};
    return {200, json::serialize(body)};
}

// Compares without regard to case, so "Wolf" blocks "WOLF". Spaces count, so "Wolf " is another
// name.
bool NameTaken(json::object& state, const std::string& name) {
    for (const auto& [id, player] : Table(state, "players"))
        if (Lower(Text(player.as_object(), "Name")) == Lower(name)) return true;
    return false;
}

// Checks a new player's name; on success makes the player and returns its id.
std::optional<int> CreatePlayer(json::object& state, const json::object& data, const char** error) {
    std::string name = Text(data, "PlayerName");
    if (name.find_first_not_of(" \t\r\n") == std::string::npos) {
        *error = "NOT_ENOUGH_PARAMS";
        return std::nullopt;
    }
    if (NameTaken(state, name)) {
        *error = "EXIST_PLAYER_NAME";
        return std::nullopt;
    }
    // The id is taken only after both name checks, so a refused name uses none up. The first
    // player gets 1001 and leaves 1002 for the next.
    int id = int(state["nextPlayerId"].as_int64());
    state["nextPlayerId"] = id + 1;
    // An empty account means the player is not yet tied to an e-mail; NewAccount and PreLogin test
    // for it.
    Table(state, "players")[std::to_string(id)] =
        json::object{{"Name", name}, {"PlayerWay", Number(data, "PlayerWay")}, {"account", ""}};
    return id;
}

std::optional<int> DevicePlayer(json::object& state, const std::string& deviceId) {
    const json::value* id = Table(state, "devices").if_contains(deviceId);
    return id && id->is_int64() ? std::optional<int>(int(id->as_int64())) : std::nullopt;
}

// Call it only with an id that has a record: the lookup adds a null for an unknown one and
// as_object then fails.
json::object& PlayerRecord(json::object& state, int id) { return Table(state, "players")[std::to_string(id)].as_object(); }

SampleAnswer LoggedIn(SampleServer& server, json::object& state, const std::string& deviceId, int id) {
    // Overwrites an earlier link, so after an account login the device's next device login reaches
    // the player chosen last.
    Table(state, "devices")[deviceId] = id;
    std::string session = NewSessionId();
    Table(state, "sessions")[session] = id;
    json::object& player = PlayerRecord(state, id);
    const std::string name = Text(player, "Name");
    json::object body{{"Success", "true"},
                      {"SessionID", session},
                      {"playerId", id},
                      {"PlayerName", name},
                      {"ChatServerIP", server.options().chatHost},
                      {"ChatServerPort", std::to_string(server.options().chatPort)},
                      {"PlayerLanguage", "EN"},
                      {"Player", PlayerBlock(server, id)}};
    return {200, json::serialize(body)};
}

SampleAnswer DeviceLogin(SampleServer& server, json::object& state, const json::object& data,
                         const std::string& deviceId) {
    std::optional<int> existing = DevicePlayer(state, deviceId);
    // Without newPlayer the device must have a player already, with it the device must have none.
    // This way a device login cannot replace a link.
    if (!Flag(data, "newPlayer")) {
        if (!existing) return Error("NOT_EXIST_PLAYER_BY_DEVICE");
        return LoggedIn(server, state, deviceId, *existing);
    }
    if (existing) return Error("PLAYER_ALREADY_LINKED_BY_DEVICE");
    const char* error = nullptr;
    std::optional<int> id = CreatePlayer(state, data, &error);
    if (!id) return Error(error);
    return LoggedIn(server, state, deviceId, *id);
}

SampleAnswer NewAccount(SampleServer& server, json::object& state, const json::object& data,
                        const std::string& deviceId, const std::string& email) {
    json::object& accounts = Table(state, "accounts");
    // Checked before a player is made, so a taken e-mail leaves no player without an account
    // behind.
    if (accounts.contains(email)) return Error("EXIST_PAIR_ACCOUNT_PASS");
    std::optional<int> id;
    if (Flag(data, "newPlayer")) {
        const char* error = nullptr;
        id = CreatePlayer(state, data, &error);
        if (!id) return Error(error);
    } else {
        id = DevicePlayer(state, deviceId);
        if (!id) return Error("NOT_EXIST_PLAYER_BY_DEVICE");
        if (!Text(PlayerRecord(state, *id), "account").empty()) return Error("PLAYER_ALREADY_LINKED_BY_ACCOUNT");
    }
    // The link is kept on both sides: the account lists the player and the player names the
    // account. Write both together, as AccountLogin does when it adds a player.
    accounts[email] = json::object{{"passHash", Text(data, "passHash")}, {"players", json::array{*id}}};
    PlayerRecord(state, *id)["account"] = email;
    return LoggedIn(server, state, deviceId, *id);
}

SampleAnswer AccountLogin(SampleServer& server, json::object& state, const json::object& data,
                          const std::string& deviceId) {
    std::string email = Lower(Text(data, "email"));
    std::string hash = Text(data, "passHash");
    if (email.empty() || hash.empty()) return Error("NOT_ENOUGH_PARAMS");
    // A hash made with another salt, or no MD5 digest at all, cannot match any password.
    if (Text(data, "logsalt") != server.options().loginSalt || !IsHexDigest(hash))
        return Error("NOT_VALID_PAIR_ACCOUNT_PASS");
    if (Flag(data, "newAccount")) return NewAccount(server, state, data, deviceId, email);
    json::value* found = Table(state, "accounts").if_contains(email);
    if (!found) return Error("NOT_EXIST_ACCOUNT");
    json::object& account = found->as_object();
    if (Text(account, "passHash") != hash) return Error("NOT_VALID_PAIR_ACCOUNT_PASS");
    // This reference survives CreatePlayer, which adds to the players table and leaves the
    // accounts alone.
    json::array& players = account["players"].as_array();
    if (Flag(data, "newPlayer")) {
        if (int(players.size()) >= kMaxPlayersPerAccount) return Error("ACCOUNT_IS_FULL");
        const char* error = nullptr;
        std::optional<int> id = CreatePlayer(state, data, &error);
        if (!id) return Error(error);
        players.push_back(*id);
        PlayerRecord(state, *id)["account"] = email;
        return LoggedIn(server, state, deviceId, *id);
    }
    if (players.empty()) return Error("CAN_NOT_FIND_PLAYER");
    // Falls back to the account's first player. With players 1001 and 1004, a playerId of 1004
    // picks 1004, while 1003 or none picks 1001.
    int wanted = Number(data, "playerId");
    int id = int(players.front().as_int64());
    for (const json::value& p : players)
        if (p.as_int64() == wanted) id = wanted;
    return LoggedIn(server, state, deviceId, id);
}

SampleAnswer PreLogin(const json::object& data, SampleServer& server) {
    json::object& state = LoginState(server);
    std::optional<int> player = DevicePlayer(state, Text(data, "deviceID"));
    bool hasAccount = player && !Text(PlayerRecord(state, *player), "account").empty();
    json::object body{{"HasAccount", hasAccount}, {"HasCharacter", player.has_value()}, {"Localization", ""}};
    return {200, json::serialize(body)};
}

SampleAnswer Login(const json::object& data, SampleServer& server) {
    json::object& state = LoginState(server);
    std::string deviceId = Text(data, "deviceID");
    // The device id becomes a table key in LoggedIn, so both kinds of login need one.
    if (deviceId.empty()) return Error("NOT_ENOUGH_PARAMS");
    if (IsFull(data)) return AccountLogin(server, state, data, deviceId);
    return DeviceLogin(server, state, data, deviceId);
}

}  // namespace

void RegisterLoginEndpoints(SampleServer& server) {
    server.OnPost("api/PreLogin", PreLogin);
    server.OnPost("api/Login", Login);
}

std::optional<int> PlayerOfSession(SampleServer& server, const std::string& sessionId) {
    const json::value* id = Table(LoginState(server), "sessions").if_contains(sessionId);
    return id && id->is_int64() ? std::optional<int>(int(id->as_int64())) : std::nullopt;
}

}  // namespace Kestrune::Tools
