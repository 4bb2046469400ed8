/*
 * Two handlers turn a session into a player, look the summon up in data files that are read anew
 * on each call, and answer with status 200 whether they agree or refuse. The listing only copies
 * and trims the file. The sale works on the stored player block by reference, so what it takes and
 * adds stays with the player. It makes all its checks before it takes the price, then adds the
 * cards, then the extra rewards, and copies the player into the answer last so that the answer
 * shows all of it.
 */
#include "tools/sample-server/SummonEndpoints.h"
#include "tools/sample-server/JsonFields.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

// Text that does not parse gives a null value rather than an exception, so callers test the kind
// of what they get before they use it.
json::value ReadJson(const SampleServer& server, const std::string& file) {
    boost::system::error_code error;
    json::value value = json::parse(server.ReadDataFile(file), error);
    return error ? json::value() : value;
}

json::array Types(const SampleServer& server) {
    json::value list = ReadJson(server, "summons/recruitments.json");
    return list.is_array() ? list.as_array() : json::array();
}

// A missing key is created, and a value of another kind is replaced by an empty array. The
// reference points into the object, so adding a key to that object later can make it stale.
json::array& ArrayIn(json::object& o, const char* key) {
    json::value& v = o[key];
    if (!v.is_array()) v = json::array();
    return v.as_array();
}

json::object Stat(const std::string& name, int64_t base, int64_t min, int64_t max) {
    return {{"baseValue", base}, {"effectiveValue", base}, {"maxValue", max}, {"minValue", min}, {"type", name}};
}

// A price entry without an Amount object costs 0.
int64_t AmountOf(const json::object& entry) {
    const json::value* amount = entry.if_contains("Amount");
    return amount && amount->is_object() ? Int(amount->as_object(), "baseValue") : 0;
}

// Finds the player's row for the item or appends one with amount 0, so callers need no test for a
// missing item. The reference points into the Inventory array and must not be kept while rows are
// added.
json::object& Item(json::object& player, const std::string& type) {
    json::array& inventory = ArrayIn(player, "Inventory");
    for (json::value& i : inventory)
        if (i.is_object() && Text(i.as_object(), "Type") == type) return i.as_object();
    inventory.push_back(json::object{
        {"Amount", Stat("Amount", 0, 0, 2147483647)}, {"CardTypeID", 0}, {"Type", type}, {"EnergyProperty", nullptr}});
    return inventory.back().as_object();
}

// A negative count takes away. The result is not held within minValue and maxValue, so the caller
// has to check the balance before taking, as Recruitment does.
void Give(json::object& player, const std::string& type, int64_t count) {
    json::value& amount = Item(player, type)["Amount"];
    if (!amount.is_object()) amount = Stat("Amount", 0, 0, 2147483647);
    const int64_t now = Int(amount.as_object(), "baseValue") + count;
    amount.as_object()["baseValue"] = now;
    amount.as_object()["effectiveValue"] = now;
}

// The result points into the given types value, which must outlive it; null means that no entry
// has the id.
const json::object* CardType(const json::value& types, int64_t id) {
    const json::value* list = types.is_object() ? types.as_object().if_contains("_cardTypes") : nullptr;
    if (!list || !list->is_array()) return nullptr;
    for (const json::value& t : list->as_array())
        if (t.is_object() && Int(t.as_object(), "CardTypeId") == id) return &t.as_object();
    return nullptr;
}

// The level cap of the entry with Tier 1, or 1 when the type lists no such entry, so that the cap
// is not below the starting level in that case.
int64_t FirstTierCap(const json::object& type) {
    const json::value* tiers = type.if_contains("Evolutions");
    if (!tiers || !tiers->is_array()) return 1;
    for (const json::value& e : tiers->as_array())
        if (e.is_object() && Int(e.as_object(), "Tier") == 1) return Int(e.as_object(), "MaxLevel");
    return 1;
}

// A level-1 card of the type, with the next free id.
json::object NewCard(json::object& player, const json::object& type) {
    // Ids continue from the highest one in the reserve but start above 5000: an empty reserve
    // gives 5001, and ids 5003 and 5010 give 5011.
    int64_t id = 5000;
    for (json::value& c : ArrayIn(player, "Reserve"))
        if (c.is_object()) id = std::max(id, Int(c.as_object(), "ID"));
    json::object stats{{"HEALTH", Stat("HEALTH", Int(type, "Health"), 0, 1000000)},
                       {"ATTACK", Stat("ATTACK", Int(type, "Attack"), 0, 1000000)},
                       {"EXPERIENCE", Stat("EXPERIENCE", 0, 0, 1000000)},
                       {"LEVEL", Stat("LEVEL", 1, 1, FirstTierCap(type))},
                       {"SPEED", Stat("SPEED", Int(type, "Speed"), 0, 100)}};
    return {{"Evolution", 1}, {"ID", id + 1},   {"Locked", false},           {"OnMission", false},
            {"Path", 1},      {"Position", 0},  {"Price", 0},                {"Rarity", Int(type, "Rarity")},
            {"Stats", stats}, {"TypeID", Int(type, "CardTypeId")}};
}

