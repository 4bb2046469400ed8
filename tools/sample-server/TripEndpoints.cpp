/*
 * Plays the trip boards on a copy of the regions that is kept inside each player's block and
 * filled from the data file on first use. A handler goes from the session to the player, then to
 * the board of the asked location, then to the cell whose number equals PlayerSteps, and changes
 * these in place. They are reached through plain pointers into the player's JSON, so any key that
 * may be new has to be added to the player before the pointers are taken, or they must be looked
 * up again. Fights go to FightAgainst, with the cell marked afterwards. The journey's ship list
 * needs only a stored refresh counter.
 */
#include "tools/sample-server/TripEndpoints.h"

#include <algorithm>
#include <functional>

#include <boost/json.hpp>

#include "tools/sample-server/BattleEndpoints.h"
#include "tools/sample-server/JsonFields.h"
#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

constexpr const char* kExpired = "Your session has expired. Please log in again.";

SampleAnswer Answer(json::object body) { return {200, json::serialize(body)}; }
SampleAnswer Refused(const std::string& error) { return Answer({{"Success", "false"}, {"Error", error}}); }

// Unlike operator[], this never creates the key; null covers both a missing member and one of
// another kind.
json::array* ArrayOf(json::object& o, const char* key) {
    json::value* v = o.if_contains(key);
    return v && v->is_array() ? &v->as_array() : nullptr;
}

json::array FileList(SampleServer& server, const char* file) {
    boost::system::error_code error;
    json::value v = json::parse(server.ReadDataFile(file), error);
    return !error && v.is_array() ? v.as_array() : json::array();
}

// The first call adds "TripRegions" to the player, which can move the other members, so pointers
// into the player should be taken after it. From then on the player's own copy counts, and a
// changed data file reaches it only through Refresh.
json::array& TripRegions(SampleServer& server, json::object& player) {
    if (!ArrayOf(player, "TripRegions")) player["TripRegions"] = FileList(server, "trip/regions.json");
    return player["TripRegions"].as_array();
}

// Borrowed pointers into the player's regions, valid only while nothing around them is added or
// replaced. All are null when the location was not found; cells alone is null when the location
// has no Cells array.
struct Board {
    json::object* region = nullptr;
    json::object* location = nullptr;
    json::array* cells = nullptr;
};

// The search covers all regions and stops at the first location with the id, so ids must be unique
// across regions and not just within one.
Board FindBoard(SampleServer& server, json::object& player, int64_t locationId) {
    for (json::value& r : TripRegions(server, player)) {
        if (!r.is_object()) continue;
        json::array* locations = ArrayOf(r.as_object(), "Locations");
        if (!locations) continue;
        for (json::value& l : *locations)
            if (l.is_object() && Int(l.as_object(), "ID") == locationId)
                return {&r.as_object(), &l.as_object(), ArrayOf(l.as_object(), "Cells")};
    }
    return {};
}

json::object* CellAt(const Board& board, int64_t number) {
    // Read through the location: a key added to it since the board was found moves its members.
    json::array* cells = board.location ? ArrayOf(*board.location, "Cells") : nullptr;
    if (!cells) return nullptr;
    // Cells are matched by their own Cell number, not by their place in the array, so the data may
    // leave gaps or use any order.
    for (json::value& c : *cells)
        if (c.is_object() && Int(c.as_object(), "Cell") == number) return &c.as_object();
    return nullptr;
}

// The highest cell number, not the count: cells 0, 1 and 5 give 5. A board without cells gives 0.
int64_t LastCell(const Board& board) {
    int64_t last = 0;
    if (board.cells)
        for (json::value& c : *board.cells)
            if (c.is_object()) last = std::max(last, Int(c.as_object(), "Cell"));
    return last;
}

// Stats name their kind in "type" and inventory rows in "Type"; the keys are case-sensitive, so
// the two lookups cannot share one spelling.
json::object* StatOf(json::object& player, const std::string& type) {
    if (json::array* stats = ArrayOf(player, "Stats"))
        for (json::value& s : *stats)
            if (s.is_object() && Text(s.as_object(), "type") == type) return &s.as_object();
    return nullptr;
}

json::object* ItemOf(json::object& player, const std::string& type) {
    if (json::array* items = ArrayOf(player, "Inventory"))
        for (json::value& i : *items)
            if (i.is_object() && Text(i.as_object(), "Type") == type) return &i.as_object();
    return nullptr;
}

// Keeps both values equal and checks no range; callers compare the balance with the cost before
// they subtract.
void SetBase(json::object& stat, int64_t value) {
    stat["baseValue"] = value;
    stat["effectiveValue"] = value;
}

