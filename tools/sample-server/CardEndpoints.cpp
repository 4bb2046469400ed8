/*
 * Lets a signed-in player level, evolve, create and disenchant cards and use or buy items. A
 * handler finds the player through SessionPlayer, reads the type tables from the static data,
 * checks what is held, then spends and grants through Give. Checks come before payment because
 * Give does not stop at zero. A changed reserve card must be followed by CopyIntoArmies, or the
 * armies keep showing the old one. UseItem differs from the rest: it works on a copy of the player
 * and stores it on success. Refusals and successes both answer with status 200.
 */
#include "tools/sample-server/CardEndpoints.h"
#include "tools/sample-server/JsonFields.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

// --- reading the data ---------------------------------------------------------------------------

double Real(const json::object& o, const char* key) {
    const json::value* v = o.if_contains(key);
    if (!v) return 0;
    // The parser stores 2 as an integer and 2.5 as a double, so a price written without a fraction
    // takes the Int path. A missing key gives 0, which Buy reads as not for sale.
    return v->is_double() ? v->as_double() : double(Int(v));
}

json::array& ArrayIn(json::object& o, const char* key) {
    // A missing or non-array member is replaced by an empty array, so callers can append at once.
    // The reference holds until a new key added to the same object moves its members.
    json::value& v = o[key];
    if (!v.is_array()) v = json::array();
    return v.as_array();
}

json::value ReadStatic(const SampleServer& server, const char* file) {
    boost::system::error_code ec;
    json::value v = json::parse(server.ReadDataFile(std::string("static/") + file), ec);
    // A file that does not parse becomes a JSON null. The lookups below test the kind first, so a
    // damaged table behaves like one without entries.
    return ec ? json::value() : v;
}

const json::object* CardType(const json::value& types, int64_t id) {
    // The result points into `types`, so the caller must keep that value alive while using it.
    // Tier and ItemType hand out pointers on the same terms.
    const json::value* list = types.is_object() ? types.as_object().if_contains("_cardTypes") : nullptr;
    if (!list || !list->is_array()) return nullptr;
    for (const json::value& t : list->as_array())
        if (t.is_object() && Int(t.as_object(), "CardTypeId") == id) return &t.as_object();
    return nullptr;
}

const json::object* Tier(const json::object& type, int64_t tier) {
    const json::value* tiers = type.if_contains("Evolutions");
    if (!tiers || !tiers->is_array()) return nullptr;
    // Tiers are matched by their Tier field, not by position, so the order of the list does not
    // matter here.
    for (const json::value& e : tiers->as_array())
        if (e.is_object() && Int(e.as_object(), "Tier") == tier) return &e.as_object();
    return nullptr;
}

const json::object* ItemType(const json::value& items, const std::string& type) {
    if (!items.is_array()) return nullptr;
    for (const json::value& i : items.as_array())
        if (i.is_object() && Text(i.as_object(), "Type") == type) return &i.as_object();
    return nullptr;
}

// A list of resource records ({"Type", "Amount": {"baseValue"}}) of a tier; empty when absent.
json::array Resources(const json::object* tier, const char* key) {
    const json::value* list = tier ? tier->if_contains(key) : nullptr;
    return list && list->is_array() ? list->as_array() : json::array();
}

int64_t NeededCount(const json::value& entry) {
    const json::value* amount = entry.is_object() ? entry.as_object().if_contains("Amount") : nullptr;
    // An entry without an Amount object counts as 0, so as a need it asks for nothing and as a
    // reward it gives nothing.
    return amount && amount->is_object() ? Int(amount->as_object(), "baseValue") : 0;
}

// --- the stored player --------------------------------------------------------------------------

json::object Stat(const std::string& name, int64_t base, int64_t min, int64_t max) {
    // effectiveValue starts equal to baseValue. Code that changes one has to change the other, as
    // Give and SetBase do.
    return {{"baseValue", base}, {"effectiveValue", base}, {"maxValue", max}, {"minValue", min}, {"type", name}};
}

