/*
 * Answers guild requests: viewing, joining, leaving, founding, admission policy, kicks and
 * applications. Each handler resolves the session first, checks its conditions against the guild
 * list in the server's state, and builds its answer from the data as it then stands. Membership is
 * held in the guilds' Members arrays, while the Guild summary in an account's player block is a
 * copy, so WriteMembership has to follow each change of Members. GuildById and GuildOfPlayer
 * return pointers into the stored JSON, which hold only until the list around them changes.
 */
#include "tools/sample-server/GuildEndpoints.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/sample-server/JsonFields.h"
#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SamplePlayers.h"
#include "tools/sample-server/SampleServer.h"

// The data file, read once into the server's state ("guilds"):
//   social/guilds.json:  {"guilds": [{GuildID, Name, GraphicPartName, Advertisement, Level,
//                        Experience, ExpToLevel, Rate, MaxSize, FreeJoin, OnlyInvites,
//                        Members: [{PlayerID, Rank (a rank name)}], Applicants: [PlayerID]}]}.
// Members and applicants are the players of SamplePlayers (stored ones and accounts).

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

constexpr const char* kExpired = "Your session has expired. Please log in again.";
// Runs from the highest rank to the lowest, and the index serves as the rank number, so a smaller
// number stands higher: GENERAL is 1, SOLDIER is 4. kRankTexts is read with the same index, so
// both arrays must keep the same order and length, and RankOf's loop bound of 5 must match them.
constexpr const char* kRanks[] = {"GUILD_MASTER", "GENERAL", "COLONEL", "OFFICER", "SOLDIER"};
constexpr const char* kRankTexts[] = {"Guild master", "General", "Colonel", "Officer", "Soldier"};
// Starting value of nextId when the store is made: the first guild founded gets 100, the next one
// 101.
constexpr int64_t kFirstNewGuildId = 100;
constexpr const char* kDefaultBadge = "badge_raven";
constexpr int kLowestDeciderRank = 3;  // OFFICER: the lowest rank that may kick, accept or reject

// A refusal still goes out with code 200. The outcome is in the body, where Success is the string
// "false" and not a JSON boolean.
SampleAnswer Refused(const std::string& error) {
    return {200, json::serialize(json::object{{"Success", "false"}, {"Error", error}})};
}

// Gives the array under the key, ready to change in place. A missing key is created, and a value
// of another type is replaced by an empty array, so callers need no type check but do alter the
// object by asking.
json::array& ArrayIn(json::object& o, const char* key) {
    json::value& v = o[key];
    if (!v.is_array()) v = json::array();
    return v.as_array();
}

// Falls back to an empty array when the text does not parse, is not an object or has no array
// under the key, so a bad data file means an empty list and not a failed request.
json::array FileList(const SampleServer& server, const char* file, const char* key) {
    boost::system::error_code ec;
    json::value v = json::parse(server.ReadDataFile(file), ec);
    if (ec || !v.is_object()) return {};
    const json::value* list = v.as_object().if_contains(key);
    return list && list->is_array() ? list->as_array() : json::array();
}

// The stored guilds: {list: [...], nextId}.
json::object& Store(SampleServer& server) {
    // The file is read only while the state has no "guilds" object. From then on the state is what
    // counts, and a later edit of the file does not show while that object exists.
    json::value& store = server.state()["guilds"];
    if (!store.is_object()) {
        json::object made{{"list", FileList(server, "social/guilds.json", "guilds")}, {"nextId", kFirstNewGuildId}};
        store = std::move(made);
    }
    return store.as_object();
}

// The pointer leads into the stored list, so changes through it are kept. Adding or removing a
// guild can move the entries, after which the guild must be looked up again by its id.
json::object* GuildById(SampleServer& server, int64_t id) {
    for (json::value& g : ArrayIn(Store(server), "list"))
        if (g.is_object() && Int(g.as_object(), "GuildID") == id) return &g.as_object();
    return nullptr;
}

// An unknown rank name counts as 4, SOLDIER, the rank with the fewest rights. The result therefore
// stays within 0 to 4 and can index kRanks and kRankTexts directly.
int RankOf(const json::object& member) {
    const std::string name = Text(member, "Rank");
    for (int i = 0; i < 5; ++i)
        if (name == kRanks[i]) return i;
    return 4;
}