// Built in the form of an inventory row, because Give may store a reward as it is.
json::object Money(int64_t count) {
    return {{"Amount", {{"baseValue", count}, {"effectiveValue", count}, {"maxValue", 2147483647}, {"minValue", 0},
                        {"type", "Amount"}}},
            {"CardTypeID", 0},
            {"Type", "Money"}};
}

// Adds to the row of the same type when it has an Amount object; otherwise the reward itself is
// appended as a new row. A balance of 30 and a reward of 20 give 50.
void Give(json::object& player, const json::object& reward) {
    const std::string type = Text(reward, "Type");
    const json::value* amount = reward.if_contains("Amount");
    const int64_t count = amount && amount->is_object() ? Int(amount->as_object(), "baseValue") : 0;
    if (json::object* item = ItemOf(player, type)) {
        json::value& held = (*item)["Amount"];
        if (held.is_object()) {
            SetBase(held.as_object(), Int(held.as_object(), "baseValue") + count);
            return;
        }
    }
    // This may add a key to the player and so move its members. Callers must not use a cell or box
    // pointer after Give.
    if (!ArrayOf(player, "Inventory")) player["Inventory"] = json::array();
    player["Inventory"].as_array().push_back(reward);
}

// The answer of a roll or a portal: where the hero now stands.
SampleAnswer Landed(json::object& player, const Board& board, int64_t roll) {
    // The caller must have found a location and already stored the new PlayerSteps, since both the
    // position and the player copied into the answer are read here.
    json::object* cell = CellAt(board, Int(*board.location, "PlayerSteps"));
    json::object body{{"Success", "true"}, {"Roll", roll}, {"PlayerSteps", Int(*board.location, "PlayerSteps")},
                      {"RollRewards", json::array()}, {"Player", player}};
    // Left out when no cell carries the number on which the hero stands, which gaps in the
    // numbering allow.
    if (cell) body["Cell"] = *cell;
    return Answer(std::move(body));
}

// The player pointer leads to the server's stored block, so handlers change the lasting state and
// need no step to write it back.
struct Session {
    int id = 0;
    json::object* player = nullptr;
};

std::optional<Session> SessionOf(const json::object& data, SampleServer& server) {
    auto id = PlayerOfSession(server, Text(data, "sessionID"));
    if (!id) return std::nullopt;
    return Session{*id, &PlayerBlock(server, *id)};
}

SampleAnswer ShowRegions(const json::object& data, SampleServer& server) {
    auto s = SessionOf(data, server);
    if (!s) return Refused(kExpired);
    return Answer({{"Success", "true"}, {"Regions", TripRegions(server, *s->player)}});
}

SampleAnswer Roll(const json::object& data, SampleServer& server) {
    auto s = SessionOf(data, server);
    if (!s) return Refused(kExpired);
    json::object& player = *s->player;
    // A key added to the player later would move its members, and the board points into them.
    if (!player.contains("TripRolls")) player["TripRolls"] = 0;
    Board board = FindBoard(server, player, Int(data, "locationID"));
    if (!board.location || !board.cells) return Refused("There is no such location.");
    // Both are read before PlayerSteps is written: that write may add the key to the location,
    // which would move the array that board.cells points to.
    const int64_t at = Int(*board.location, "PlayerSteps"), last = LastCell(board);
    if (at >= last) return Refused("The journey is over. Refresh the location to start again.");
    json::object* endurance = StatOf(player, "ENDURANCE");
    const int64_t cost = Int(*board.location, "StepCost");
    // Energy is checked before anything is spent, so a refused roll neither moves the hero nor
    // advances the roll counter.
    if (!endurance || Int(*endurance, "baseValue") < cost) return Refused("Not enough energy.");
    SetBase(*endurance, Int(*endurance, "baseValue") - cost);
    const int64_t rolls = Int(player, "TripRolls");
    player["TripRolls"] = rolls + 1;
    // The roll is 1 to 3 and follows from the player id and the count of earlier rolls at all
    // locations: player 7 gets 2, 3, 1 and then 2 again. The hero stops at the last cell, so from
    // 9 with a last cell of 10 a roll of 3 lands on 10, though the answer still says 3.
    const int64_t roll = 1 + (s->id + rolls) % 3;
    (*board.location)["PlayerSteps"] = std::min(last, at + roll);
    return Landed(player, board, roll);
}