json::object Reward(const std::string& type, int64_t cardTypeId, int64_t count) {
    return {{"Type", type}, {"CardTypeID", cardTypeId}, {"Amount", Stat("Amount", count, 0, 2147483647)}};
}

// ErrorCode is written only when a code is passed; here just the session refusals pass one.
SampleAnswer Refused(const std::string& error, const char* code = nullptr) {
    json::object body{{"Success", "false"}, {"Error", error}};
    if (code) body["ErrorCode"] = code;
    return {200, json::serialize(body)};
}

const char* kExpired = "Your session has expired. Please log in again.";

SampleAnswer ShowRecruitments(const json::object& data, SampleServer& server) {
    if (!PlayerOfSession(server, Text(data, "sessionID"))) return Refused(kExpired, "SESSION_EXPIRED");
    json::array offered;
    for (json::value type : Types(server)) {
        if (!type.is_object()) continue;
        // How the server draws stays with the server.
        type.as_object().erase("Draw");
        // The extra rewards are kept back as well; the buyer sees them in SummonedRewards after
        // the sale.
        type.as_object().erase("Extra");
        offered.push_back(std::move(type));
    }
    return {200, json::serialize(json::object{{"Success", "true"}, {"Recruitments", offered}})};
}

SampleAnswer Recruitment(const json::object& data, SampleServer& server) {
    std::optional<int> playerId = PlayerOfSession(server, Text(data, "sessionID"));
    if (!playerId) return Refused(kExpired, "SESSION_EXPIRED");
    json::object& player = PlayerBlock(server, *playerId);
    const std::string key = Text(data, "RecruitmentType");
    const std::string itemType = Text(data, "ItemType");
    const json::array types = Types(server);
    // The pointers for summon and price lead into the local types array, which therefore has to
    // live until the end. Neither search stops at a match, so of two equal entries the last one
    // counts.
    const json::object* summon = nullptr;
    for (const json::value& t : types)
        if (t.is_object() && Text(t.as_object(), "RecruitmentType") == key) summon = &t.as_object();
    if (!summon) return Refused("No such summon.");
    const json::object* price = nullptr;
    if (const json::value* prices = summon->if_contains("Prices"); prices && prices->is_array())
        for (const json::value& p : prices->as_array())
            if (p.is_object() && Text(p.as_object(), "Type") == itemType) price = &p.as_object();
    if (!price) return Refused("This summon is not sold for " + itemType + ".");
    const int64_t cost = AmountOf(*price);
    // Item adds a row with 0 when the player has none, so a missing item is simply a balance of 0,
    // enough only for a free summon.
    if (AmountOf(Item(player, itemType)) < cost) return Refused("Not enough " + itemType + ".");

    const json::value cardTypes = ReadJson(server, "static/MakeCardTypes.do.json");
    // Only ids with a known card type enter the pool, and that is why the loop below can use the
    // result of CardType without a null test. An id listed twice stays in twice and keeps both
    // turns.
    json::array pool;
    if (const json::value* draw = summon->if_contains("Draw"); draw && draw->is_array())
        for (const json::value& id : draw->as_array())
            if (CardType(cardTypes, Int(&id))) pool.push_back(id);
    const int64_t count = Int(*summon, "CardCount");
    // An empty pool would make the remainder below divide by zero. A summon with CardCount 0 needs
    // no pool and goes on to its extra rewards.
    if (pool.empty() && count > 0) return Refused("This summon has no cards to give.");

    Give(player, itemType, -cost);
    json::array& reserve = ArrayIn(player, "Reserve");
    // The size is taken once, since the reserve grows in the loop. With 4 cards held, a pool of 3
    // and a count of 2, the indexes are 1 and 2; the next summon starts from 6 cards, at index 0.
    const size_t start = reserve.size();
    json::array cards, rewards;
    for (int64_t i = 0; i < count; ++i) {
        const int64_t typeId = Int(&pool[(start + size_t(i)) % pool.size()]);
        // NewCard looks through the reserve each time, so every card must be stored before the
        // next is made, or two would share an id.
        reserve.push_back(NewCard(player, *CardType(cardTypes, typeId)));
        cards.push_back(json::object{{"CardTypeID", typeId}});
        rewards.push_back(Reward("Card", typeId, 1));
    }
    if (const json::value* extra = summon->if_contains("Extra"); extra && extra->is_array())
        for (const json::value& e : extra->as_array()) {
            if (!e.is_object()) continue;
            const std::string type = Text(e.as_object(), "Type");
            const int64_t amount = Int(e.as_object(), "Count");
            Give(player, type, amount);
            rewards.push_back(Reward(type, 0, amount));
        }
    json::object body{{"Success", "true"}, {"Cards", cards}, {"SummonedRewards", rewards}, {"Player", player}};
    return {200, json::serialize(body)};
}

}  // namespace

void RegisterSummonEndpoints(SampleServer& server) {
    server.OnPost("api/ShowRecruitments", ShowRecruitments);
    server.OnPost("api/Recruitment", Recruitment);
}

}  // namespace Kestrune::Tools
