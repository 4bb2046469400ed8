/*
 * Runs the timed and rewarded parts of the game: treasure slots, achievements, daily tasks and the
 * daily bonus. Items and slots live in the player block, while progress is kept under "economy" in
 * the server state and is seeded by Progress on first use. Definitions come from the data files,
 * and a handler joins them with the player's record by id. Claims follow one order: check, pay
 * through Pay, mark as taken, then RefreshCounters, and last Done, which copies the player into
 * the answer. Times are in seconds, and days change at midnight UTC.
 */
#include "tools/sample-server/EconomyEndpoints.h"

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "tools/sample-server/JsonFields.h"
#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

const char* kExpired = "Your session has expired. Please log in again.";
// Slot numbers run from 1 to this value; SlotUse turns others away before it searches the player's
// slots.
constexpr int kSlots = 6;

// --- data ---------------------------------------------------------------------------------------

json::value ReadJson(const SampleServer& server, const std::string& relative) {
    boost::system::error_code ec;
    json::value v = json::parse(server.ReadDataFile(relative), ec);
    // Text that does not parse becomes a JSON null, which the callers below turn into an empty
    // object or list.
    return ec ? json::value() : v;
}
json::object Economy(const SampleServer& server) {
    json::value v = ReadJson(server, "economy/economy.json");
    return v.is_object() ? v.as_object() : json::object();
}
json::array ListIn(const json::object& o, const char* key) {
    const json::value* v = o.if_contains(key);
    // Returns a copy on purpose of its callers: several pass a temporary Economy object and loop
    // over the result, which would dangle if this returned a reference.
    return v && v->is_array() ? v->as_array() : json::array();
}
json::array StaticList(const SampleServer& server, const char* file) {
    json::value v = ReadJson(server, std::string("static/") + file);
    return v.is_array() ? v.as_array() : json::array();
}
const json::object* ById(const json::array& list, const char* key, int64_t id) {
    // The pointer leads into `list`, so the list has to be kept in a variable while the record is
    // used; the same goes for ItemType.
    for (const json::value& v : list)
        if (v.is_object() && Int(v.as_object(), key) == id) return &v.as_object();
    return nullptr;
}
const json::object* ItemType(const json::array& items, const std::string& type) {
    for (const json::value& v : items)
        if (v.is_object() && Text(v.as_object(), "Type") == type) return &v.as_object();
    return nullptr;
}
std::string En(const json::object& o, const char* key) {
    const json::value* v = o.if_contains(key);
    return v && v->is_object() ? Text(v->as_object(), "EN") : std::string();
}

int64_t Now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
// The day is a running number kept as text, not a calendar date: second 172805 gives "2". It is
// stored as bonusDay and compared as text.
std::string Today() { return std::to_string(Now() / 86400); }
// At 5 seconds past midnight this is 86395, and at midnight exactly 86400, so the result lies
// between 1 and 86400.
int64_t UntilTomorrow() { return 86400 - Now() % 86400; }

// --- the stored player --------------------------------------------------------------------------