// Null means the player is not a member. The pointer is good only until Members changes, so read
// the rank from it before adding or removing anyone.
json::object* MemberEntry(json::object& guild, int64_t playerId) {
    for (json::value& m : ArrayIn(guild, "Members"))
        if (m.is_object() && Int(m.as_object(), "PlayerID") == playerId) return &m.as_object();
    return nullptr;
}

// Returns the first guild that lists the player. One guild per player is the rule behind this,
// kept by JoinToGuild, AcceptApplication and CreateNewGuild, which call it before they add a
// member.
json::object* GuildOfPlayer(SampleServer& server, int64_t playerId) {
    for (json::value& g : ArrayIn(Store(server), "list"))
        if (g.is_object() && MemberEntry(g.as_object(), playerId)) return &g.as_object();
    return nullptr;
}

bool IsApplicant(json::object& guild, int64_t playerId) {
    for (const json::value& a : ArrayIn(guild, "Applicants"))
        if (Int(&a) == playerId) return true;
    return false;
}

// A guild may name a player that FindKnownPlayer does not find. Such a player is shown with the
// default fields of KnownPlayer and the asked id, so that one unknown member does not stop the
// whole guild from being shown.
KnownPlayer ShownPlayer(SampleServer& server, int64_t id) {
    if (std::optional<KnownPlayer> known = FindKnownPlayer(server, int(id))) return *known;
    KnownPlayer unknown;
    unknown.id = int(id);
    return unknown;
}

bool IsAccount(SampleServer& server, int64_t id) {
    std::optional<KnownPlayer> known = FindKnownPlayer(server, int(id));
    return known && known->account;
}

std::string Bool(bool b) { return b ? "true" : "false"; }

// Numbers and flags go out as strings here. The rank indexes the two rank tables and must lie
// within 0 to 4, so the 5 that GuildString uses for an outsider must not be passed in.
json::object MemberString(SampleServer& server, int64_t id, int rank, bool kickable, bool decidable) {
    KnownPlayer p = ShownPlayer(server, id);
    return {{"CanBeKicked", Bool(kickable)},
            {"CanBeAcceptedOrRejected", Bool(decidable)},
            {"LastEneringTimeElapsed", std::to_string(p.lastEntrance)},
            {"MemberGraphicPartName", p.avatar},
            {"MemberLevel", std::to_string(p.level)},
            {"MemberName", p.name},
            {"MemberRank", kRankTexts[rank]},
            {"MemberRankID", kRanks[rank]},
            {"PlayerID", std::to_string(id)},
            {"PowerForGuilds", std::to_string(p.power)}};
}

