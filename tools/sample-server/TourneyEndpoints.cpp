/*
 * Each request reads the season from its data file and works on copies, so replacing "@me" and
 * leaving out fields never touches the source. The one thing stored here is the army a player
 * chose for a round, kept under "tourneyArmies" in the server's state as an index into the
 * player's armies. ChangeArmy writes it after checking the battle and the index, Shown puts it
 * into the battles sent out, and ShowBattle turns it into an army id for the fight. Battles not
 * found in the season are left to the stored logs.
 */
#include "tools/sample-server/TourneyEndpoints.h"
#include "tools/sample-server/JsonFields.h"

#include <boost/json.hpp>

#include <optional>
#include <string>

#include "tools/sample-server/BattleEndpoints.h"
#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

const char* kExpired = "Your session has expired. Please log in again.";
const char* kMe = "@me";

SampleAnswer Refused(const std::string& error) {
    return {200, json::serialize(json::object{{"Success", "false"}, {"Error", error}})};
}

// Works on its own copy and sets Success last, so an empty body is a valid argument and gives an
// answer with that key alone.
SampleAnswer Ok(json::object body) {
    body["Success"] = "true";
    return {200, json::serialize(body)};
}

// A file that does not parse becomes an empty object: no group is then found and the reward list
// is empty.
json::object Season(const SampleServer& server) {
    boost::system::error_code error;
    json::value file = json::parse(server.ReadDataFile("tourney/tourney.json"), error);
    return !error && file.is_object() ? file.as_object() : json::object{};
}

// Returns a copy on purpose of lifetime: callers pass a temporary, as in ListOf(Season(server),
// "Groups"), and a reference into it would be dead before the loop began.
json::array ListOf(const json::object& o, const char* key) {
    const json::value* v = o.if_contains(key);
    return v && v->is_array() ? v->as_array() : json::array{};
}

// Gives the first group where both numbers match, copied because ShowMembers passes a temporary
// season.
std::optional<json::object> GroupOf(const json::object& season, int64_t division, int64_t group) {
    for (const json::value& g : ListOf(season, "Groups"))
        if (g.is_object() && Int(g.as_object(), "Division") == division && Int(g.as_object(), "Group") == group)
            return g.as_object();
    return std::nullopt;
}

// The ids of the player's armies, in their order.
json::array ArmyIds(SampleServer& server, int playerId) {
    // The position in this list is the army number that players choose, while the entries are the
    // armies' own ids: with ids 11 and 14, army 1 is id 14. ChangeArmy and ShowBattle both count
    // by this list, so they must keep using the same order.
    json::array ids;
    for (const json::value& army : ListOf(PlayerBlock(server, playerId), "Armies"))
        if (army.is_object()) ids.push_back(Int(army.as_object(), "ID"));
    return ids;
}

// The armies chosen by round, in the server's state.
json::object& Choices(SampleServer& server, int playerId) {
    // Creates the shared object and the player's entry when they are missing, so even showing a
    // schedule can leave an empty entry. The key is the player id as text.
    json::value& all = server.state()["tourneyArmies"];
    if (!all.is_object()) all = json::object();
    json::value& mine = all.as_object()[std::to_string(playerId)];
    if (!mine.is_object()) mine = json::object();
    return mine.as_object();
}

std::string NameOf(SampleServer& server, int playerId) { return Text(PlayerBlock(server, playerId), "Name"); }

bool IsMe(const json::object& battle, const char* key) { return Text(battle, key) == kMe; }

// Looks for the placeholder itself, so it works only on a battle whose names have not been
// replaced yet.
bool Mine(const json::object& battle) { return IsMe(battle, "EnemyFirstMember") || IsMe(battle, "EnemySecondMember"); }

// The battle as the player sees it: "@me" named, the player's army for its round.
json::object Shown(json::object battle, SampleServer& server, int playerId) {
    const std::string me = NameOf(server, playerId);
    // Has to be settled before the loop below, which overwrites "@me" and would make Mine answer
    // false.
    const bool mine = Mine(battle);
    for (const char* key : {"EnemyFirstMember", "EnemySecondMember"})
        if (IsMe(battle, key)) battle[key] = me;
    // Choices are keyed by the round as text, so round 3 is found under "3". A round without a
    // choice, and a battle between others, shows army 0, the first one.
    int64_t army = 0;
    if (mine)
        if (const json::value* chosen = Choices(server, playerId).if_contains(std::to_string(Int(battle, "Round"))))
            army = Int(chosen);
    battle["Army"] = army;
    return battle;
}

SampleAnswer ShowSchedule(const json::object& data, SampleServer& server) {
    std::optional<int> me = PlayerOfSession(server, Text(data, "sessionID"));
    if (!me) return Refused(kExpired);
    const json::object season = Season(server);
    int64_t division = Int(data, "Division"), group = Int(data, "Group");
    // The player's own group is used only when neither number is positive. A request for division
    // 2 and group 0 looks for exactly that pair.
    if (division <= 0 && group <= 0) {
        division = Int(season, "MyDivision");
        group = Int(season, "MyGroup");
    }
    std::optional<json::object> found = GroupOf(season, division, group);
    if (!found) return Refused("There is no such group in the tourney.");
    json::array battles;
    for (const json::value& b : ListOf(*found, "Battles"))
        if (b.is_object()) battles.push_back(Shown(b.as_object(), server, *me));
    json::object body;
    for (const char* key : {"LastDivision", "LastGroup", "LastRound", "MyDivision", "MyGroup", "Round"})
        body[key] = Int(season, key);
    body["MyArmies"] = ArmyIds(server, *me);
    body["Battles"] = std::move(battles);
    return Ok(std::move(body));
}