// The inventory entry of an item type; a new one of 0 when the player has none.
json::object& Item(json::object& player, const std::string& type) {
    json::array& inventory = ArrayIn(player, "Inventory");
    for (json::value& i : inventory)
        if (i.is_object() && Text(i.as_object(), "Type") == type) return i.as_object();
    // Appending can move the entries already in the inventory, so a reference from an earlier Item
    // call must not be kept across a call for a new type.
    inventory.push_back(json::object{{"Amount", Stat("Amount", 0, 0, 2147483647)},
                                     {"CardTypeID", 0},
                                     {"Type", type},
                                     {"EnergyProperty", nullptr}});
    return inventory.back().as_object();
}

int64_t Held(json::object& player, const std::string& type) {
    // The lookup goes through Item, so asking about a type the player lacks leaves an entry of 0
    // in the inventory.
    json::value& amount = Item(player, type)["Amount"];
    return amount.is_object() ? Int(amount.as_object(), "baseValue") : 0;
}

void Give(json::object& player, const std::string& type, int64_t count) {
    json::value& amount = Item(player, type)["Amount"];
    if (!amount.is_object()) amount = Stat("Amount", 0, 0, 2147483647);
    // A negative count takes items away: 5 held and a count of -2 leave 3. There is no lower limit
    // here, so callers compare with Held before they take.
    const int64_t now = Int(amount.as_object(), "baseValue") + count;
    amount.as_object()["baseValue"] = now;
    amount.as_object()["effectiveValue"] = now;
}

json::object* ReserveCard(json::object& player, int64_t id) {
    // The pointer refers into the Reserve list; adding or erasing cards there can make it stale.
    for (json::value& c : ArrayIn(player, "Reserve"))
        if (c.is_object() && Int(c.as_object(), "ID") == id) return &c.as_object();
    return nullptr;
}

json::object& StatOf(json::object& card, const char* name) {
    json::value& stats = card["Stats"];
    // Builds what the card lacks: first the Stats object, then the stat itself at 0 with a maximum
    // of 1000000. Adding a stat can move its neighbours, so values needed from one stat should be
    // read before another is asked for.
    if (!stats.is_object()) stats = json::object();
    json::value& stat = stats.as_object()[name];
    if (!stat.is_object()) stat = Stat(name, 0, 0, 1000000);
    return stat.as_object();
}

void SetBase(json::object& card, const char* name, int64_t value) {
    // The stat's minValue and maxValue stay as they are, and the value is not held against them.
    json::object& stat = StatOf(card, name);
    stat["baseValue"] = value;
    stat["effectiveValue"] = value;
}

// The armies hold their own copies of reserve cards: they follow every change.
void CopyIntoArmies(json::object& player, const json::object& card) {
    const int64_t id = Int(card, "ID");
    for (json::value& army : ArrayIn(player, "Armies")) {
        json::value* squads = army.is_object() ? army.as_object().if_contains("Squads") : nullptr;
        if (!squads || !squads->is_array()) continue;
        for (json::value& squad : squads->as_array()) {
            json::value* cards = squad.is_object() ? squad.as_object().if_contains("Cards") : nullptr;
            if (!cards || !cards->is_array()) continue;
            // The whole copy is replaced, not just its stats, and the search goes on afterwards,
            // so a card standing in several squads is renewed in each of them.
            for (json::value& c : cards->as_array())
                if (c.is_object() && Int(c.as_object(), "ID") == id) c = card;
        }
    }
}

bool InArmy(json::object& player, int64_t id) {
    // Walks the same army, squad and card levels as CopyIntoArmies and skips malformed ones, but
    // stops at the first match.
    for (json::value& army : ArrayIn(player, "Armies")) {
        json::value* squads = army.is_object() ? army.as_object().if_contains("Squads") : nullptr;
        if (!squads || !squads->is_array()) continue;
        for (json::value& squad : squads->as_array()) {
            json::value* cards = squad.is_object() ? squad.as_object().if_contains("Cards") : nullptr;
            if (!cards || !cards->is_array()) continue;
            for (json::value& c : cards->as_array())
                if (c.is_object() && Int(c.as_object(), "ID") == id) return true;
        }
    }
    return false;
}

