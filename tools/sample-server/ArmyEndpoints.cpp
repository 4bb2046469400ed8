/*
 * Changes the stored player's squads and turns stash cards into reserve cards. UpdateArmy puts
 * copies of reserve cards into a squad and then works out the army's fatigue cost again; a single
 * card may briefly sit in two squads, which pendingMoves tracks between requests.
 * MoveFromStashToReserv lowers a stash entry and builds the cards from the static card types. Both
 * make their checks before they write, so a refused request leaves squads, stash and reserve
 * contents as they were.
 */
#include "tools/sample-server/ArmyEndpoints.h"
#include "tools/sample-server/JsonFields.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

// A missing or mistyped value becomes an empty array. Making the key can move the other values of
// o, so references taken from it before the call may no longer hold.
json::array& ArrayIn(json::object& o, const char* key) {
    json::value& v = o[key];
    if (!v.is_array()) v = json::array();
    return v.as_array();
}

// The refusal shows only in the body: the status is 200 as for a success, and Success is a string.
SampleAnswer Refused(const std::string& error) {
    return {200, json::serialize(json::object{{"Success", "false"}, {"Error", error}})};
}

SampleAnswer Done(json::object extra = {}) {
    extra["Success"] = "true";
    return {200, json::serialize(extra)};
}

// Null when the session belongs to no player; idOut is then left untouched. The pointer leads to
// the block PlayerBlock returns, so edits go straight to it.
json::object* SessionPlayer(const json::object& data, SampleServer& server, int* idOut = nullptr) {
    std::optional<int> id = PlayerOfSession(server, Text(data, "sessionID"));
    if (!id) return nullptr;
    if (idOut) *idOut = *id;
    return &PlayerBlock(server, *id);
}

const char* kExpired = "Your session has expired. Please log in again.";

// Also serves as the ownership check: a card that is not in the player's Reserve gives nullptr,
// and UpdateArmy refuses it.
json::object* ReserveCard(json::object& player, int64_t id) {
    for (json::value& c : ArrayIn(player, "Reserve"))
        if (c.is_object() && Int(c.as_object(), "ID") == id) return &c.as_object();
    return nullptr;
}

json::object* ArmyOf(json::object& player, int64_t id) {
    for (json::value& a : ArrayIn(player, "Armies"))
        if (a.is_object() && Int(a.as_object(), "ID") == id) return &a.as_object();
    return nullptr;
}

// A squad the army lacks is added at the end with no cards. Adding one can move the others, so a
// squad reference from before the call must not be kept.
json::object& SquadOf(json::object& army, int64_t number) {
    json::array& squads = ArrayIn(army, "Squads");
    for (json::value& s : squads)
        if (s.is_object() && Int(s.as_object(), "Number") == number) return s.as_object();
    squads.push_back(json::object{{"Cards", json::array()}, {"Number", number}, {"Stats", json::object()}});
    return squads.back().as_object();
}

// The other squad of the army that holds the card; 0 when none does.
int64_t OtherSquadHolding(json::object& army, int64_t number, int64_t cardId) {
    for (json::value& s : ArrayIn(army, "Squads")) {
        if (!s.is_object() || Int(s.as_object(), "Number") == number) continue;
        for (json::value& c : ArrayIn(s.as_object(), "Cards"))
            if (c.is_object() && Int(c.as_object(), "ID") == cardId) return Int(s.as_object(), "Number");
    }
    // 0 is free to mean none because UpdateArmy takes only squad numbers 1 to 5.
    return 0;
}

// A move between squads reaches the server as two requests: the target first, while the card still
// sits in its source squad, then the source. The server lets the card sit in one other squad until
// that squad's own request comes; a card already waiting to leave another squad is refused.
struct PendingMove {
    // The army's ID and the number of the source squad whose own request is still awaited.
    int64_t army = 0;
    int64_t squad = 0;
};
std::map<int, PendingMove> pendingMoves;  // by player id; guarded by the server's handler lock