SampleAnswer ObtainBox(const json::object& data, SampleServer& server) {
    auto s = SessionOf(data, server);
    if (!s) return Refused(kExpired);
    json::object& player = *s->player;
    Board board = FindBoard(server, player, Int(data, "locationID"));
    // The request names only the location; the box must be on the cell where the hero stands.
    json::object* cell = board.location ? CellAt(board, Int(*board.location, "PlayerSteps")) : nullptr;
    json::value* box = cell && Text(*cell, "Type") == "BOX" ? cell->if_contains("Box") : nullptr;
    if (!box || !box->is_object()) return Refused("There is no box here.");
    json::object& b = box->as_object();
    // Indexing adds a null "Obtained" when the box has none, and null is not a bool, so such a box
    // counts as closed.
    if (b["Obtained"].is_bool() && b["Obtained"].as_bool()) return Refused("The box is already open.");
    b["Obtained"] = true;
    // A copy, since Give can move the player's members and the box with them, and the answer lists
    // the rewards afterwards.
    json::array rewards;
    // A box with no PlainRewards, or an empty list, pays 20 Money instead.
    if (json::array* plain = ArrayOf(b, "PlainRewards"); plain && !plain->empty()) rewards = *plain;
    else rewards.push_back(Money(20));
    for (json::value& r : rewards)
        if (r.is_object()) Give(player, r.as_object());
    return Answer({{"Success", "true"}, {"ObtainedResources", rewards}, {"Player", player}});
}

SampleAnswer ApplyPortal(const json::object& data, SampleServer& server) {
    auto s = SessionOf(data, server);
    if (!s) return Refused(kExpired);
    json::object& player = *s->player;
    Board board = FindBoard(server, player, Int(data, "locationID"));
    json::object* cell = board.location ? CellAt(board, Int(*board.location, "PlayerSteps")) : nullptr;
    if (!cell || Text(*cell, "Type") != "PORTAL") return Refused("There is no portal here.");
    // Without a Target the portal leads three cells on, from 4 to 7. The result is then held
    // between 0 and the last cell, so on a board that ends at 6 the hero lands on 6.
    int64_t target = Int(*cell, "Cell") + 3;
    if (json::value* portal = cell->if_contains("Portal"); portal && portal->is_object() &&
                                                           portal->as_object().if_contains("Target"))
        target = Int(portal->as_object(), "Target");
    (*board.location)["PlayerSteps"] = std::clamp<int64_t>(target, 0, LastCell(board));
    // Roll 0 tells that the hero moved without a roll.
    return Landed(player, board, 0);
}

SampleAnswer Refresh(const json::object& data, SampleServer& server) {
    auto s = SessionOf(data, server);
    if (!s) return Refused(kExpired);
    json::object& player = *s->player;
    const int64_t locationId = Int(data, "locationID");
    Board board = FindBoard(server, player, locationId);
    if (!board.location) return Refused("There is no such location.");
    // The price belongs to the region, so all its locations cost the same to refresh.
    const std::string type = Text(*board.region, "ResourceEnergy");
    const int64_t cost = Int(*board.region, "ResourceCost");
    json::object* item = ItemOf(player, type);
    json::value* held = item ? item->if_contains("Amount") : nullptr;
    // The item is looked at only when there is a price; a free refresh works even if the player
    // has no such row.
    if (cost > 0 && (!held || !held->is_object() || Int(held->as_object(), "baseValue") < cost))
        return Refused("Not enough " + type + " to refresh.");
    // The refusal above has already ruled out a null or non-object held for a positive cost.
    if (cost > 0) SetBase(held->as_object(), Int(held->as_object(), "baseValue") - cost);
    // A fresh board from the data file.
    for (json::value& r : FileList(server, "trip/regions.json")) {
        json::array* locations = r.is_object() ? ArrayOf(r.as_object(), "Locations") : nullptr;
        if (!locations) continue;
        // Only this location is overwritten, so steps, boxes and enemies elsewhere keep their
        // state. The location object stays where it is, but its old contents are gone and
        // board.cells must not be used after this. If the file no longer has the id, the board
        // stays as it was.
        for (json::value& l : *locations)
            if (l.is_object() && Int(l.as_object(), "ID") == locationId) *board.location = l.as_object();
    }
    return Answer({{"Success", "true"}, {"Location", *board.location}, {"Player", player}});
}