json::object& ObjectIn(json::object& o, const std::string& key) {
    json::value& v = o[key];
    // A missing or wrong-kind member is replaced by an empty object, so nested calls build a path
    // as they go. Adding another key to the same parent can move the object returned.
    if (!v.is_object()) v = json::object();
    return v.as_object();
}
json::array& ArrayIn(json::object& o, const char* key) {
    json::value& v = o[key];
    if (!v.is_array()) v = json::array();
    return v.as_array();
}
json::object Stat(int64_t base) {
    return {{"baseValue", base}, {"effectiveValue", base}, {"maxValue", 2147483647}, {"minValue", 0}, {"type", "Amount"}};
}
json::object& Item(json::object& player, const std::string& type) {
    json::array& inventory = ArrayIn(player, "Inventory");
    // A type is matched by its exact text, and the first entry found is used.
    for (json::value& i : inventory)
        if (i.is_object() && Text(i.as_object(), "Type") == type) return i.as_object();
    inventory.push_back(json::object{{"Amount", Stat(0)}, {"CardTypeID", 0}, {"Type", type}, {"EnergyProperty", nullptr}});
    return inventory.back().as_object();
}
int64_t Held(json::object& player, const std::string& type) {
    // Asking about a type the player lacks adds an entry of 0, because the lookup goes through
    // Item.
    json::value& amount = Item(player, type)["Amount"];
    return amount.is_object() ? Int(amount.as_object(), "baseValue") : 0;
}
void Give(json::object& player, const std::string& type, int64_t count) {
    json::value& amount = Item(player, type)["Amount"];
    if (!amount.is_object()) amount = Stat(0);
    // A negative count takes away, with no lower limit, so the handlers compare with Held first.
    const int64_t now = Int(amount.as_object(), "baseValue") + count;
    amount.as_object()["baseValue"] = now;
    amount.as_object()["effectiveValue"] = now;
}
int64_t AmountOf(const json::object& reward) {
    const json::value* amount = reward.if_contains("Amount");
    if (amount && amount->is_object()) return Int(amount->as_object(), "baseValue");
    // A record with "Count": "25" gives 25; text that does not start with a number gives 0.
    return std::atoll(Text(reward, "Count").c_str());  // the text form of the older records
}
// Pays resource rewards (cards are not paid here) and lists them for the answer.
void Pay(json::object& player, const json::array& rewards, json::array& obtained) {
    for (const json::value& r : rewards) {
        // The skipped card rewards do not appear in `obtained` either, so the list matches what
        // was added to the inventory.
        if (!r.is_object() || Text(r.as_object(), "Type") == "Card") continue;
        const int64_t amount = AmountOf(r.as_object());
        Give(player, Text(r.as_object(), "Type"), amount);
        obtained.push_back(json::object{{"Amount", Stat(amount)},
                                        {"CardTypeID", 0},
                                        {"Type", Text(r.as_object(), "Type")},
                                        {"EnergyProperty", nullptr}});
    }
}

// state.economy[player] = {achievements: {id: {progress, obtained}}, tasks: {id: {have, obtained}},
// bonusDays, bonusDay}
json::object& Progress(SampleServer& server, int playerId) {
    // The record is keyed by player id and lies outside the player block, so it is not part of
    // what Done sends.
    json::object& mine = ObjectIn(ObjectIn(server.state(), "economy"), std::to_string(playerId));
    // The presence of "achievements" marks the record as seeded. Entries added to the data file
    // later are not copied in, so readers have to cope with an id that has no record.
    if (!mine.contains("achievements")) {
        const json::object data = Economy(server);
        json::object& achievements = ObjectIn(mine, "achievements");
        for (const json::value& a : ListIn(data, "Achievements"))
            if (a.is_object())
                achievements[std::to_string(Int(a.as_object(), "id"))] =
                    json::object{{"progress", Int(a.as_object(), "progress")}, {"obtained", false}};
        // Adding this member may move the achievements object, whose reference is not used past
        // this point.
        json::object& tasks = ObjectIn(mine, "tasks");
        for (const json::value& t : ListIn(data, "DailyTasks"))
            if (t.is_object())
                tasks[std::to_string(Int(t.as_object(), "Id"))] =
                    json::object{{"have", Int(t.as_object(), "Have")}, {"obtained", false}};
        mine["bonusDays"] = 0;
        mine["bonusDay"] = "";
    }
    return mine;
}

json::object* SessionPlayer(const json::object& data, SampleServer& server, int* id = nullptr) {
    std::optional<int> player = PlayerOfSession(server, Text(data, "sessionID"));
    if (!player) return nullptr;
    // Handlers that touch progress need the id too, since Progress is looked up by it and not by
    // the block.
    if (id) *id = *player;
    return &PlayerBlock(server, *player);
}

// --- answers ------------------------------------------------------------------------------------

SampleAnswer Refused(const std::string& error) {
    return {200, json::serialize(json::object{{"Success", "false"}, {"Error", error}})};
}
SampleAnswer Done(json::object& player, json::object extra = {}) {
    extra["Success"] = "true";
    extra["Player"] = player;
    return {200, json::serialize(extra)};
}