// --- answers ------------------------------------------------------------------------------------

SampleAnswer Refused(const std::string& error) {
    return {200, json::serialize(json::object{{"Success", "false"}, {"Error", error}})};
}

SampleAnswer Done(json::object& player, json::object extra = {}) {
    extra["Success"] = "true";
    // The player is copied into the answer here, so changes the client should see have to be made
    // before this call.
    extra["Player"] = player;
    return {200, json::serialize(extra)};
}

json::object* SessionPlayer(const json::object& data, SampleServer& server) {
    std::optional<int> id = PlayerOfSession(server, Text(data, "sessionID"));
    // The pointer leads to the player block itself, which is why the handlers change it directly
    // and have no separate save step. An unknown session gives null, and callers must test for
    // that first.
    return id ? &PlayerBlock(server, *id) : nullptr;
}

const char* kExpired = "Your session has expired. Please log in again.";

// --- level-up -----------------------------------------------------------------------------------

// Dust gives its experience; gold pays experience x rarity; the card levels while its experience
// covers the level table's step, up to its level cap.
SampleAnswer ImproveCard(const json::object& data, SampleServer& server) {
    json::object* player = SessionPlayer(data, server);
    if (!player) return Refused(kExpired);
    json::object* card = ReserveCard(*player, Int(data, "cardID"));
    if (!card) return Refused("No such card.");
    const json::value types = ReadStatic(server, "MakeCardTypes.do.json");
    const json::value items = ReadStatic(server, "MakeItemTypes.do.json");
    const json::object* type = CardType(types, Int(*card, "TypeID"));
    const int64_t rarity = type ? Int(*type, "Rarity") : 0;
    int64_t exp = 0;
    const json::value* spent = data.if_contains("items");
    if (spent && spent->is_array()) {
        // This pass checks and totals but takes nothing, so a refusal on a later row does not
        // leave earlier dust spent.
        for (const json::value& row : spent->as_array()) {
            if (!row.is_object()) continue;
            const std::string dust = Text(row.as_object(), "type");
            const int64_t count = Int(row.as_object(), "count");
            // Rows with a count of 0 or less are ignored. The spending pass below uses the same
            // test, so the two passes work on the same rows.
            if (count <= 0) continue;
            const json::object* dustType = ItemType(items, dust);
            const json::value* props = dustType ? dustType->if_contains("DustProperties") : nullptr;
            // Having DustProperties is what makes an item dust; an item type unknown to the table
            // is refused here as well.
            if (!props || !props->is_object()) return Refused(dust + " is no dust.");
            if (Held(*player, dust) < count) return Refused("Not enough " + dust + ".");
            // Two dusts worth 50 and one worth 200 give 2 x 50 + 1 x 200 = 300 experience.
            exp += count * Int(props->as_object(), "Exp");
        }
    }
    if (exp <= 0) return Refused("No dust given.");
    // With 300 experience and rarity 3 the price is 900 gold. It is charged on the dust given,
    // even if the card reaches its cap and cannot use it all.
    const int64_t cost = exp * rarity;
    if (Held(*player, "Money") < cost) return Refused("Not enough gold.");
    // Dust and gold leave the inventory from here on, after the last refusal in this handler.
    if (spent && spent->is_array())
        for (const json::value& row : spent->as_array())
            if (row.is_object() && Int(row.as_object(), "count") > 0)
                Give(*player, Text(row.as_object(), "type"), -Int(row.as_object(), "count"));
    Give(*player, "Money", -cost);

    const json::value table = ReadStatic(server, "MakeExpLevels.do.json");
    // The table is nested: "rarity", then the rarity as text, then the current level as text. If a
    // part is missing, byRarity is null and the loop below does not run, but the experience is
    // still added.
    const json::value* byRarity =
        table.is_object() && table.as_object().contains("rarity") && table.at("rarity").is_object()
            ? table.at("rarity").as_object().if_contains(std::to_string(rarity))
            : nullptr;
    json::object& level = StatOf(*card, "LEVEL");
    // Level and cap are copied out now, because the StatOf calls that follow may add a missing
    // stat and move the object behind `level`.
    int64_t lvl = Int(level, "baseValue");
    const int64_t cap = Int(level, "maxValue");
    int64_t experience = Int(StatOf(*card, "EXPERIENCE"), "baseValue") + exp;
    int64_t attack = Int(StatOf(*card, "ATTACK"), "baseValue");
    int64_t health = Int(StatOf(*card, "HEALTH"), "baseValue");
    while (lvl < cap && byRarity && byRarity->is_object()) {
        // The row of the current level describes the step to the next one. A level without a row
        // ends the climb even below the cap.
        const json::value* step = byRarity->as_object().if_contains(std::to_string(lvl));
        if (!step || !step->is_object()) break;
        const int64_t need = Int(step->as_object(), "expToLevel");
        if (experience < need) break;
        // Experience is kept as progress within the level. With 250 and steps of 100 and 120, two
        // levels are gained and 30 remains; at the cap the rest simply stays on the card.
        experience -= need;
        // Growth compounds and is rounded down at each level: 15 x 1.5 = 22.5 becomes 22, and the
        // next step starts from 22. The product is taken in float, so a switch to double could
        // change the rounded result. A row needs both factors, since Real gives 0 for a missing
        // one and the stat would drop to 0.
        attack = int64_t(std::floor(float(Real(step->as_object(), "modAttack")) * float(attack)));
        health = int64_t(std::floor(float(Real(step->as_object(), "modHealth")) * float(health)));
        ++lvl;
    }
    SetBase(*card, "LEVEL", lvl);
    SetBase(*card, "EXPERIENCE", experience);
    SetBase(*card, "ATTACK", attack);
    SetBase(*card, "HEALTH", health);
    // Runs after the four stats are written, since it copies the card as it stands at that moment.
    CopyIntoArmies(*player, *card);
    return Done(*player, {{"Card", *card}});
}

