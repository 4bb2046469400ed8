/*
 * Answers the arena requests from each player's own copy of the arena list, which sits in the
 * server's state under arenaStates. A handler resolves the session first, then calls Prepare, and
 * only then takes references to the player's block and arenas. It changes the stored arena in
 * place and answers with View, which works on a copy and adds the leaderboard, place and nearest
 * reward. Item costs go through Held, fights through FightOpponent and claimed items through
 * GiveReward. Wins reach the rewards through OpenRewards, whose ids ObtainAwaitReward later looks
 * up.
 */
#include "tools/sample-server/ArenaEndpoints.h"
#include "tools/sample-server/JsonFields.h"

#include <boost/json.hpp>

#include <algorithm>
#include <optional>
#include <string>

#include "tools/sample-server/BattleEndpoints.h"
#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

// The refusal for a request whose sessionID leads PlayerOfSession to no player.
const char* kExpired = "Your session has expired. Please log in again.";

// A refusal keeps the status 200; only the body tells it from a success, and Success is the string
// "false", not a JSON bool.
SampleAnswer Refused(const std::string& error) {
    return {200, json::serialize(json::object{{"Success", "false"}, {"Error", error}})};
}

// Makes the key when it is missing and replaces a value of another type with an empty array, so
// the result can be used at once. Making a key can move the object's other values, so a reference
// taken earlier from the same object must not be used afterwards.
json::array& ArrayIn(json::object& o, const char* key) {
    json::value& v = o[key];
    if (!v.is_array()) v = json::array();
    return v.as_array();
}

// The same for an object: a missing or mistyped value becomes an empty one, with the same risk to
// earlier references into o.
json::object& ObjectIn(json::object& o, const char* key) {
    json::value& v = o[key];
    if (!v.is_object()) v = json::object();
    return v.as_object();
}

// Only a JSON true counts: a missing key, the string "true" and the number 1 all give false.
bool Flag(const json::object& o, const char* key) {
    const json::value* v = o.if_contains(key);
    return v && v->is_bool() && v->as_bool();
}

// The player's arenas, copied from the data file at the first use.
json::array& Arenas(SampleServer& server, int playerId) {
    json::object& all = ObjectIn(server.state(), "arenaStates");
    const std::string key = std::to_string(playerId);
    // The file is read only while the player has no entry. One that does not parse, or is not an
    // array, leaves an empty list under the key, so later requests find no arenas instead of
    // reading it again.
    if (!all.contains(key)) {
        boost::system::error_code error;
        json::value file = json::parse(server.ReadDataFile("arena/arenas.json"), error);
        all[key] = !error && file.is_array() ? file.as_array() : json::array();
    }
    return all[key].as_array();
}

// The first arena with the id, or nullptr. An empty past accepts current and past arenas alike; a
// set one must equal IsPast, where a missing IsPast counts as false. The pointer leads into the
// list, so changes through it are stored.
json::object* FindArena(json::array& arenas, int64_t id, std::optional<bool> past) {
    for (json::value& a : arenas)
        if (a.is_object() && Int(a.as_object(), "ArenaID") == id && (!past || Flag(a.as_object(), "IsPast") == *past))
            return &a.as_object();
    return nullptr;
}

// The count of an inventory item; `change` is added first (never below 0).
int64_t Held(json::object& player, const std::string& type, int64_t change = 0) {
    // The first item of the type decides. An item the player does not have gives 0 and is not
    // created, even for a positive change. Holding 5 with a change of -8 leaves 0, not -3, so
    // callers compare the count with the price before they charge.
    for (json::value& item : ArrayIn(player, "Inventory")) {
        if (!item.is_object() || Text(item.as_object(), "Type") != type) continue;
        json::object& amount = ObjectIn(item.as_object(), "Amount");
        const int64_t now = std::max<int64_t>(0, Int(amount, "baseValue") + change);
        amount["baseValue"] = now;
        amount["effectiveValue"] = now;
        return now;
    }
    return 0;
}