// --- treasure slots -----------------------------------------------------------------------------

json::object* SlotOf(json::object& player, int64_t number) {
    // Slots are found by their Slot field, not by their place in the list.
    for (json::value& s : ArrayIn(player, "Slots"))
        if (s.is_object() && Int(s.as_object(), "Slot") == number) return &s.as_object();
    return nullptr;
}

int64_t SlotCost(const json::object& economy, int64_t remaining) {
    const int64_t perMinute = std::max<int64_t>(0, Int(economy, "SlotGemsPerMinute"));
    // Started minutes are charged in full: with 2 gems per minute, 60 seconds cost (60 + 59) / 60
    // = 1 minute, so 2 gems, and 61 seconds cost 4. A negative price in the data counts as 0.
    return remaining <= 0 ? 0 : (remaining + 59) / 60 * perMinute;
}

void RefreshSlots(const json::object& economy, json::object& player) {
    // The end time ReadyAt is what is stored for a running slot. RemainingTime and RemainingCost
    // are worked out from it, so they are right only as of the last call.
    const int64_t now = Now();
    for (json::value& v : ArrayIn(player, "Slots")) {
        if (!v.is_object()) continue;
        json::object& slot = v.as_object();
        // A name made of blanks counts as a free slot; SlotUse and SlotOpen use the same test.
        if (Text(slot, "Box").find_first_not_of(" \t") == std::string::npos) {
            slot["RemainingTime"] = 0;
            slot["RemainingCost"] = 0;
            // An end time left behind would be taken as that of the next box if the box arrived
            // without its own.
            slot.erase("ReadyAt");
            continue;
        }
        // A slot of the data files carries its countdown from the moment it is first seen.
        if (!slot.contains("ReadyAt")) slot["ReadyAt"] = now + Int(slot, "RemainingTime");
        // With ReadyAt 1000, time 940 leaves 60 seconds and time 1010 leaves 0, not -10. A
        // finished slot therefore costs nothing to open.
        const int64_t remaining = std::max<int64_t>(0, Int(slot, "ReadyAt") - now);
        slot["RemainingTime"] = remaining;
        slot["RemainingCost"] = SlotCost(economy, remaining);
    }
}

SampleAnswer SlotUse(const json::object& data, SampleServer& server) {
    json::object* player = SessionPlayer(data, server);
    if (!player) return Refused(kExpired);
    const std::string box = Text(data, "resource");
    const int64_t number = Int(data, "slot");
    const json::array items = StaticList(server, "MakeItemTypes.do.json");
    const json::object* item = ItemType(items, box);
    const json::value* props = item ? item->if_contains("BoxProperty") : nullptr;
    if (!item || Text(*item, "ResourceType") != "BOX" || !props || !props->is_object())
        return Refused(box + " is not a box.");
    // Boxes without an opening time do not go through a slot.
    if (Int(props->as_object(), "OpenTime") <= 0) return Refused(box + " opens at once.");
    if (Held(*player, box) < 1) return Refused("You have no " + box + ".");
    json::object* slot = number >= 1 && number <= kSlots ? SlotOf(*player, number) : nullptr;
    if (!slot) return Refused("No free treasure slot.");
    if (Text(*slot, "Box").find_first_not_of(" \t") != std::string::npos) return Refused("That slot is taken.");
    const json::object economy = Economy(server);
    const json::value* quick = economy.contains("SlotSeconds") && economy.at("SlotSeconds").is_object()
                                   ? economy.at("SlotSeconds").as_object().if_contains(box)
                                   : nullptr;
    // A SlotSeconds entry for this box overrides the item's own time: with OpenTime 3600 and an
    // entry of 30 the box is ready after 30 seconds.
    const int64_t seconds = quick ? Int(quick) : Int(props->as_object(), "OpenTime");
    // The box leaves the inventory after the last refusal, so a taken or unknown slot does not
    // cost the player the box.
    Give(*player, box, -1);
    (*slot)["Box"] = box;
    (*slot)["ReadyAt"] = Now() + seconds;
    // Works out the time and price of the slot just filled, which the answer would otherwise show
    // with their former values.
    RefreshSlots(economy, *player);
    return Done(*player);
}