// --- evolve and create --------------------------------------------------------------------------

bool HoldsAll(json::object& player, const json::array& needs) {
    // Compares each need on its own and takes nothing. An empty list counts as satisfied, so a
    // caller for whom that matters has to test for it, as Create does.
    for (const json::value& need : needs)
        if (need.is_object() && Held(player, Text(need.as_object(), "Type")) < NeededCount(need)) return false;
    return true;
}

void Spend(json::object& player, const json::array& needs) {
    // Expects that HoldsAll has just accepted the same list; it does no check of its own.
    for (const json::value& need : needs)
        if (need.is_object()) Give(player, Text(need.as_object(), "Type"), -NeededCount(need));
}

SampleAnswer Evolve(json::object& player, json::object& card, const json::value& types) {
    const json::object* type = CardType(types, Int(card, "TypeID"));
    const int64_t tier = Int(card, "Evolution");
    // A card at tier 1 looks for tier 2. A card type missing from the table also ends up with no
    // next tier and gets the same refusal.
    const json::object* next = type ? Tier(*type, tier + 1) : nullptr;
    if (!next) return Refused("The card is at its last tier.");
    json::object& level = StatOf(card, "LEVEL");
    // The card must have reached the maximum level of its present tier: 9 of 10 is refused, 10 of
    // 10 may go on.
    if (Int(level, "baseValue") < Int(level, "maxValue")) return Refused("The card is below its level cap.");
    const json::array needs = Resources(next, "ResourcesNeeded");
    if (!HoldsAll(player, needs)) return Refused("Not enough resources to evolve.");
    Spend(player, needs);
    card["Evolution"] = tier + 1;
    // Evolving raises the cap but keeps level and experience: 10 of 10 becomes 10 of 20 if the
    // next tier has MaxLevel 20. This is written before SetBase on SPEED, which may add a stat and
    // move the object behind `level`.
    level["maxValue"] = Int(*next, "MaxLevel");
    // A tier without a positive Speed leaves the card's speed unchanged.
    if (Int(*next, "Speed") > 0) SetBase(card, "SPEED", Int(*next, "Speed"));
    CopyIntoArmies(player, card);
    return Done(player, {{"Card", card}});
}

