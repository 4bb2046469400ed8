/*
 * Runs the campaign fights and the fights other endpoints ask for, and keeps their logs.
 * StartBattle finds the enemy by type and id, while FightAgainst is handed one; both end in
 * FightWith, which charges mana, plays the battle, pays the rewards and stores the log for
 * ShowBattle. FightOpponent only plays the battle and returns the result, leaving costs, rewards
 * and records to its caller. Logs live in memory, in the map behind StoredBattles.
 */
#include "tools/sample-server/BattleEndpoints.h"
#include "tools/sample-server/JsonFields.h"

#include <boost/json.hpp>

#include <algorithm>
#include <functional>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/sample-server/BattleRule.h"
#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

const char* kExpired = "Your session has expired. Please log in again.";

// Refusals use status 200 as well, so a client has to read Success, a string, to tell them apart.
SampleAnswer Refused(const std::string& error) {
    return {200, json::serialize(json::object{{"Success", "false"}, {"Error", error}})};
}

// Replaces a missing or mistyped value with an empty array. A key added this way can move the
// object's other values and break references to them.
json::array& ArrayIn(json::object& o, const char* key) {
    json::value& v = o[key];
    if (!v.is_array()) v = json::array();
    return v.as_array();
}

// A file that does not parse or holds no array reads as an empty list, so a lookup in it simply
// finds nothing.
json::array ListFile(const SampleServer& server, const std::string& file) {
    boost::system::error_code error;
    json::value value = json::parse(server.ReadDataFile(file), error);
    return !error && value.is_array() ? value.as_array() : json::array{};
}

// The static combo list the fights check armies against.
json::array Teams(const SampleServer& server) {
    boost::system::error_code error;
    json::value value = json::parse(server.ReadDataFile("static/MakeTeams.do.json"), error);
    // The list sits under _teamAbilities; without it the fight is still played, with no combos
    // given.
    const json::value* teams = !error && value.is_object() ? value.as_object().if_contains("_teamAbilities") : nullptr;
    return teams && teams->is_array() ? teams->as_array() : json::array{};
}

struct Enemy {
    // A copy, so it outlives the player's boss entry, which FightWith erases while still comparing
    // against this ID.
    json::object record;  // the boss or defender record
    int64_t squad = 1;    // 6 for a boss
    // Set only for a boss from the player's own Bosses list: a win removes it there. Other enemies
    // stay and can be fought again.
    bool wandering = false;
};

std::optional<Enemy> FindEnemy(const SampleServer& server, json::object& player, const std::string& type, int64_t id) {
    // The type chooses where to look: B is the player's own Bosses, FB the FinalBoss of each
    // region, D the Defenders of each location. Any other type finds nothing. The regions file is
    // read anew at each call, and the first match wins.
    if (type == "B") {
        for (json::value& b : ArrayIn(player, "Bosses"))
            if (b.is_object() && Int(b.as_object(), "ID") == id) return Enemy{b.as_object(), 6, true};
        return std::nullopt;
    }
    for (const json::value& region : ListFile(server, "campaign/regions.json")) {
        if (!region.is_object()) continue;
        const json::object& r = region.as_object();
        if (type == "FB") {
            const json::value* boss = r.if_contains("FinalBoss");
            if (boss && boss->is_object() && Int(boss->as_object(), "ID") == id) return Enemy{boss->as_object(), 6};
            continue;
        }
        const json::value* locations = r.if_contains("Locations");
        if (type != "D" || !locations || !locations->is_array()) continue;
        for (const json::value& l : locations->as_array()) {
            const json::value* defenders = l.is_object() ? l.as_object().if_contains("Defenders") : nullptr;
            if (!defenders || !defenders->is_array()) continue;
            for (const json::value& d : defenders->as_array())
                if (d.is_object() && Int(d.as_object(), "ID") == id) return Enemy{d.as_object(), 1};
        }
    }
    return std::nullopt;
}

// Null when the player has no such stat, which FightWith treats like too little mana.
json::object* FatigueStat(json::object& player) {
    for (json::value& s : ArrayIn(player, "Stats"))
        if (s.is_object() && Text(s.as_object(), "type") == "FATIGUE") return &s.as_object();
    return nullptr;
}