// Both are defined with the daily tasks further down, but SlotOpen needs them here.
void CountTasks(SampleServer& server, int playerId, const char* what);
void RefreshCounters(SampleServer& server, int playerId, json::object& player);

SampleAnswer SlotOpen(const json::object& data, SampleServer& server) {
    int id = 0;
    json::object* player = SessionPlayer(data, server, &id);
    if (!player) return Refused(kExpired);
    json::object* slot = SlotOf(*player, Int(data, "slot"));
    // Copied, because the slot's Box is overwritten before the end. A slot that was not found
    // gives no box name and is refused below, so `slot` can be used freely after that.
    const std::string box = slot ? Text(*slot, "Box") : std::string();
    if (box.find_first_not_of(" \t") == std::string::npos) return Refused("That slot holds no box.");
    const json::object economy = Economy(server);
    // The price must be that of this moment. With 300 seconds left at 2 gems per minute, opening
    // now costs 10 gems.
    RefreshSlots(economy, *player);
    const int64_t cost = Int(*slot, "RemainingCost");
    if (Held(*player, "Premium money") < cost) return Refused("Not enough gems.");
    const json::array items = StaticList(server, "MakeItemTypes.do.json");
    const json::object* item = ItemType(items, box);
    const json::value* props = item ? item->if_contains("BoxProperty") : nullptr;
    json::array obtained;
    Give(*player, "Premium money", -cost);
    // A box that is no longer in the item table, or has no BoxProperty, is opened without rewards.
    if (props && props->is_object()) Pay(*player, ListIn(props->as_object(), "PlainRewards"), obtained);
    (*slot)["Box"] = "";
    // Has to follow the change of Box, since RefreshSlots picks its branch by that field and sets
    // the times to match.
    RefreshSlots(economy, *player);
    // Counted before the counters are refreshed, because this opening may be the one that
    // completes a task.
    CountTasks(server, id, "SlotOpen");
    RefreshCounters(server, id, *player);
    return Done(*player, {{"ObtainedResources", obtained}});
}

// --- achievements -------------------------------------------------------------------------------

json::array RewardStrings(const json::object& achievement) { return ListIn(achievement, "Rewards"); }

json::object AchievementRecord(const json::object& a, const json::object& progress, const std::string& chain) {
    const std::string id = std::to_string(Int(a, "ID"));
    const json::value* mine = progress.if_contains(id);
    // An achievement without a record shows a progress of 0 and is not obtained.
    const int64_t have = mine && mine->is_object() ? Int(mine->as_object(), "progress") : 0;
    const bool obtained = mine && mine->is_object() && mine->as_object().contains("obtained") &&
                          mine->as_object().at("obtained").is_bool() && mine->as_object().at("obtained").as_bool();
    // Numbers and the obtained flag are written as text, while Rewards is passed on as it stands
    // in the data file.
    return {{"additionIntData", std::to_string(Int(a, "AdditionIntData"))},
            {"chain", chain},
            {"description", En(a, "Description")},
            {"graphicPartName", Text(a, "GraphicPartName")},
            {"id", id},
            {"mark", Text(a, "Mark")},
            {"name", En(a, "Name")},
            {"needed", std::to_string(Int(a, "Count"))},
            {"obtained", obtained ? "true" : "false"},
            {"progress", std::to_string(have)},
            {"Rewards", RewardStrings(a)}};
}

SampleAnswer ShowAchievements(const json::object& data, SampleServer& server) {
    int id = 0;
    json::object* player = SessionPlayer(data, server, &id);
    if (!player) return Refused(kExpired);
    // Stays valid through the loop, which reads from the record and adds nothing to it.
    const json::object& progress = ObjectIn(Progress(server, id), "achievements");
    json::array list;
    for (const json::value& a : StaticList(server, "MakeAchievements.do.json"))
        if (a.is_object()) list.push_back(AchievementRecord(a.as_object(), progress, Text(a.as_object(), "Type")));
    RefreshCounters(server, id, *player);
    // This answer and that of ShowAchievementsChain have the same members; here the list is filled
    // and Chain is empty, there it is the other way round.
    return Done(*player, {{"Achievements", list}, {"Chain", json::array()}});
}