SampleAnswer ShowMembers(const json::object& data, SampleServer& server) {
    std::optional<int> me = PlayerOfSession(server, Text(data, "sessionID"));
    if (!me) return Refused(kExpired);
    std::optional<json::object> found = GroupOf(Season(server), Int(data, "Division"), Int(data, "Group"));
    if (!found) return Refused("There is no such group in the tourney.");
    json::array members;
    // Positions run from 1 over the entries that are objects, so a skipped entry leaves no gap.
    int position = 0;
    for (const json::value& m : ListOf(*found, "Members")) {
        if (!m.is_object()) continue;
        json::object member = m.as_object();
        if (Text(member, "Name") == kMe) {
            member["Name"] = NameOf(server, *me);
            member["PlayerID"] = *me;
        }
        member["Position"] = ++position;
        // The strength of a member is not sent out; ShowBattle reads it from the season when it
        // needs an opponent.
        member.erase("Attack");
        member.erase("Health");
        members.push_back(std::move(member));
    }
    return Ok(json::object{{"Members", std::move(members)}});
}

SampleAnswer ShowInfo(const json::object& data, SampleServer& server) {
    if (!PlayerOfSession(server, Text(data, "sessionID"))) return Refused(kExpired);
    return Ok(json::object{{"TourneyRewards", ListOf(Season(server), "Rewards")}});
}

SampleAnswer ChangeArmy(const json::object& data, SampleServer& server) {
    std::optional<int> me = PlayerOfSession(server, Text(data, "sessionID"));
    if (!me) return Refused(kExpired);
    const json::object season = Season(server);
    // Only the group named by MyDivision and MyGroup is searched, so a "@me" battle in another
    // group opens no round.
    std::optional<json::object> own = GroupOf(season, Int(season, "MyDivision"), Int(season, "MyGroup"));
    const int64_t round = Int(data, "round"), army = Int(data, "army");
    bool open = false;
    if (own)
        for (const json::value& b : ListOf(*own, "Battles"))
            if (b.is_object() && Mine(b.as_object()) && Int(b.as_object(), "Round") == round &&
                Text(b.as_object(), "State") == "READY")
                open = true;
    if (!open) return Refused("You have no battle to prepare in this round.");
    // The number is an index, not an army id: with three armies 0 to 2 pass, and with none every
    // number is refused.
    if (army < 0 || army >= int64_t(ArmyIds(server, *me).size())) return Refused("There is no such army.");
    Choices(server, *me)[std::to_string(round)] = army;
    return Ok({});
}

SampleAnswer ShowBattle(const json::object& data, SampleServer& server) {
    std::optional<int> me = PlayerOfSession(server, Text(data, "sessionID"));
    if (!me) return Refused(kExpired);
    // Battle ids are searched across all groups and the first match is taken, so an id should be
    // unique in the whole season.
    const int64_t id = Int(data, "battleID");
    for (const json::value& g : ListOf(Season(server), "Groups")) {
        if (!g.is_object()) continue;
        for (const json::value& b : ListOf(g.as_object(), "Battles")) {
            if (!b.is_object() || Int(b.as_object(), "Battle") != id) continue;
            const json::object& battle = b.as_object();
            if (Text(battle, "State") == "READY") return Refused("This battle has not been fought yet.");
            // The opponent: the member who is not the player, else the second one.
            std::string foe = Text(battle, "EnemySecondMember");
            // The names are compared as they stand in the file, before Shown replaces "@me",
            // because the member list below uses the same raw names.
            if (IsMe(battle, "EnemySecondMember")) foe = Text(battle, "EnemyFirstMember");
            // These values stand when the opponent is not in the group's member list.
            int64_t attack = 50, health = 250;
            for (const json::value& m : ListOf(g.as_object(), "Members"))
                if (m.is_object() && Text(m.as_object(), "Name") == foe) {
                    attack = Int(m.as_object(), "Attack");
                    health = Int(m.as_object(), "Health");
                }
            // Shown supplies the army index: the choice for this round, or 0 when none was made or
            // the player is not in the battle.
            json::object shown = Shown(battle, server, *me);
            json::array ids = ArmyIds(server, *me);
            const int64_t army = Int(shown, "Army");
            // Turns the index into the army's id. The range is checked again because the player's
            // armies can be fewer now than when the choice was stored; outside the range the id is
            // 0.
            const int64_t armyId = army >= 0 && army < int64_t(ids.size()) ? Int(&ids[size_t(army)]) : 0;
            SampleFight fight = FightOpponent(server, PlayerBlock(server, *me), armyId,
                                              json::object{{"Attack", attack}, {"Health", health}});
            if (!fight.error.empty()) return Refused(fight.error);
            // The log gets a Success of its own, beside the one Ok puts on the outer body.
            fight.log["Success"] = "true";
            return Ok(json::object{{"Battle", std::move(fight.log)}});
        }
    }
    // The whole request is passed on, so the other handler reads the session and battle id for
    // itself.
    return ShowStoredBattle(data, server);
}

}  // namespace

void RegisterTourneyEndpoints(SampleServer& server) {
    server.OnPost("ShowScheduleTourney.do", ShowSchedule);
    server.OnPost("ShowMembersTourney.do", ShowMembers);
    server.OnPost("ShowInfoTourney.do", ShowInfo);
    server.OnPost("ChangeArmyTourney.do", ChangeArmy);
    server.OnPost("ShowBattleTourney.do", ShowBattle);
}

}  // namespace Kestrune::Tools