void Give(json::object& player, const json::object& reward) {
    const std::string type = Text(reward, "Type");
    const json::value* amount = reward.if_contains("Amount");
    // A reward without an Amount object counts as 0, so it leaves an item already held unchanged.
    const int64_t count = amount && amount->is_object() ? Int(amount->as_object(), "baseValue") : 0;
    for (json::value& item : ArrayIn(player, "Inventory")) {
        if (!item.is_object() || Text(item.as_object(), "Type") != type) continue;
        // Raises the item in place: 200 Money and a reward of 50 make 250, in both the base and
        // the effective value. An entry whose Amount is not an object is passed over.
        json::value& held = item.as_object()["Amount"];
        if (!held.is_object()) continue;
        const int64_t now = Int(held.as_object(), "baseValue") + count;
        held.as_object()["baseValue"] = now;
        held.as_object()["effectiveValue"] = now;
        return;
    }
    // With no entry to raise, the whole reward record becomes the inventory entry, so rewards need
    // the shape of inventory items.
    ArrayIn(player, "Inventory").push_back(reward);
}

json::object MoneyReward(int64_t count) {
    return {{"Amount", {{"baseValue", count}, {"effectiveValue", count}, {"maxValue", 2147483647}, {"minValue", 0},
                        {"type", "Amount"}}},
            {"CardTypeID", 0},
            {"Type", "Money"},
            {"EnergyProperty", nullptr}};
}

// Logs fought since the server started, by battle id.
std::map<int64_t, json::object>& StoredBattles() {
    // Created at the first call and shared by all callers, so a log stays readable in later
    // requests until the process ends.
    static std::map<int64_t, json::object> stored;
    return stored;
}

SampleAnswer FightWith(const json::object& data, const SampleServer& server, json::object& player,
                       const std::optional<Enemy>& enemy, const std::function<void(json::object&)>& onWin);

SampleAnswer StartBattle(const json::object& data, SampleServer& server) {
    std::optional<int> id = PlayerOfSession(server, Text(data, "sessionID"));
    if (!id) return Refused(kExpired);
    json::object& player = PlayerBlock(server, *id);
    // The null callback becomes an empty function, which FightWith tests before calling; campaign
    // wins need nothing beyond the rewards.
    return FightWith(data, server, player, FindEnemy(server, player, Text(data, "enemyType"), Int(data, "enemyID")), nullptr);
}

SampleAnswer FightWith(const json::object& data, const SampleServer& server, json::object& player,
                       const std::optional<Enemy>& enemy, const std::function<void(json::object&)>& onWin) {
    // The refusals come in order, enemy, army, fighters, then mana, and all before the first
    // charge, so a refused fight costs nothing.
    if (!enemy) return Refused("There is no such enemy to fight.");
    json::object* army = nullptr;
    for (json::value& a : ArrayIn(player, "Armies"))
        if (a.is_object() && Int(a.as_object(), "ID") == Int(data, "armyIndex")) army = &a.as_object();
    if (!army) return Refused("There is no such army.");
    std::vector<Fighter> mine = PlayerSide(*army);
    if (mine.empty()) return Refused("You can't fight with empty army!");
    json::object* fatigue = FatigueStat(player);
    // The army's stored cost, which UpdateArmy keeps up to date. It is paid whether the fight is
    // won or lost: 20 mana and a cost of 9 leave 11, and exactly 9 is still enough.
    const int64_t cost = Int(*army, "FatigueCost");
    if (!fatigue || Int(*fatigue, "baseValue") < cost) return Refused("Not enough mana to fight.");
    (*fatigue)["baseValue"] = Int(*fatigue, "baseValue") - cost;
    (*fatigue)["effectiveValue"] = Int(*fatigue, "baseValue");

    Fight fight = Play(mine, {EnemySquad(enemy->record, enemy->squad)}, Teams(server));

    // Stays empty after a loss, so the answer then lists no rewards.
    json::array rewards;
    if (fight.won) {
        // An enemy with no Reward list, or an empty one, pays 50 Money instead.
        const json::value* listed = enemy->record.if_contains("Reward");
        if (listed && listed->is_array() && !listed->as_array().empty()) rewards = listed->as_array();
        else rewards.push_back(MoneyReward(50));
        for (const json::value& r : rewards)
            if (r.is_object()) Give(player, r.as_object());
        // Runs after the rewards are in the inventory and before the player is copied into the
        // answer, so what it changes is sent along.
        if (onWin) onWin(player);
        if (enemy->wandering) {
            json::array& bosses = ArrayIn(player, "Bosses");
            // Drops the beaten boss by ID, so FindEnemy no longer finds it for this player.
            bosses.erase(std::remove_if(bosses.begin(), bosses.end(), [&](const json::value& b) {
                             return b.is_object() && Int(b.as_object(), "ID") == Int(enemy->record, "ID");
                         }),
                         bosses.end());
        }
    }
    std::string back = Text(enemy->record, "BackImage");
    json::object log{{"Success", "true"}, {"Armies", std::move(fight.armies)}, {"Back", back.empty() ? "503" : back},
                     {"Battle", std::move(fight.battle)}, {"IsWin", fight.won}, {"RewardsForBattle", rewards}};
    // Logs are never removed, so the size plus one is the next free id: 1 for the first battle, 2
    // for the second. The log is stored before the player's block is added, which goes only into
    // the direct answer.
    StoredBattles()[int64_t(StoredBattles().size()) + 1] = log;
    json::object answer = log;
    answer["Player"] = player;
    return {200, json::serialize(answer)};
}