// Built like the ScoreResource of the file's rows, so scoreOf in View finds the player's power at
// Amount.baseValue as it does theirs.
json::object Score(int64_t power) {
    return {{"Amount", {{"baseValue", power}, {"effectiveValue", power}, {"maxValue", 2147483647}, {"minValue", 0},
                        {"type", "Amount"}}},
            {"CardTypeID", 0},
            {"Type", "Arena power"}};
}

// The arena as the player sees it: leaderboard with the own row, place, item count, nearest reward.
json::object View(SampleServer& server, int playerId, json::object arena) {
    json::object& player = PlayerBlock(server, playerId);
    // Keys are made first: adding one may move the others, and references into them with it.
    for (const char* key : {"PlayerState", "Members", "Rewards", "ArenaMembersCount"}) arena[key];
    // A copy: the place, item count and nearest reward set below reach only the answer, through
    // the assignment to PlayerState near the end. The stored state keeps just what the handlers
    // write.
    json::object state = ObjectIn(arena, "PlayerState");
    const int64_t power = Int(state, "Power");
    json::array members = ArrayIn(arena, "Members");
    const bool guild = Flag(arena, "GuildArena");
    // In a guild arena the player gets neither a row nor a place, since the rows are not matched
    // with the player there. Elsewhere the row appears once the first fight has set Participate.
    if (Flag(state, "Participate") && !guild) {
        json::object own{{"MemberID", playerId}, {"MemberName", Text(player, "Name")}, {"ScoreResource", Score(power)}};
        if (const json::value* avatar = player.if_contains("Avatar")) own["MemberAvatar"] = *avatar;
        members.push_back(std::move(own));
    }
    // A row without a readable score counts as 0. Each row must be an object, as as_object throws
    // on anything else.
    auto scoreOf = [](const json::value& m) {
        const json::value* score = m.as_object().if_contains("ScoreResource");
        const json::value* amount = score && score->is_object() ? score->as_object().if_contains("Amount") : nullptr;
        return amount && amount->is_object() ? Int(amount->as_object(), "baseValue") : 0;
    };
    // Ties keep the file's order ahead of the player.
    std::stable_sort(members.begin(), members.end(), [&](const json::value& a, const json::value& b) { return scoreOf(a) > scoreOf(b); });
    // Positions start at 1 and follow the sorted order. With file rows of 300, 200 and 200 and an
    // own power of 200, the own row was added last and stays behind its equals, so the place is 4.
    for (size_t i = 0; i < members.size(); ++i) {
        members[i].as_object()["Position"] = int64_t(i + 1);
        if (Int(members[i].as_object(), "MemberID") == playerId && !guild) state["Place"] = int64_t(i + 1);
    }
    // Counted after the own row was added, so the player is included; it must be read before the
    // move below empties members.
    arena["ArenaMembersCount"] = int64_t(members.size());
    arena["Members"] = std::move(members);
    state["ItemsCount"] = Held(player, Text(arena, "BattleForItem"));
    // Stays null when the power has reached every reward. Otherwise the first reward in list order
    // with a Count above the power is taken: with Counts 100, 250 and 500 and a power of 250, that
    // is 500. The list is not sorted here, so it has to be ascending for the first to be the
    // nearest.
    state["NearestReward"] = nullptr;
    for (const json::value& r : ArrayIn(ObjectIn(arena, "Rewards"), "PowerRewards"))
        if (r.is_object() && Int(r.as_object(), "Count") > power) {
            state["NearestReward"] = json::object{{"Count", Int(r.as_object(), "Count")}, {"Rewards", r.as_object().at("Rewards")}};
            break;
        }
    arena["PlayerState"] = std::move(state);
    // Keeps the pool out of the answer. The stored arena still has it, as this one is a copy, and
    // RefreshArena goes on drawing from it.
    arena.erase("EnemyPool");
    return arena;
}

// Makes the player's block and arenas before a handler holds references into the server's state:
// making either later could move the other.
void Prepare(SampleServer& server, int playerId) {
    PlayerBlock(server, playerId);
    Arenas(server, playerId);
}

// Takes the body by value and sets Success last, so a Success already in it is overwritten.
SampleAnswer Done(json::object body) {
    body["Success"] = "true";
    return {200, json::serialize(body)};
}