// The request gives an enemy id but no location, so every location is searched; an enemy counts
// only when it is on the cell where the hero stands there. The member argument, "Defender" or
// "Boss", names the cell's key to look under.
SampleAnswer FightOnCell(const json::object& data, SampleServer& server, const char* member) {
    auto s = SessionOf(data, server);
    if (!s) return Refused(kExpired);
    json::object& player = *s->player;
    const int64_t enemyId = Int(data, "enemyID");
    for (json::value& r : TripRegions(server, player)) {
        json::array* locations = r.is_object() ? ArrayOf(r.as_object(), "Locations") : nullptr;
        if (!locations) continue;
        for (json::value& l : *locations) {
            if (!l.is_object()) continue;
            Board board{&r.as_object(), &l.as_object(), ArrayOf(l.as_object(), "Cells")};
            json::object* cell = CellAt(board, Int(l.as_object(), "PlayerSteps"));
            json::value* enemy = cell ? cell->if_contains(member) : nullptr;
            if (!enemy || !enemy->is_object() || Int(enemy->as_object(), "ID") != enemyId) continue;
            const bool boss = std::string(member) == "Boss";
            // The enemy is copied and its place kept as two numbers, because pointers into the
            // player may not survive the fight.
            json::object record = enemy->as_object();
            const int64_t location = Int(l.as_object(), "ID"), number = Int(*cell, "Cell");
            // The stored player is looked up again: the fight may have grown it.
            auto mark = [&server, location, number, boss](json::object& p) {
                Board b = FindBoard(server, p, location);
                if (json::object* c = b.location ? CellAt(b, number) : nullptr) {
                    // One value serves both kinds: !boss sets Defeated to true for a defender and
                    // Available to false for a boss.
                    json::value* e = c->if_contains(boss ? "Boss" : "Defender");
                    if (e && e->is_object()) e->as_object()[boss ? "Available" : "Defeated"] = !boss;
                }
            };
            // Stays empty for a boss, whose mark does not depend on winning; a defender is marked
            // only through this callback.
            std::function<void(json::object&)> onWin;
            if (!boss) onWin = mark;
            SampleAnswer answer = FightAgainst(data, server, record, boss ? 6 : 1, onWin);
            if (boss) mark(player);  // a fought boss leaves, won or lost
            // Returns from inside the loops, whose references may be stale once the fight has
            // changed the player.
            return answer;
        }
    }
    return Refused("There is no such enemy to fight.");
}

// A final boss hangs on the region and not on a cell, so the hero's position is not checked, and
// no callback is passed to mark it after a win.
SampleAnswer FinalBoss(const json::object& data, SampleServer& server) {
    auto s = SessionOf(data, server);
    if (!s) return Refused(kExpired);
    for (json::value& r : TripRegions(server, *s->player)) {
        json::value* boss = r.is_object() ? r.as_object().if_contains("FinalBoss") : nullptr;
        if (boss && boss->is_object() && Int(boss->as_object(), "ID") == Int(data, "enemyID"))
            return FightAgainst(data, server, boss->as_object(), 6, nullptr);
    }
    return Refused("There is no such enemy to fight.");
}

// Shows up to three ships in a ring, beginning at the refresh count: with five ships and a count
// of 4, the indexes are 4, 0 and 1. Shorter lists show each ship once, and for an empty one the
// loop never starts, so the remainder has no zero divisor.
json::object Ships(SampleServer& server, json::object& player) {
    json::array all = FileList(server, "trip/ships.json");
    const int64_t turn = Int(player, "ShipRefreshes");
    json::array shown;
    for (size_t i = 0; i < all.size() && i < 3; ++i) shown.push_back(all[(i + size_t(turn)) % all.size()]);
    return {{"Success", "true"}, {"Regions", shown}, {"RefreshTime", "3903"}, {"RefreshCost", "0"}, {"State", "OPEN"}};
}

SampleAnswer EnterJourney(const json::object& data, SampleServer& server) {
    auto s = SessionOf(data, server);
    if (!s) return Refused(kExpired);
    return Answer(Ships(server, *s->player));
}

// The counter is stored before Ships reads it, so the answer already shows the list moved on by
// one: with five ships, 0, 1, 2 becomes 1, 2, 3.
SampleAnswer RefreshJourney(const json::object& data, SampleServer& server) {
    auto s = SessionOf(data, server);
    if (!s) return Refused(kExpired);
    (*s->player)["ShipRefreshes"] = Int(*s->player, "ShipRefreshes") + 1;
    return Answer(Ships(server, *s->player));
}

}  // namespace

void RegisterTripEndpoints(SampleServer& server) {
    server.OnPost("api/TripShowRegions", ShowRegions);
    server.OnPost("api/TripRoll", Roll);
    server.OnPost("api/TripObtainBox", ObtainBox);
    server.OnPost("api/TripApplyPortal", ApplyPortal);
    server.OnPost("api/TripRefresh", Refresh);
    // The two cell fights share FightOnCell; the lambdas supply the member name that the handler
    // signature has no room for.
    server.OnPost("api/TripStartBattleDefender", [](const json::object& d, SampleServer& s) { return FightOnCell(d, s, "Defender"); });
    server.OnPost("api/TripStartBattleBoss", [](const json::object& d, SampleServer& s) { return FightOnCell(d, s, "Boss"); });
    server.OnPost("api/TripStartBattleFinalBoss", FinalBoss);
    server.OnPost("EnterJourney.do", EnterJourney);
    server.OnPost("RefreshJourney.do", RefreshJourney);
}

}  // namespace Kestrune::Tools