// The guild as `viewer` sees it: kick and accept rights follow the viewer's rank in it.
json::object GuildString(SampleServer& server, json::object& guild, int64_t viewer, bool withMembers) {
    const json::object* own = MemberEntry(guild, viewer);
    // 5 lies below every real rank. For a viewer outside the guild both tests against
    // kLowestDeciderRank fail, and no kick or accept right is shown.
    const int viewerRank = own ? RankOf(*own) : 5;
    json::array members, applicants;
    int64_t power = 0;
    std::string masterName, masterId;
    const json::array list = ArrayIn(guild, "Members");  // ShownPlayer may grow the state
    for (const json::value& m : list) {
        if (!m.is_object()) continue;
        const int64_t id = Int(m.as_object(), "PlayerID");
        const int rank = RankOf(m.as_object());
        // Only members add to the guild's power; the applicants are handled in a loop of their own
        // and do not count.
        power += ShownPlayer(server, id).power;
        if (rank == 0) {
            masterName = ShownPlayer(server, id).name;
            masterId = std::to_string(id);
        }
        // An officer (3) sees a soldier (4) as kickable, but not another officer, since 3 > 3 is
        // false. KickGuildMember checks the same rule again, as these flags only tell the client
        // what to offer.
        members.push_back(MemberString(server, id, rank, viewerRank <= kLowestDeciderRank && rank > viewerRank, false));
    }
    // Applicants have no rank in the guild yet and are shown as soldiers, 4, the rank they get on
    // acceptance. The loop runs over a copy for the same reason as the one above.
    for (const json::value& a : json::array(ArrayIn(guild, "Applicants")))
        applicants.push_back(MemberString(server, Int(&a), 4, false, viewerRank <= kLowestDeciderRank));
    json::object out{{"Advertisement", Text(guild, "Advertisement")},
                     {"Experience", std::to_string(Int(guild, "Experience"))},
                     {"ExpToLevel", std::to_string(Int(guild, "ExpToLevel"))},
                     {"GuildAlreadyApplicant", Bool(IsApplicant(guild, viewer))},
                     {"GuildFreeJoin", Bool(guild.if_contains("FreeJoin") && guild.at("FreeJoin").is_bool() && guild.at("FreeJoin").as_bool())},
                     {"GuildGraphicPartName", Text(guild, "GraphicPartName")},
                     {"GuildHaveInvitation", "false"},
                     {"GuildID", std::to_string(Int(guild, "GuildID"))},
                     {"GuildMasterID", masterId},
                     {"GuildMasterName", masterName},
                     {"GuildMaxSize", std::to_string(Int(guild, "MaxSize"))},
                     {"GuildName", Text(guild, "Name")},
                     {"GuildOnlyInvites", Bool(guild.if_contains("OnlyInvites") && guild.at("OnlyInvites").is_bool() && guild.at("OnlyInvites").as_bool())},
                     {"GuildPower", std::to_string(power)},
                     {"GuildRate", std::to_string(Int(guild, "Rate"))},
                     {"GuildSize", std::to_string(list.size())},
                     {"GuildLevel", std::to_string(Int(guild, "Level"))}};
    // ShowGuilds leaves the two arrays out of its list. They are built all the same, because the
    // power and the master's name come from the same pass over the members.
    if (withMembers) {
        out["Members"] = std::move(members);
        out["Applicants"] = std::move(applicants);
    }
    return out;
}

// The account's player block takes the summary of its guild; the price of a new guild stays.
// Stored players have no block: their profile asks GuildSummary each time.
void WriteMembership(SampleServer& server, int64_t playerId) {
    // Kicks and accepted applications can concern a stored player, for whom the change of Members
    // is all there is to do.
    if (!IsAccount(server, playerId)) return;
    json::object& block = PlayerBlock(server, int(playerId));
    json::value& summary = block["Guild"];
    if (!summary.is_object()) summary = json::object{{"NeedCost", json::array()}};
    json::object& s = summary.as_object();
    // The summary is worked out from the current Members, so call this after the change. For a
    // player who has just left, it overwrites the old values with Id 0 and empty texts.
    // GuildSummary's own NeedCost is an empty array and would wipe the price that CreateNewGuild
    // reads from the block.
    for (auto& [key, value] : GuildSummary(server, playerId))
        if (key != "NeedCost") s[key] = value;
}

// Resolves the request's session to a player, sets the id and returns that player's block. On null
// the id is left as it was, so handlers must return before using it.
json::object* Session(const json::object& data, SampleServer& server, int* id) {
    std::optional<int> player = PlayerOfSession(server, Text(data, "sessionID"));
    if (!player) return nullptr;
    *id = *player;
    return &PlayerBlock(server, *player);
}

// Answers with the full guild, seen with the viewer's rights. Call it after the changes are made,
// since the guild is read at this point.
SampleAnswer WithGuild(SampleServer& server, json::object& guild, int viewer) {
    json::object body{{"Success", "true"}, {"Guild", GuildString(server, guild, viewer, true)}};
    return {200, json::serialize(body)};
}

// Answers with the player's whole block. For a handler that changes membership, WriteMembership
// must have run before, or the client would get the old guild summary.
SampleAnswer WithPlayer(SampleServer& server, int playerId) {
    json::object body{{"Success", "true"}, {"Player", PlayerBlock(server, playerId)}};
    return {200, json::serialize(body)};
}

SampleAnswer ShowGuildData(const json::object& data, SampleServer& server) {
    int viewer = 0;
    if (!Session(data, server, &viewer)) return Refused(kExpired);
    json::object* guild = GuildById(server, Int(data, "guildID"));
    if (!guild) return Refused("No such guild.");
    return WithGuild(server, *guild, viewer);
}