SampleAnswer ShowBattle(const json::object& data, SampleServer& server) {
    if (!PlayerOfSession(server, Text(data, "sessionID"))) return Refused(kExpired);
    // Battle ids start at 1, and only fights that went through FightWith are found here.
    auto found = StoredBattles().find(Int(data, "battleID"));
    if (found == StoredBattles().end()) return Refused("There is no such battle.");
    return {200, json::serialize(json::object{{"Success", "true"}, {"Battle", found->second}})};
}

}  // namespace

// Gives other source files access to ShowBattle, which is local to this one.
SampleAnswer ShowStoredBattle(const json::object& data, SampleServer& server) { return ShowBattle(data, server); }

// Charges no mana, pays nothing and stores no log; StartBattleArena, for one, takes its own entry
// item and counts the result itself. An empty error means the fight was played; otherwise the log
// is empty and won is false.
SampleFight FightOpponent(const SampleServer& server, json::object& player, int64_t armyIndex,
                          const json::object& opponent) {
    json::object* army = nullptr;
    for (json::value& a : ArrayIn(player, "Armies"))
        if (a.is_object() && Int(a.as_object(), "ID") == armyIndex) army = &a.as_object();
    if (!army) return {{}, false, "There is no such army."};
    std::vector<Fighter> mine = PlayerSide(*army);
    if (mine.empty()) return {{}, false, "You can't fight with empty army!"};
    Fight fight = Play(mine, {EnemySquad(opponent, 0)}, Teams(server));
    json::object log{{"Armies", std::move(fight.armies)}, {"Battle", std::move(fight.battle)}, {"IsWin", fight.won}};
    return {std::move(log), fight.won, ""};
}

// Lets other endpoints pay out by the same rule as a won battle, raising an item already held or
// adding a new one.
void GiveReward(json::object& player, const json::object& reward) { Give(player, reward); }

SampleAnswer FightAgainst(const json::object& data, SampleServer& server, const json::object& enemy, int64_t squad,
                          const std::function<void(json::object& player)>& onWin) {
    std::optional<int> id = PlayerOfSession(server, Text(data, "sessionID"));
    if (!id) return Refused(kExpired);
    // The enemy is copied with wandering off, so a win never touches the player's Bosses; the
    // caller does its own follow-up in onWin.
    return FightWith(data, server, PlayerBlock(server, *id), Enemy{enemy, squad}, onWin);
}

void RegisterBattleEndpoints(SampleServer& server) {
    // The three paths share one handler, because the kind of enemy comes from enemyType in the
    // request, not from the path.
    for (const char* start : {"api/StartBattleBoss", "api/StartBattleFinalBoss", "api/StartBattleDefender"})
        server.OnPost(start, StartBattle);
    server.OnPost("ShowBattleTourney.do", ShowBattle);
}

}  // namespace Kestrune::Tools