int64_t NextCardId(json::object& player) {
    // Ids continue from the highest one in the reserve, with 5000 as the floor. An empty reserve
    // gives 5001, and ids 12 and 5007 give 5008. The result is not reserved, so the card must be
    // stored before the next id is asked for.
    int64_t id = 5000;
    for (json::value& c : ArrayIn(player, "Reserve"))
        if (c.is_object()) id = std::max(id, Int(c.as_object(), "ID"));
    return id + 1;
}

json::object NewCard(json::object& player, const json::object& type) {
    // The level cap comes from tier 1; a type without that tier gets a cap of 1 and so cannot gain
    // levels.
    const json::object* first = Tier(type, 1);
    json::object stats{{"HEALTH", Stat("HEALTH", Int(type, "Health"), 0, 1000000)},
                       {"ATTACK", Stat("ATTACK", Int(type, "Attack"), 0, 1000000)},
                       {"EXPERIENCE", Stat("EXPERIENCE", 0, 0, 1000000)},
                       {"LEVEL", Stat("LEVEL", 1, 1, first ? Int(*first, "MaxLevel") : 1)},
                       {"SPEED", Stat("SPEED", Int(type, "Speed"), 0, 100)}};
    // The card is only built here. It belongs to the player once the caller has appended it to
    // Reserve.
    return {{"Evolution", 1}, {"ID", NextCardId(player)}, {"Locked", false}, {"OnMission", false}, {"Path", 1},
            {"Position", 0}, {"Price", 0}, {"Rarity", Int(type, "Rarity")}, {"Stats", stats},
            {"TypeID", Int(type, "CardTypeId")}};
}

json::array Obtained(int64_t cardTypeId) {
    return {json::object{{"Type", "Card"}, {"CardTypeID", cardTypeId}, {"Amount", Stat("Amount", 1, 0, 2147483647)}}};
}

// A card of a type the reserve holds none of, for its first tier's shards.
SampleAnswer Create(json::object& player, int64_t typeId, const json::value& types) {
    const json::object* type = CardType(types, typeId);
    const json::object* first = type ? Tier(*type, 1) : nullptr;
    const json::array needs = Resources(first, "ResourcesNeeded");
    // An unknown type or a missing first tier leads to an empty list too. Without this test
    // HoldsAll would accept that list and the card would cost nothing.
    if (!type || needs.empty()) return Refused("This card cannot be made from shards.");
    // One card of the type is enough to refuse. The text is a code rather than a sentence, unlike
    // the other refusals here.
    for (json::value& c : ArrayIn(player, "Reserve"))
        if (c.is_object() && Int(c.as_object(), "TypeID") == typeId) return Refused("IMPROVE_CARD_EXISTS");
    if (!HoldsAll(player, needs)) return Refused("Not enough shards.");
    Spend(player, needs);
    json::object card = NewCard(player, *type);
    ArrayIn(player, "Reserve").push_back(card);
    return Done(player, {{"Card", card}, {"ObtainedCards", Obtained(typeId)}});
}

SampleAnswer EvolveCard(const json::object& data, SampleServer& server) {
    json::object* player = SessionPlayer(data, server);
    if (!player) return Refused(kExpired);
    const json::value types = ReadStatic(server, "MakeCardTypes.do.json");
    // A positive cardID means evolving that card; otherwise the request is taken as making a card
    // of cardTypeID.
    if (const int64_t id = Int(data, "cardID"); id > 0) {
        json::object* card = ReserveCard(*player, id);
        return card ? Evolve(*player, *card, types) : Refused("No such card.");
    }
    return Create(*player, Int(data, "cardTypeID"), types);
}

// --- disenchant ---------------------------------------------------------------------------------