// The block is only needed to see that the session holds. The viewer's id still matters, because
// each guild tells whether this player has applied to it.
SampleAnswer ShowGuilds(const json::object& data, SampleServer& server) {
    int viewer = 0;
    json::object* block = Session(data, server, &viewer);
    if (!block) return Refused(kExpired);
    json::array guilds;
    for (json::value& g : ArrayIn(Store(server), "list"))
        if (g.is_object()) guilds.push_back(GuildString(server, g.as_object(), viewer, false));
    json::object body{{"Success", "true"}, {"CreatingNewGuildCost", ""}, {"Guilds", std::move(guilds)}};
    return {200, json::serialize(body)};
}

// Erases in place, so a reference to the Members array stays usable and shows the result, which
// LeaveGuild relies on. Pointers to single members do not survive it.
void RemoveMember(json::object& guild, int64_t playerId) {
    json::array& members = ArrayIn(guild, "Members");
    members.erase(std::remove_if(members.begin(), members.end(),
                                 [playerId](const json::value& m) {
                                     return m.is_object() && Int(m.as_object(), "PlayerID") == playerId;
                                 }),
                  members.end());
}

void DropApplication(json::object& guild, int64_t playerId) {
    json::array& applicants = ArrayIn(guild, "Applicants");
    applicants.erase(std::remove_if(applicants.begin(), applicants.end(),
                                    [playerId](const json::value& a) { return Int(&a) == playerId; }),
                     applicants.end());
}

// Clears the player from the applicants of all guilds. It runs when a player gets a guild, because
// applications may be open at several guilds at once and the others would otherwise remain there.
void DropApplications(SampleServer& server, int64_t playerId) {
    for (json::value& g : ArrayIn(Store(server), "list"))
        if (g.is_object()) DropApplication(g.as_object(), playerId);
}

// Only a JSON true counts: a missing key, a number or the string "true" gives false.
bool Flag(const json::object& o, const char* key) {
    const json::value* v = o.if_contains(key);
    return v && v->is_bool() && v->as_bool();
}

// Ends in one of two ways: a guild with FreeJoin takes the player at once as a soldier, any other
// one files an application for its officers. The conditions are checked before anything changes,
// so a refusal leaves the guild's members and applicants as they were.
SampleAnswer JoinToGuild(const json::object& data, SampleServer& server) {
    int player = 0;
    if (!Session(data, server, &player)) return Refused(kExpired);
    json::object* guild = GuildById(server, Int(data, "guildID"));
    if (!guild) return Refused("No such guild.");
    if (GuildOfPlayer(server, player)) return Refused("You are already in a guild.");
    if (IsApplicant(*guild, player)) return Refused("You have already applied to this guild.");
    // With a MaxSize of 20, the 19th member still leaves room and the 20th closes the guild. A
    // full guild takes no applications either.
    if (int64_t(ArrayIn(*guild, "Members").size()) >= Int(*guild, "MaxSize")) return Refused("This guild is full.");
    // Stands before the FreeJoin test, so a guild with both flags set admits nobody by this way.
    if (Flag(*guild, "OnlyInvites")) return Refused("This guild takes members by invitation only.");
    if (Flag(*guild, "FreeJoin")) {
        DropApplications(server, player);
        ArrayIn(*guild, "Members").push_back(json::object{{"PlayerID", player}, {"Rank", "SOLDIER"}});
        WriteMembership(server, player);
    } else {
        // Members is unchanged here, so the player's guild summary needs no update; it follows
        // when an officer accepts.
        ArrayIn(*guild, "Applicants").push_back(player);
    }
    return WithPlayer(server, player);
}