SampleAnswer ShowAchievementsChain(const json::object& data, SampleServer& server) {
    int id = 0;
    json::object* player = SessionPlayer(data, server, &id);
    if (!player) return Refused(kExpired);
    const json::array all = StaticList(server, "MakeAchievements.do.json");
    const std::string text = Text(data, "achievementID");
    const json::object* parent =
        text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9
            ? nullptr
            : ById(all, "ID", std::atoll(text.c_str()));
    if (!parent) return Refused("No such achievement.");
    std::vector<const json::object*> steps;
    for (const json::value& a : all)
        if (a.is_object() && Text(a.as_object(), "Type") == Text(*parent, "Type")) steps.push_back(&a.as_object());
    // The steps run from the smallest Count to the largest, and equal counts keep their order in
    // the file.
    std::stable_sort(steps.begin(), steps.end(), [](auto* a, auto* b) { return Int(*a, "Count") < Int(*b, "Count"); });
    const json::object& progress = ObjectIn(Progress(server, id), "achievements");
    json::array chain;
    for (const json::object* a : steps) chain.push_back(AchievementRecord(*a, progress, Text(*parent, "Type")));
    return Done(*player, {{"Achievements", json::array()}, {"Chain", chain}});
}

SampleAnswer ObtainAchievementReward(const json::object& data, SampleServer& server) {
    int id = 0;
    json::object* player = SessionPlayer(data, server, &id);
    if (!player) return Refused(kExpired);
    const json::array all = StaticList(server, "MakeAchievements.do.json");
    const json::object* a = ById(all, "ID", Int(data, "achievementID"));
    if (!a) return Refused("No such achievement.");
    // Creates the record if the player has none for this achievement, so the checks and the mark
    // below work on the stored one.
    json::object& mine = ObjectIn(ObjectIn(Progress(server, id), "achievements"), std::to_string(Int(*a, "ID")));
    const bool obtained = mine.contains("obtained") && mine.at("obtained").is_bool() && mine.at("obtained").as_bool();
    if (obtained) return Refused("That reward was taken.");
    // Reaching the count exactly is enough: 10 of 10 passes and 9 of 10 is refused.
    if (Int(mine, "progress") < Int(*a, "Count")) return Refused("That achievement is not reached yet.");
    json::array obtainedList;
    Pay(*player, RewardStrings(*a), obtainedList);
    // Set before RefreshCounters, which would otherwise still count this reward as waiting.
    mine["obtained"] = true;
    RefreshCounters(server, id, *player);
    return Done(*player);
}

// --- daily tasks and bonuses --------------------------------------------------------------------

bool Flag(const json::object& o, const char* key) {
    const json::value* v = o.if_contains(key);
    // Only a stored JSON true counts; the text "true" or a number reads as false.
    return v && v->is_bool() && v->as_bool();
}

json::array Tasks(SampleServer& server, int playerId) {
    const json::object& tasks = ObjectIn(Progress(server, playerId), "tasks");
    json::array out;
    for (const json::value& v : ListIn(Economy(server), "DailyTasks")) {
        if (!v.is_object()) continue;
        const json::object& t = v.as_object();
        const json::value* mine = tasks.if_contains(std::to_string(Int(t, "Id")));
        // A task without a record is shown from an empty state, and no record is created for it
        // here.
        const json::object state = mine && mine->is_object() ? mine->as_object() : json::object();
        // Joins the task's definition from the data file with the player's own count. Unlike the
        // achievement records, numbers and flags keep their JSON types.
        out.push_back(json::object{{"Id", Int(t, "Id")},
                                   {"Name", t.contains("Name") ? t.at("Name") : json::value()},
                                   {"Description", t.contains("Description") ? t.at("Description") : json::value()},
                                   {"GraphicPartName", Text(t, "GraphicPartName")},
                                   {"Level", Int(t, "Level")},
                                   {"Obtained", Flag(state, "obtained")},
                                   {"Progress", json::object{{"Have", Int(state, "have")}, {"Need", Int(t, "Need")}}},
                                   {"RemainingTime", UntilTomorrow()},
                                   {"Rewards", ListIn(t, "Rewards")}});
    }
    return out;
}