void GrantDust(json::object& player, const json::object* tier, int64_t times, json::array& obtained) {
    // A null tier yields an empty list, so nothing is granted and `obtained` stays as it was.
    for (const json::value& entry : Resources(tier, "ResourcesForDisenchant")) {
        if (!entry.is_object()) continue;
        // A tier that gives 5 of a dust yields 15 for three cards, listed as one entry of 15.
        const int64_t count = NeededCount(entry) * times;
        Give(player, Text(entry.as_object(), "Type"), count);
        obtained.push_back(json::object{{"Type", Text(entry.as_object(), "Type")},
                                        {"CardTypeID", 0},
                                        {"Amount", Stat("Amount", count, 0, 2147483647)}});
    }
}

const json::object* FirstTier(const json::object& type) {
    const json::value* tiers = type.if_contains("Evolutions");
    // Takes the first element whatever its Tier field says, unlike Tier, which searches for a
    // number.
    if (!tiers || !tiers->is_array() || tiers->as_array().empty() || !tiers->as_array()[0].is_object()) return nullptr;
    return &tiers->as_array()[0].as_object();
}

json::object* StashEntry(json::array& stash, int64_t typeId) {
    for (json::value& s : stash)
        if (s.is_object() && Int(s.as_object(), "TypeID") == typeId) return &s.as_object();
    return nullptr;
}

int64_t StashHeld(json::object* entry) {
    // A missing entry counts as 0, so callers can pass the result of StashEntry straight in.
    const json::value* amount = entry ? entry->if_contains("Amount") : nullptr;
    return amount && amount->is_object() ? Int(amount->as_object(), "baseValue") : 0;
}

// Every stash card asked for is checked before any is taken, so a refusal changes nothing. Each
// card gives the dust of its type's first tier.
SampleAnswer DisenchantStash(json::object& player, const json::array& stashCards, const json::value& types) {
    json::array& stash = ArrayIn(player, "Stash");
    std::vector<std::pair<int64_t, int64_t>> wanted;  // type -> count, summed over repeats
    for (const json::value& w : stashCards) {
        if (!w.is_object()) return Refused("Not enough stash cards.");
        const int64_t typeId = Int(w.as_object(), "type");
        const int64_t count = Int(w.as_object(), "count");
        if (count <= 0) return Refused("Not enough stash cards.");
        // Repeats of a type are added up before the check. Requests for 2 and 3 of type 7 need 5
        // in stash; checked one by one, a stash of 4 would pass both.
        auto same = std::find_if(wanted.begin(), wanted.end(), [typeId](const auto& p) { return p.first == typeId; });
        if (same != wanted.end()) same->second += count;
        else wanted.emplace_back(typeId, count);
    }
    for (const auto& [typeId, count] : wanted)
        if (StashHeld(StashEntry(stash, typeId)) < count) return Refused("Not enough stash cards.");
    json::array obtained;
    for (const auto& [typeId, count] : wanted) {
        // The entry and its Amount object exist here: the counts are at least 1, and StashHeld
        // reports that much only when both are present.
        json::object& amount = StashEntry(stash, typeId)->at("Amount").as_object();
        const int64_t left = Int(amount, "baseValue") - count;
        amount["baseValue"] = left;
        amount["effectiveValue"] = left;
        const json::object* type = CardType(types, typeId);
        GrantDust(player, type ? FirstTier(*type) : nullptr, count, obtained);
    }
    // Used-up entries are removed after the payout. erase returns the position after the removed
    // entry, so the iterator advances only when nothing was erased.
    for (auto it = stash.begin(); it != stash.end();) {
        if (it->is_object() && StashHeld(&it->as_object()) <= 0) it = stash.erase(it);
        else ++it;
    }
    return Done(player, {{"ObtainedResources", obtained}});
}