SampleAnswer ShowArenas(const json::object& data, SampleServer& server) {
    std::optional<int> me = PlayerOfSession(server, Text(data, "sessionID"));
    if (!me) return Refused(kExpired);
    Prepare(server, *me);
    json::array out;
    for (const json::value& a : Arenas(server, *me))
        if (a.is_object()) out.push_back(View(server, *me, a.as_object()));
    return Done({{"Arenas", std::move(out)}});
}

SampleAnswer ShowArenaSingle(const json::object& data, SampleServer& server) {
    std::optional<int> me = PlayerOfSession(server, Text(data, "sessionID"));
    if (!me) return Refused(kExpired);
    Prepare(server, *me);
    // The flag is passed on even when the request leaves it out, which then means current arenas
    // only.
    json::object* arena = FindArena(Arenas(server, *me), Int(data, "arenaID"), Flag(data, "isPast"));
    if (!arena) return Refused("There is no such arena.");
    return Done({{"Arenas", json::array{View(server, *me, *arena)}}});
}

SampleAnswer RefreshArena(const json::object& data, SampleServer& server) {
    std::optional<int> me = PlayerOfSession(server, Text(data, "sessionID"));
    if (!me) return Refused(kExpired);
    Prepare(server, *me);
    json::object* arena = FindArena(Arenas(server, *me), Int(data, "arenaID"), false);
    if (!arena) return Refused("There is no such arena.");
    const json::array pool = ArrayIn(*arena, "EnemyPool");  // a copy: a new key below may move the members
    // Checked before the price is taken, and it also keeps the remainder below from dividing by
    // zero.
    if (pool.empty()) return Refused("This arena has no new enemies.");
    json::object& player = PlayerBlock(server, *me);
    const int64_t price = Int(*arena, "RefreshCost");
    if (Held(player, "Premium money") < price) return Refused("Not enough gems.");
    Held(player, "Premium money", -price);
    // The stored count picks the next window of the pool, so it must grow with each refresh. In a
    // pool of 7, the first refresh (next = 1) takes indexes 3, 4 and 5 and the second 6, 0 and 1.
    // A pool of fewer than three repeats enemies.
    const int64_t next = Int(*arena, "RefreshCount") + 1;
    (*arena)["RefreshCount"] = next;
    json::array enemies;
    for (size_t i = 0; i < 3; ++i) enemies.push_back(pool[(size_t(next) * 3 + i) % pool.size()]);
    ObjectIn(*arena, "PlayerState")["Enemies"] = std::move(enemies);
    return Done({{"Arena", View(server, *me, *arena)}, {"Player", player}});
}

// Marks every power reward the power reaches as waiting to be claimed.
void OpenRewards(json::object& arena, int64_t power) {
    json::array& rewards = ArrayIn(ObjectIn(arena, "Rewards"), "PowerRewards");
    // The id comes from the place in the list: the third reward of arena 7 gets 703. Arenas with
    // different ids stay apart up to 100 rewards each. An id already given is kept, so reordering
    // the list later would not renumber it.
    for (size_t i = 0; i < rewards.size(); ++i) {
        json::object& r = rewards[i].as_object();
        if (Int(r, "Count") <= power && Int(r, "AwaitId") <= 0) r["AwaitId"] = Int(arena, "ArenaID") * 100 + int64_t(i + 1);
    }
}