const json::object* TodaysBonus(const json::array& days, int64_t claimed) {
    if (days.empty()) return nullptr;
    // The bonus days repeat in a circle: with 7 days and 9 claimed, the index is 9 % 7 = 2, the
    // third day. `claimed` must not be negative, because the cast would turn it into a huge
    // number.
    const json::value& v = days[size_t(claimed) % days.size()];
    return v.is_object() ? &v.as_object() : nullptr;
}

json::object DailyLists(SampleServer& server, int playerId) {
    json::object& mine = Progress(server, playerId);
    const json::object economy = Economy(server);
    const bool takenToday = Text(mine, "bonusDay") == Today();
    // Today's bonus is the day after the last one taken, or the one taken today.
    const int64_t claimed = Int(mine, "bonusDays") - (takenToday ? 1 : 0);
    json::array bonuses;
    const json::array days = ListIn(economy, "DailyBonuses");
    if (const json::object* day = TodaysBonus(days, std::max<int64_t>(0, claimed)))
        bonuses.push_back(json::object{{"Id", Int(*day, "Id")},
                                       {"DayNumber", Int(*day, "DayNumber")},
                                       {"Obtained", takenToday},
                                       {"RemainingTime", UntilTomorrow()},
                                       {"Rewards", ListIn(*day, "Rewards")}});
    json::array premium;
    for (const json::value& v : ListIn(economy, "PremiumBonuses")) {
        if (!v.is_object()) continue;
        // A copy of the definition is changed; these three fields are set to inactive whatever the
        // data file holds.
        json::object p = v.as_object();
        p["Activated"] = false;
        p["Obtained"] = false;
        p["RemainingTime"] = 0;
        premium.push_back(std::move(p));
    }
    return {{"Tasks", Tasks(server, playerId)}, {"Bonuses", bonuses}, {"PremiumBonuses", premium}};
}

void CountTasks(SampleServer& server, int playerId, const char* what) {
    json::object& tasks = ObjectIn(Progress(server, playerId), "tasks");
    for (const json::value& v : ListIn(Economy(server), "DailyTasks")) {
        // Tasks name in "Counts" the event that advances them, so `what` has to match that text
        // exactly.
        if (!v.is_object() || Text(v.as_object(), "Counts") != what) continue;
        json::object& mine = ObjectIn(tasks, std::to_string(Int(v.as_object(), "Id")));
        // The count stops at the need: 2 of 3 becomes 3, and further events leave it at 3.
        mine["have"] = std::min(Int(mine, "have") + 1, Int(v.as_object(), "Need"));
    }
}

void RefreshCounters(SampleServer& server, int playerId, json::object& player) {
    const json::object& achievements = ObjectIn(Progress(server, playerId), "achievements");
    // The counters are worked out afresh on each call rather than adjusted, so calling this again
    // without a change gives the same numbers.
    int64_t claimable = 0;
    for (const json::value& a : StaticList(server, "MakeAchievements.do.json")) {
        if (!a.is_object()) continue;
        const json::value* mine = achievements.if_contains(std::to_string(Int(a.as_object(), "ID")));
        // Claimable means reached but not yet taken; an achievement without a record is not
        // counted.
        if (mine && mine->is_object() && !Flag(mine->as_object(), "obtained") &&
            Int(mine->as_object(), "progress") >= Int(a.as_object(), "Count"))
            ++claimable;
    }
    int64_t tasks = 0;
    for (const json::value& t : Tasks(server, playerId)) {
        // Tasks builds these entries itself, so they are known to be objects with a Progress
        // object inside.
        const json::object& task = t.as_object();
        const json::object& p = task.at("Progress").as_object();
        tasks += !Flag(task, "Obtained") && Int(p, "Have") >= Int(p, "Need");
    }
    // The bonus counts as waiting unless it was taken on the current day number.
    const bool bonus = Text(Progress(server, playerId), "bonusDay") != Today();
    json::object& counters = ObjectIn(player, "Notification");
    counters["Achievements"] = claimable;
    counters["DailyTasks"] = tasks;
    counters["DailyBonuses"] = bonus ? 1 : 0;
}