SampleAnswer LeaveGuild(const json::object& data, SampleServer& server) {
    int player = 0;
    if (!Session(data, server, &player)) return Refused(kExpired);
    // Leaving is the player's own act: removing anybody else is the kick's business.
    if (Int(data, "memberID") != player) return Refused("You can only leave your own guild.");
    json::object* guild = GuildOfPlayer(server, player);
    if (!guild) return Refused("You are not in a guild.");
    json::array& members = ArrayIn(*guild, "Members");
    // Must be read before RemoveMember, since the player's entry is gone afterwards.
    const bool wasMaster = RankOf(*MemberEntry(*guild, player)) == 0;
    RemoveMember(*guild, player);
    // The last member's leaving dissolves the guild, together with its pending applications.
    if (members.empty()) {
        json::array& list = ArrayIn(Store(server), "list");
        // The id is copied out first because the guild pointer leads into the very list being
        // erased from. The pointer must not be used after the erase.
        const int64_t id = Int(*guild, "GuildID");
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [id](const json::value& g) { return g.is_object() && Int(g.as_object(), "GuildID") == id; }),
                   list.end());
    } else if (wasMaster) {
        // The highest rank left takes over; the earliest member among equals.
        auto next = std::min_element(members.begin(), members.end(), [](const json::value& a, const json::value& b) {
            return RankOf(a.as_object()) < RankOf(b.as_object());
        });
        next->as_object()["Rank"] = "GUILD_MASTER";
    }
    // The player is in no guild now, so this puts the empty summary into an account's block before
    // the answer is built from it.
    WriteMembership(server, player);
    return WithPlayer(server, player);
}

// For " Owls " the first kept character is at 1 and the last at 4, which gives a length of 4 - 1 +
// 1 = 4. Text of nothing but whitespace has no such position and returns early, as substr would
// throw on npos.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The cast matters because tolower is undefined for negative values other than EOF, which a plain
// char can hold for bytes above 127.
std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Finds the inventory entry of a type or adds one with amount 0, so a currency the player never
// held compares as 0 and does not need a case of its own. Adding an entry can move the others:
// keep no reference to an earlier item across a call with a new type.
json::object& Item(json::object& block, const std::string& type) {
    json::array& inventory = ArrayIn(block, "Inventory");
    for (json::value& i : inventory)
        if (i.is_object() && Text(i.as_object(), "Type") == type) return i.as_object();
    inventory.push_back(json::object{{"Amount", json::object{{"baseValue", 0}, {"effectiveValue", 0}, {"maxValue", 2147483647}, {"minValue", 0}, {"type", "Amount"}}},
                                     {"CardTypeID", 0},
                                     {"Type", type},
                                     {"EnergyProperty", nullptr}});
    return inventory.back().as_object();
}

// A cost without a proper Amount object needs 0, so it is always covered by an amount of 0 or
// more.
int64_t Needed(const json::value& cost) {
    const json::value* amount = cost.is_object() ? cost.as_object().if_contains("Amount") : nullptr;
    return amount && amount->is_object() ? Int(amount->as_object(), "baseValue") : 0;
}

// Returns a copy of the price, or an empty array when the block has none. Both payment loops then
// do nothing and the guild costs nothing.
json::array Price(json::object& block) {
    json::value& summary = block["Guild"];
    const json::value* cost = summary.is_object() ? summary.as_object().if_contains("NeedCost") : nullptr;
    return cost && cost->is_array() ? cost->as_array() : json::array();
}