// Each card in any squad costs its rarity plus one, and at least 1: rarities 0, 2 and 4 make 1 + 3
// + 5 = 9. FightWith in BattleEndpoints.cpp takes this sum from the player's mana, so it has to be
// stored again after each squad change.
int64_t FatigueCost(json::object& player, json::object& army) {
    int64_t cost = 0;
    for (json::value& s : ArrayIn(army, "Squads"))
        if (s.is_object())
            for (json::value& c : ArrayIn(s.as_object(), "Cards"))
                if (c.is_object()) cost += std::max<int64_t>(1, Int(c.as_object(), "Rarity") + 1);
    return cost;
}

SampleAnswer UpdateArmy(const json::object& data, SampleServer& server) {
    int playerId = 0;
    json::object* player = SessionPlayer(data, server, &playerId);
    if (!player) return Refused(kExpired);
    json::object* army = ArmyOf(*player, Int(data, "army"));
    const int64_t number = Int(data, "squad");
    if (!army) return Refused("No such army.");
    if (number < 1 || number > 5) return Refused("No such squad.");
    const json::value* cards = data.if_contains("cards");
    if (!cards || !cards->is_array()) return Refused("One card per squad.");
    // The older squad editor sends a squad of several cards at once (none for an empty squad):
    // each is the player's and in no other squad of the army.
    if (cards->as_array().size() != 1) {
        if (cards->as_array().size() > 4) return Refused("A squad holds at most 4 cards.");
        // Collected apart from the squad, so a bad card halfway through the list leaves the squad
        // as it was.
        json::array several;
        for (const json::value& id : cards->as_array()) {
            json::object* card = ReserveCard(*player, Int(&id));
            if (!card) return Refused("That card is not yours.");
            if (OtherSquadHolding(*army, number, Int(&id)) != 0) return Refused("That card is already in this army.");
            several.push_back(*card);
        }
        // The squad must be set before the cost is summed, since FatigueCost reads the stored
        // squads. An empty list ends here too and clears the squad.
        SquadOf(*army, number)["Cards"] = several;
        (*army)["FatigueCost"] = FatigueCost(*player, *army);
        return Done();
    }
    // An id of 0 stands for an empty squad and skips the card checks.
    const int64_t cardId = Int(&cards->as_array().front());
    auto pending = pendingMoves.find(playerId);
    // True when this request is for the squad the waiting card has to leave, in the same army.
    const bool secondHalf = pending != pendingMoves.end() && pending->second.army == Int(*army, "ID") &&
                            pending->second.squad == number;
    json::array members;
    if (cardId != 0) {
        json::object* card = ReserveCard(*player, cardId);
        if (!card) return Refused("That card is not yours.");
        const int64_t holder = OtherSquadHolding(*army, number, cardId);
        if (holder != 0) {
            // Moving a card from squad 1 to squad 2 starts with a request for squad 2: the holder
            // is 1, so squad 1 is noted as waiting. The request for squad 1 then ends the move,
            // whether it sends 0 or the card that was in squad 2, as that one has already been
            // replaced there. If it brings a card from squad 3 instead, the wait passes on to
            // squad 3.
            if (pending != pendingMoves.end() && !secondHalf) return Refused("That card is already in this army.");
            pendingMoves[playerId] = {Int(*army, "ID"), holder};
        } else if (secondHalf) {
            pendingMoves.erase(playerId);
        }
        members.push_back(*card);
    } else if (secondHalf) {
        pendingMoves.erase(playerId);
    }
    SquadOf(*army, number)["Cards"] = members;
    (*army)["FatigueCost"] = FatigueCost(*player, *army);
    return Done();
}

// One above the highest reserve ID, and at least 5001: IDs 120 and 5003 give 5004, an empty
// reserve 5001. It looks at the reserve alone, so a new card must be stored there before the next
// ID is asked for.
int64_t NextCardId(json::object& player) {
    int64_t id = 5000;
    for (json::value& c : ArrayIn(player, "Reserve"))
        if (c.is_object()) id = std::max(id, Int(c.as_object(), "ID"));
    return id + 1;
}

// A fresh stat has its effective value equal to its base. The minimum comes before the maximum in
// the arguments.
json::object Stat(const std::string& name, int64_t base, int64_t min, int64_t max) {
    return {{"baseValue", base}, {"effectiveValue", base}, {"maxValue", max}, {"minValue", min}, {"type", name}};
}