SampleAnswer ShowDailyTasks(const json::object& data, SampleServer& server) {
    int id = 0;
    json::object* player = SessionPlayer(data, server, &id);
    if (!player) return Refused(kExpired);
    // Comes first so that the player block in the answer already holds the new counters.
    RefreshCounters(server, id, *player);
    return Done(*player, DailyLists(server, id));
}

SampleAnswer ObtainDailyTask(const json::object& data, SampleServer& server) {
    int id = 0;
    json::object* player = SessionPlayer(data, server, &id);
    if (!player) return Refused(kExpired);
    const json::array tasks = ListIn(Economy(server), "DailyTasks");
    const json::object* task = ById(tasks, "Id", Int(data, "taskID"));
    if (!task) return Refused("No such task.");
    // The record is keyed by the id from the definition found, not by the text or number the
    // client sent.
    json::object& mine = ObjectIn(ObjectIn(Progress(server, id), "tasks"), std::to_string(Int(*task, "Id")));
    if (Flag(mine, "obtained")) return Refused("That reward was taken.");
    // CountTasks caps the count at the need, so a finished task meets this test exactly.
    if (Int(mine, "have") < Int(*task, "Need")) return Refused("That task is not done yet.");
    json::array obtained;
    Pay(*player, ListIn(*task, "Rewards"), obtained);
    // Marked after the payout and before the counters, so the task is paid once and no longer
    // shown as waiting.
    mine["obtained"] = true;
    RefreshCounters(server, id, *player);
    return Done(*player, {{"ObtainedResources", obtained}});
}

SampleAnswer ObtainDailyBonus(const json::object& data, SampleServer& server) {
    int id = 0;
    json::object* player = SessionPlayer(data, server, &id);
    if (!player) return Refused(kExpired);
    if (Text(data, "type") != "B") return Refused("That premium bonus is not active.");
    json::object& mine = Progress(server, id);
    if (Text(mine, "bonusDay") == Today()) return Refused("Today's bonus was taken.");
    const json::array days = ListIn(Economy(server), "DailyBonuses");
    // Uses bonusDays before it is raised: after 3 claims the index is 3, the fourth day of the
    // list.
    const json::object* day = TodaysBonus(days, Int(mine, "bonusDays"));
    if (!day) return Refused("There is no daily bonus.");
    json::array obtained;
    Pay(*player, ListIn(*day, "Rewards"), obtained);
    // The two fields work together: bonusDays moves the player along the circle by claims, so a
    // missed day skips no bonus, and bonusDay blocks a second claim on the same day.
    mine["bonusDays"] = Int(mine, "bonusDays") + 1;
    mine["bonusDay"] = Today();
    RefreshCounters(server, id, *player);
    // Built after the update, so the lists show today's bonus as obtained.
    json::object extra = DailyLists(server, id);
    extra["ObtainedResources"] = obtained;
    return Done(*player, extra);
}

}  // namespace

void RefreshSlotTimes(const SampleServer& server, json::object& player) {
    // Without this test RefreshSlots would add an empty Slots list to a block that has none.
    if (player.contains("Slots")) RefreshSlots(Economy(server), player);
}

void RegisterEconomyEndpoints(SampleServer& server) {
    server.OnPost("api/SlotUse", SlotUse);
    server.OnPost("api/SlotOpen", SlotOpen);
    server.OnPost("ShowAchievements.do", ShowAchievements);
    server.OnPost("ShowAchievementsChain.do", ShowAchievementsChain);
    server.OnPost("ObtainAchievementReward.do", ObtainAchievementReward);
    server.OnPost("api/ShowDailyTasks", ShowDailyTasks);
    server.OnPost("api/ObtainDailyTask", ObtainDailyTask);
    server.OnPost("api/ObtainDailyBonus", ObtainDailyBonus);
}

}  // namespace Kestrune::Tools