// Checks membership, name and price in turn and only then takes the payment, so a refused request
// costs the player nothing. The founder becomes the only member, as GUILD_MASTER.
SampleAnswer CreateNewGuild(const json::object& data, SampleServer& server) {
    int player = 0;
    json::object* block = Session(data, server, &player);
    if (!block) return Refused(kExpired);
    if (GuildOfPlayer(server, player)) return Refused("You are already in a guild.");
    const std::string name = Trimmed(Text(data, "newName"));
    // Measured after trimming, so spaces around a short name do not help: " abc " counts as 3 and
    // is refused.
    if (name.size() < 4) return Refused("The name field can't be empty. It must contain 4 letters or more.");
    // Names are compared without regard to case, so "Ravens" cannot be founded beside "RAVENS".
    for (json::value& g : ArrayIn(Store(server), "list"))
        if (g.is_object() && Lower(Text(g.as_object(), "Name")) == Lower(name))
            return Refused("A guild of that name already exists.");
    const json::array price = Price(*block);
    // A first pass only compares, the second one pays. In a single pass, a price of two items
    // could take the first and then be refused on the second.
    for (const json::value& cost : price) {
        json::value& amount = Item(*block, Text(cost.as_object(), "Type"))["Amount"];
        if (!amount.is_object() || Int(amount.as_object(), "baseValue") < Needed(cost))
            return Refused("You cannot pay for a new guild.");
    }
    for (const json::value& cost : price) {
        // The first pass has made sure that the item exists and its Amount is an object, so
        // as_object can be used directly. Holding 800 against a price of 500 leaves 300 in both
        // value fields.
        json::object& amount = Item(*block, Text(cost.as_object(), "Type"))["Amount"].as_object();
        const int64_t left = Int(amount, "baseValue") - Needed(cost);
        amount["baseValue"] = left;
        amount["effectiveValue"] = left;
    }
    json::object& store = Store(server);
    // The counter only goes up, so the id of a dissolved guild is not given out again by it.
    const int64_t id = Int(store, "nextId");
    store["nextId"] = id + 1;
    const std::string badge = Text(data, "graphicPartName");
    // The founder has a guild from here on, so the applications still open elsewhere are
    // withdrawn.
    DropApplications(server, player);
    ArrayIn(store, "list").push_back(json::object{{"GuildID", id},
                                                  {"Name", name},
                                                  {"GraphicPartName", badge.empty() ? kDefaultBadge : badge},
                                                  {"Advertisement", ""},
                                                  {"Level", 1},
                                                  {"Experience", 0},
                                                  {"ExpToLevel", 1000},
                                                  {"Rate", 0},
                                                  {"MaxSize", 20},
                                                  {"FreeJoin", Flag(data, "freeJoin")},
                                                  {"OnlyInvites", Flag(data, "onlyInvites")},
                                                  {"Members", json::array{json::object{{"PlayerID", player}, {"Rank", "GUILD_MASTER"}}}},
                                                  {"Applicants", json::array()}});
    WriteMembership(server, player);
    // The new guild is looked up by id because push_back may have moved the list's entries.
    return WithGuild(server, *GuildById(server, id), player);
}

// Both flags are set on each call: one that the request leaves out becomes false and does not keep
// its old value. Applications already filed stay and still need an officer's decision.
SampleAnswer ChangeGuildAdmissionPolicy(const json::object& data, SampleServer& server) {
    int player = 0;
    if (!Session(data, server, &player)) return Refused(kExpired);
    json::object* guild = GuildOfPlayer(server, player);
    // The null test comes first, so MemberEntry is only followed for a guild that GuildOfPlayer
    // found the player in.
    if (!guild || RankOf(*MemberEntry(*guild, player)) != 0)
        return Refused("Only the guild master can change the admission policy.");
    (*guild)["FreeJoin"] = Flag(data, "freeJoin");
    (*guild)["OnlyInvites"] = Flag(data, "onlyInvites");
    return WithGuild(server, *guild, player);
}

// The sender's guild when the sender is an officer or higher in it, else null.
json::object* OfficersGuild(SampleServer& server, int sender) {
    // The guild is taken from the sender's own membership and not from the request, so an officer
    // can only act on the guild they belong to.
    json::object* guild = GuildOfPlayer(server, sender);
    return guild && RankOf(*MemberEntry(*guild, sender)) <= kLowestDeciderRank ? guild : nullptr;
}

SampleAnswer KickGuildMember(const json::object& data, SampleServer& server) {
    int sender = 0;
    if (!Session(data, server, &sender)) return Refused(kExpired);
    const int64_t target = Int(data, "memberID");
    if (target == sender) return Refused("You cannot kick yourself: leave the guild instead.");
    json::object* guild = OfficersGuild(server, sender);
    if (!guild) return Refused("Only the guild's officers can kick members.");
    json::object* member = MemberEntry(*guild, target);
    if (!member) return Refused("This player is not in your guild.");
    // The sender must stand strictly higher. A general (1) may kick a colonel (2) but not another
    // general, and nobody can kick the guild master (0).
    if (RankOf(*member) <= RankOf(*MemberEntry(*guild, sender)))
        return Refused("You can only kick members of a lower rank.");
    RemoveMember(*guild, target);
    // It is the target's summary that changes, while the answer below carries the sender's block.
    WriteMembership(server, target);
    return WithPlayer(server, sender);
}