SampleAnswer DisenchantCard(const json::object& data, SampleServer& server) {
    json::object* player = SessionPlayer(data, server);
    if (!player) return Refused(kExpired);
    const json::value types = ReadStatic(server, "MakeCardTypes.do.json");
    const json::value* stashCards = data.if_contains("stashCards");
    // A stashCards list takes precedence, and cardID is then not looked at.
    if (stashCards && stashCards->is_array()) return DisenchantStash(*player, stashCards->as_array(), types);
    const int64_t id = Int(data, "cardID");
    json::object* card = ReserveCard(*player, id);
    if (!card) return Refused("No such card.");
    // The armies hold copies, so erasing a card that still fights would leave a copy without its
    // reserve card.
    if (InArmy(*player, id)) return Refused("The card fights in an army.");
    const json::object* type = CardType(types, Int(*card, "TypeID"));
    // A reserve card gives the dust of the tier it has reached, while stash cards are paid by
    // their type's first tier. The tier is looked up before the card is erased because it depends
    // on the card's fields.
    const json::object* tier = type ? Tier(*type, Int(*card, "Evolution")) : nullptr;
    json::array obtained;
    GrantDust(*player, tier, 1, obtained);
    json::array& reserve = ArrayIn(*player, "Reserve");
    for (auto it = reserve.begin(); it != reserve.end(); ++it)
        if (it->is_object() && Int(it->as_object(), "ID") == id) {
            // Erasing invalidates the iterator and `card`, so the loop stops and neither is used
            // again.
            reserve.erase(it);
            break;
        }
    return Done(*player, {{"ObtainedResources", obtained}});
}

// --- using and buying items ---------------------------------------------------------------------

// The player stat a bottle fills up to its maximum.
const char* BottleStat(const std::string& itemType) {
    if (itemType == "Fatigue bottle") return "FATIGUE";
    // Two item names fill the same stat. A null result tells Use that the item is not a bottle.
    if (itemType == "Energy bottle" || itemType == "Endurance bottle") return "ENDURANCE";
    return nullptr;
}

json::object* PlayerStat(json::object& player, const char* name) {
    // The player's Stats is a list searched by "type", whereas a card's Stats is an object keyed
    // by name, so StatOf does not fit here.
    for (json::value& s : ArrayIn(player, "Stats"))
        if (s.is_object() && Text(s.as_object(), "type") == name) return &s.as_object();
    return nullptr;
}

// Pays ceil(PriceInGems) gems per item; a card item gives new reserve cards (listed in `obtained`),
// any other item joins the inventory. An empty text when paid, else the refusal.
std::string Buy(json::object& player, const json::object& item, int64_t count, const SampleServer& server,
                json::array& obtained) {
    const std::string itemType = Text(item, "Type");
    if (Real(item, "PriceInGems") <= 0) return itemType + " is not for sale.";
    // Rounding is done per item, before multiplying: 3 items at 1.5 gems cost 2 x 3 = 6, not 5.
    const int64_t price = int64_t(std::ceil(Real(item, "PriceInGems"))) * count;
    if (Held(player, "Premium money") < price) return "Not enough gems.";
    // Items that are not cards are settled here and leave `obtained` empty, so their answer
    // carries the player without a list.
    if (Text(item, "ResourceType") != "CARD") {
        Give(player, "Premium money", -price);
        Give(player, itemType, count);
        return {};
    }
    const json::value types = ReadStatic(server, "MakeCardTypes.do.json");
    const json::object* type = CardType(types, Int(item, "CardTypeID"));
    // The card type is resolved before the gems are taken, so an item that names no known card
    // costs nothing.
    if (!type) return itemType + " names no card.";
    Give(player, "Premium money", -price);
    // Each card is stored before the next is built, since NextCardId reads the reserve. Three
    // cards for an empty reserve get the ids 5001, 5002 and 5003.
    for (int64_t i = 0; i < count; ++i) ArrayIn(player, "Reserve").push_back(NewCard(player, *type));
    for (json::value& card : Obtained(Int(*type, "CardTypeId"))) obtained.push_back(card);
    return {};
}