// The result points into types, so the parsed file must outlive it. A file of another shape gives
// nullptr, as an unknown id does.
const json::object* CardType(const json::value& types, int64_t id) {
    const json::value* list = types.is_object() ? types.as_object().if_contains("_cardTypes") : nullptr;
    if (!list || !list->is_array()) return nullptr;
    for (const json::value& t : list->as_array())
        if (t.is_object() && Int(t.as_object(), "CardTypeId") == id) return &t.as_object();
    return nullptr;
}

json::object NewCard(json::object& player, const json::object& type) {
    // New cards start at evolution 1, so the level cap comes from the Tier 1 entry: a MaxLevel of
    // 10 gives a LEVEL of 1 within 1 to 10. Without such an entry the cap stays 1.
    int64_t maxLevel = 1;
    if (const json::value* tiers = type.if_contains("Evolutions"); tiers && tiers->is_array())
        for (const json::value& e : tiers->as_array())
            if (e.is_object() && Int(e.as_object(), "Tier") == 1) maxLevel = Int(e.as_object(), "MaxLevel");
    json::object stats{{"HEALTH", Stat("HEALTH", Int(type, "Health"), 0, 1000000)},
                       {"ATTACK", Stat("ATTACK", Int(type, "Attack"), 0, 1000000)},
                       {"EXPERIENCE", Stat("EXPERIENCE", 0, 0, 1000000)},
                       {"LEVEL", Stat("LEVEL", 1, 1, maxLevel)},
                       {"SPEED", Stat("SPEED", Int(type, "Speed"), 0, 100)}};
    return {{"Evolution", 1}, {"ID", NextCardId(player)}, {"Locked", false}, {"OnMission", false}, {"Path", 1},
            {"Position", 0}, {"Price", 0}, {"Rarity", Int(type, "Rarity")}, {"Stats", stats},
            {"TypeID", Int(type, "CardTypeId")}};
}

SampleAnswer MoveFromStashToReserv(const json::object& data, SampleServer& server) {
    json::object* player = SessionPlayer(data, server);
    if (!player) return Refused(kExpired);
    const int64_t typeId = Int(data, "cardTypeID");
    const int64_t count = Int(data, "count");
    // Beyond refusing an empty move, this makes the later use of amount valid: held is 0 when the
    // entry or its Amount is missing, so a positive count is refused before amount is
    // dereferenced.
    if (count <= 0) return Refused("Nothing to move.");
    json::array& stash = ArrayIn(*player, "Stash");
    auto entry = std::find_if(stash.begin(), stash.end(), [typeId](const json::value& s) {
        return s.is_object() && Int(s.as_object(), "TypeID") == typeId;
    });
    json::value* amount = entry != stash.end() ? entry->as_object().if_contains("Amount") : nullptr;
    const int64_t held = amount && amount->is_object() ? Int(amount->as_object(), "baseValue") : 0;
    if (held < count) return Refused("Not enough stash cards.");
    boost::system::error_code ec;
    const json::value types = json::parse(server.ReadDataFile("static/MakeCardTypes.do.json"), ec);
    const json::object* type = ec ? nullptr : CardType(types, typeId);
    // Looked up before the stash is lowered, so an unknown type or an unreadable file costs no
    // cards.
    if (!type) return Refused("No such card type.");
    amount->as_object()["baseValue"] = held - count;
    amount->as_object()["effectiveValue"] = held - count;
    // Moving 2 of 3 leaves 1 in the entry; moving all 3 removes it. The erase ends the use of
    // entry, amount and stash, which matters because the loop below may add a Reserve key and so
    // move the player's values.
    if (held - count <= 0) stash.erase(entry);
    json::array moved;
    for (int64_t i = 0; i < count; ++i) {
        json::object card = NewCard(*player, *type);
        moved.push_back(card.at("ID"));
        // Stored before the next round, as NextCardId finds the next free ID from the reserve;
        // building all cards first would give them the same one.
        ArrayIn(*player, "Reserve").push_back(std::move(card));
    }
    return Done({{"MovedCards", moved}});
}

}  // namespace

void RegisterArmyEndpoints(SampleServer& server) {
    server.OnPost("UpdateArmy.do", UpdateArmy);
    server.OnPost("MoveFromStashToReserv.do", MoveFromStashToReserv);
}

}  // namespace Kestrune::Tools