// Needs an application on file: an officer cannot add a player who did not ask to join.
SampleAnswer AcceptApplication(const json::object& data, SampleServer& server) {
    int sender = 0;
    if (!Session(data, server, &sender)) return Refused(kExpired);
    const int64_t target = Int(data, "memberID");
    json::object* guild = OfficersGuild(server, sender);
    if (!guild) return Refused("Only the guild's officers can accept applications.");
    if (!IsApplicant(*guild, target)) return Refused("This player has not applied to your guild.");
    // Guards the one-guild rule against an application that has outlived its purpose. It is
    // removed everywhere, so that it does not come up for a decision again.
    if (GuildOfPlayer(server, target)) {
        DropApplications(server, target);
        return Refused("This player is already in a guild.");
    }
    // Comes before the applications are dropped, so a refusal for lack of room leaves the
    // applicant waiting and the officer can accept later.
    if (int64_t(ArrayIn(*guild, "Members").size()) >= Int(*guild, "MaxSize")) return Refused("Your guild is full.");
    DropApplications(server, target);
    ArrayIn(*guild, "Members").push_back(json::object{{"PlayerID", target}, {"Rank", "SOLDIER"}});
    WriteMembership(server, target);
    return WithPlayer(server, sender);
}

// A player withdraws their own applications; an officer rejects one to their guild.
SampleAnswer CancelApplication(const json::object& data, SampleServer& server) {
    int sender = 0;
    if (!Session(data, server, &sender)) return Refused(kExpired);
    const int64_t target = Int(data, "memberID");
    // Withdrawing covers the applications to all guilds at once; the request has no say in which.
    // No rank is needed, since the player acts for themselves.
    if (target == sender) {
        bool any = false;
        for (json::value& g : ArrayIn(Store(server), "list"))
            if (g.is_object() && IsApplicant(g.as_object(), target)) any = true;
        if (!any) return Refused("You have no application to cancel.");
        DropApplications(server, target);
        return WithPlayer(server, sender);
    }
    json::object* guild = OfficersGuild(server, sender);
    if (!guild) return Refused("Only the guild's officers can reject applications.");
    if (!IsApplicant(*guild, target)) return Refused("This player has not applied to your guild.");
    // A rejection touches only the officer's own guild. Applications to other guilds stay open,
    // unlike on acceptance.
    DropApplication(*guild, target);
    return WithPlayer(server, sender);
}

}  // namespace

// Works the summary out anew from the Members arrays on each call. A player without a guild gets
// the same keys with Id 0 and an empty Rank, so readers can rely on the keys and WriteMembership
// overwrites every old value but the price.
json::object GuildSummary(SampleServer& server, int64_t playerId) {
    json::object s{{"Id", 0}, {"Name", ""}, {"GraphicPartName", ""}, {"NeedLevel", 0}, {"NeedCost", json::array()},
                   {"Rank", json::object()}};
    json::object* guild = GuildOfPlayer(server, playerId);
    if (!guild) return s;
    s["Id"] = Int(*guild, "GuildID");
    s["Name"] = Text(*guild, "Name");
    s["GraphicPartName"] = Text(*guild, "GraphicPartName");
    // The rank's text sits under the language key "EN"; GuildString sends the same text as a plain
    // string instead.
    s["Rank"] = json::object{{"EN", kRankTexts[RankOf(*MemberEntry(*guild, playerId))]}};
    return s;
}

// ShowGuildData, CreateNewGuild and ChangeGuildAdmissionPolicy answer with the guild, ShowGuilds
// with the list, and the other five with the sender's player block.
void RegisterGuildEndpoints(SampleServer& server) {
    server.OnPost("ShowGuildData.do", ShowGuildData);
    server.OnPost("ShowGuilds.do", ShowGuilds);
    server.OnPost("JoinToGuild.do", JoinToGuild);
    server.OnPost("LeaveGuild.do", LeaveGuild);
    server.OnPost("CreateNewGuild.do", CreateNewGuild);
    server.OnPost("ChangeGuildAdmissionPolicy.do", ChangeGuildAdmissionPolicy);
    server.OnPost("KickGuildMember.do", KickGuildMember);
    server.OnPost("AcceptApplication.do", AcceptApplication);
    server.OnPost("CancelApplication.do", CancelApplication);
}

}  // namespace Kestrune::Tools