SampleAnswer StartBattleArena(const json::object& data, SampleServer& server) {
    std::optional<int> me = PlayerOfSession(server, Text(data, "sessionID"));
    if (!me) return Refused(kExpired);
    Prepare(server, *me);
    json::object* arena = FindArena(Arenas(server, *me), Int(data, "arenaID"), false);
    if (!arena) return Refused("There is no such arena.");
    json::object& state = ObjectIn(*arena, "PlayerState");
    // Points into the stored enemies, so the State set after the fight is what refuses a second
    // fight with this enemy.
    json::object* enemy = nullptr;
    for (json::value& e : ArrayIn(state, "Enemies"))
        if (e.is_object() && Int(e.as_object(), "Id") == Int(data, "enemyID") && Text(e.as_object(), "Type") == Text(data, "enemyType"))
            enemy = &e.as_object();
    if (!enemy) return Refused("There is no such enemy to fight.");
    if (Text(*enemy, "State") != "NEW") return Refused("You have already fought this enemy.");
    json::object& player = PlayerBlock(server, *me);
    const bool berserk = Flag(data, "arenaBerserk");
    const std::string item = Text(*arena, "BattleForItem");
    const int64_t cost = Int(*arena, berserk ? "BattleBerserkCost" : "BattleCost");
    if (Held(player, item) < cost) return Refused("Not enough items of " + item + " to fight...");
    // The item is taken only after the fight took place: a missing or empty army comes back as an
    // error and costs nothing.
    SampleFight fight = FightOpponent(server, player, Int(data, "armyIndex"), *enemy);
    if (!fight.error.empty()) return Refused(fight.error);
    Held(player, item, -cost);
    state["Participate"] = true;
    if (fight.won) {
        // A powerForWin of 20 with a modifier of 3 gives 60 in berserk mode and 20 otherwise. A
        // modifier below 1 counts as 1, so berserk never lowers the gain.
        const int64_t gain = Int(*enemy, "powerForWin") * (berserk ? std::max<int64_t>(1, Int(*arena, "BattleBerserkPowerMod")) : 1);
        state["Power"] = Int(state, "Power") + gain;
        state["Wins"] = Int(state, "Wins") + 1;
        state["Series"] = Int(state, "Series") + 1;
        (*enemy)["State"] = "WIN";
        // Comes after the new power is stored, and state is not used after it: OpenRewards may add
        // a key to the arena, which could move PlayerState.
        OpenRewards(*arena, Int(state, "Power"));
    } else {
        state["Losses"] = Int(state, "Losses") + 1;
        state["Series"] = 0;
        (*enemy)["State"] = "LOSE";
    }
    json::object answer = fight.log;
    answer["Back"] = "503";
    answer["RewardsForBattle"] = json::array();
    // Taken from View after the charge and the result, so it shows the new item count, place and
    // nearest reward, which the stored state lacks.
    answer["PlayerState"] = View(server, *me, *arena).at("PlayerState");
    answer["Player"] = player;
    return Done(std::move(answer));
}

SampleAnswer ObtainAwaitReward(const json::object& data, SampleServer& server) {
    std::optional<int> me = PlayerOfSession(server, Text(data, "sessionID"));
    if (!me) return Refused(kExpired);
    Prepare(server, *me);
    const int64_t id = Int(data, "rewardID");
    for (json::value& a : Arenas(server, *me)) {
        if (!a.is_object()) continue;
        for (json::value& r : ArrayIn(ObjectIn(a.as_object(), "Rewards"), "PowerRewards")) {
            json::object& reward = r.as_object();
            // Rewards not yet opened have no positive AwaitId, so an id of 0 or less must not
            // match one of them.
            if (id <= 0 || Int(reward, "AwaitId") != id) continue;
            if (Flag(reward, "AwaitObtained")) return Refused("This reward has already been collected.");
            // This mark in the stored reward is what makes a second claim fail; AwaitId stays, so
            // that claim is told the reward was collected rather than that there is none.
            reward["AwaitObtained"] = true;
            json::object& player = PlayerBlock(server, *me);
            json::array items = ArrayIn(reward, "Rewards");
            for (const json::value& item : items)
                if (item.is_object()) GiveReward(player, item.as_object());
            return Done({{"ObtainedResources", std::move(items)}, {"Player", player}});
        }
    }
    return Refused("There is no such reward to collect.");
}

}  // namespace

// The handlers keep nothing of their own between requests; what they remember is in the server
// they are handed.
void RegisterArenaEndpoints(SampleServer& server) {
    server.OnPost("api/ShowArenas", ShowArenas);
    server.OnPost("api/ShowArenaSingle", ShowArenaSingle);
    server.OnPost("api/RefreshArena", RefreshArena);
    server.OnPost("api/StartBattleArena", StartBattleArena);
    server.OnPost("api/ObtainAwaitReward", ObtainAwaitReward);
}

}  // namespace Kestrune::Tools