// Uses `count` held items: a box gives its plain rewards once per box (listed in `obtained`), a
// bottle fills its stat. An empty text when used, else the refusal (nothing taken then).
std::string Use(json::object& player, const json::object& item, int64_t count, json::array& obtained) {
    const std::string itemType = Text(item, "Type");
    const char* stat = BottleStat(itemType);
    const bool box = Text(item, "ResourceType") == "BOX";
    if (!box && !stat) return itemType + " cannot be used.";
    if (Held(player, itemType) < count) return "You have no " + itemType + ".";
    // The stat is found before the item is taken, so a bottle with nothing to fill is refused and
    // not used up.
    json::object* filled = stat ? PlayerStat(player, stat) : nullptr;
    if (stat && !filled) return itemType + " has nothing to fill.";
    Give(player, itemType, -count);
    if (filled) {
        (*filled)["baseValue"] = Int(*filled, "maxValue");
        (*filled)["effectiveValue"] = Int(*filled, "maxValue");
        return {};
    }
    const json::value* props = item.if_contains("BoxProperty");
    const json::value* rewards = props && props->is_object() ? props->as_object().if_contains("PlainRewards") : nullptr;
    // A box without a reward list is still used up and counts as a success.
    if (!rewards || !rewards->is_array()) return {};
    for (const json::value& reward : rewards->as_array()) {
        // Card rewards are skipped; the other rewards go into the inventory.
        if (!reward.is_object() || Text(reward.as_object(), "Type") == "Card") continue;
        // Opening 3 boxes that hold 100 of something gives 300 and lists it once, with the total
        // as its Amount.
        const int64_t amount = NeededCount(reward) * count;
        Give(player, Text(reward.as_object(), "Type"), amount);
        json::object given = reward.as_object();
        given["Amount"] = Stat("Amount", amount, 0, 2147483647);
        obtained.push_back(std::move(given));
    }
    return {};
}

// "/api/UseItem": USE uses held items, BUY buys them for gems, BUY_AND_USE buys one when none is
// held and then uses it. A refusal changes nothing.
SampleAnswer UseItem(const json::object& data, SampleServer& server) {
    json::object* player = SessionPlayer(data, server);
    if (!player) return Refused(kExpired);
    const std::string useType = Text(data, "useType");
    const std::string itemType = Text(data, "itemType");
    const json::value items = ReadStatic(server, "MakeItemTypes.do.json");
    const json::object* item = ItemType(items, itemType);
    if (!item) return Refused("No such item: " + itemType + ".");
    // A count below 1 is raised to 1, so a negative count cannot turn a purchase into a payout.
    const int64_t count = std::max<int64_t>(1, Int(data, "count"));
    // Buy and Use both work on this copy. If buying succeeds and using is then refused, the
    // purchase is dropped with it.
    json::object changed = *player;  // applied only when the whole action succeeds
    json::array obtained;
    std::string refusal;
    if (useType == "BUY") {
        refusal = Buy(changed, *item, count, server, obtained);
    } else if (useType == "USE") {
        refusal = Use(changed, *item, count, obtained);
    } else if (useType == "BUY_AND_USE") {
        // With one already in the inventory nothing is bought. This mode handles a single item and
        // does not look at the requested count.
        if (Held(changed, itemType) < 1) refusal = Buy(changed, *item, 1, server, obtained);
        // A refusal from Buy must stop here; otherwise Use would replace it with its own message.
        if (refusal.empty()) refusal = Use(changed, *item, 1, obtained);
    } else {
        refusal = "Unknown use: " + useType + ".";
    }
    if (!refusal.empty()) return Refused(refusal);
    *player = std::move(changed);
    if (obtained.empty()) return Done(*player);
    // The item's kind decides the name of the list, because Buy fills it with cards and Use with
    // resources.
    const bool cards = Text(*item, "ResourceType") == "CARD";
    return Done(*player, {{cards ? "ObtainedCards" : "ObtainedResources", obtained}});
}

}  // namespace

void RegisterCardEndpoints(SampleServer& server) {
    server.OnPost("api/ImproveCard", ImproveCard);
    server.OnPost("api/EvolveCard", EvolveCard);
    server.OnPost("api/DisenchantCard", DisenchantCard);
    server.OnPost("api/UseItem", UseItem);
}

}  // namespace Kestrune::Tools
