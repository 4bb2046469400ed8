/*
 * Serves mail from two sources: lists in the data file social/mail.json, which this code only
 * reads, and mails sent between players, which live in the server's state. What a player does to a
 * data file mail is kept as marks in the state and applied by DataMails when a list is built,
 * while a sent mail is changed in its own record. Handlers resolve the session first and refuse
 * without one. Those that change what a player sees call RefreshMailCounters afterwards, because
 * the unread and reward counts in the player block are stored copies.
 */
#include "tools/sample-server/MailEndpoints.h"

#include <boost/json.hpp>

#include <algorithm>
#include <optional>
#include <string>

#include "tools/sample-server/JsonFields.h"
#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SamplePlayers.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

constexpr int64_t kFirstPlayerMail = 1000;  // the data file's mails use the ids below
const char* kExpired = "Your session has expired. Please log in again.";

// Refusals also go out with status 200; the client tells them apart by Success, which is a string.
SampleAnswer Refused(const std::string& error) {
    return {200, json::serialize(json::object{{"Success", "false"}, {"Error", error}})};
}
SampleAnswer Done(json::object body = {}) {
    body["Success"] = "true";
    return {200, json::serialize(body)};
}

// Gives a reference into the parent, making the entry when it is missing or of another type.
// Adding a key to the same parent can move its entries, so fetch the reference again after that.
json::object& ObjectIn(json::object& o, const std::string& key) {
    json::value& v = o[key];
    if (!v.is_object()) v = json::object();
    return v.as_object();
}
json::array& ArrayIn(json::object& o, const std::string& key) {
    json::value& v = o[key];
    if (!v.is_array()) v = json::array();
    return v.as_array();
}
bool Holds(const json::array& list, const std::string& id) {
    return std::any_of(list.begin(), list.end(), [&](const json::value& v) { return v.is_string() && v.as_string() == id; });
}

// state.mail = {nextId, mails: [...], players: {id: {read: [], deleted: [], claimed: []}}}
json::object& MailState(SampleServer& server) { return ObjectIn(server.state(), "mail"); }
// One list holds the sent mails of all players; Inbox and Sent filter it by ToID and FromID.
json::array& PlayerMails(SampleServer& server) { return ArrayIn(MailState(server), "mails"); }
json::object& Marks(SampleServer& server, int playerId) {
    return ObjectIn(ObjectIn(MailState(server), "players"), std::to_string(playerId));
}

// Parses the file on each call and returns a copy. A file that does not parse, or lacks the list,
// counts as an empty list, so callers need no error path.
json::array DataList(const SampleServer& server, const char* key) {
    boost::system::error_code ec;
    json::value file = json::parse(server.ReadDataFile("social/mail.json"), ec);
    const json::value* list = !ec && file.is_object() ? file.as_object().if_contains(key) : nullptr;
    return list && list->is_array() ? list->as_array() : json::array();
}

// Copies a fixed set of fields, so a missing one goes out as an empty string and the internal
// deletedByTo and deletedByFrom stay out of answers.
json::object MailRecord(const json::object& m) {
    json::object out;
    for (const char* key : {"Date", "FromGaraphicPartName", "FromID", "FromName", "Header", "Id", "Readed", "Text",
                            "ToGaraphicPartName", "ToID", "ToName"})
        out[key] = Text(m, key);
    const json::value* attachments = m.if_contains("Attachments");
    out["Attachments"] = attachments && attachments->is_array() ? *attachments : json::array();
    return out;
}

// The data file's mails of that list as this player sees them: read, deleted and claimed marks applied.
json::array DataMails(SampleServer& server, int playerId, const char* key) {
    json::object& marks = Marks(server, playerId);
    json::array out;
    for (const json::value& v : DataList(server, key)) {
        if (!v.is_object()) continue;
        json::object m = MailRecord(v.as_object());
        const std::string id = Text(m, "Id");
        // A claimed reward disappears from the list here, which is what keeps it from being paid
        // twice.
        if (Holds(ArrayIn(marks, "deleted"), id) || Holds(ArrayIn(marks, "claimed"), id)) continue;
        // Welcome mails are shared by all players, so the recipient, the sender's name and avatar
        // and the read mark are filled in per player. Other lists count as read and add nothing to
        // an unread count.
        if (std::string(key) == "Welcome") {
            std::optional<KnownPlayer> from = FindKnownPlayer(server, int(std::atoi(Text(m, "FromID").c_str())));
            m["FromName"] = from ? from->name : "";
            m["FromGaraphicPartName"] = from ? from->avatar : "";
            m["ToID"] = std::to_string(playerId);
            m["Readed"] = Holds(ArrayIn(marks, "read"), id) ? "true" : "false";
        } else {
            m["Readed"] = "true";
        }
        out.push_back(std::move(m));
    }
    return out;
}

json::array Inbox(SampleServer& server, int playerId) {
    json::array out = DataMails(server, playerId, "Welcome");
    for (const json::value& v : PlayerMails(server)) {
        const json::object& m = v.as_object();
        if (Text(m, "ToID") == std::to_string(playerId) && !m.contains("deletedByTo")) out.push_back(MailRecord(m));
    }
    return out;
}

json::array Sent(SampleServer& server, int playerId) {
    json::array out;
    for (const json::value& v : PlayerMails(server)) {
        const json::object& m = v.as_object();
        if (Text(m, "FromID") == std::to_string(playerId) && !m.contains("deletedByFrom")) out.push_back(MailRecord(m));
    }
    return out;
}

// Counts go out as strings: three mails of which one has Readed "false" give "3" and "1".
json::object ListOf(const json::array& mails) {
    const auto unread = std::count_if(mails.begin(), mails.end(),
                                      [](const json::value& m) { return Text(m.as_object(), "Readed") == "false"; });
    return {{"TotalMailsCount", std::to_string(mails.size())},
            {"UnreadedMailsCount", std::to_string(unread)},
            {"Mails", mails}};
}

std::optional<int> SessionPlayer(const json::object& data, SampleServer& server) {
    return PlayerOfSession(server, Text(data, "sessionID"));
}

SampleAnswer CheckMail(const json::object& data, SampleServer& server) {
    std::optional<int> me = SessionPlayer(data, server);
    if (!me) return Refused(kExpired);
    RefreshMailCounters(server, *me);
    json::object inbox = ListOf(Inbox(server, *me));
    return Done({{"UnreadedMailsCount", inbox["UnreadedMailsCount"]},
                 {"PlayersMail", inbox},
                 {"SendedMail", ListOf(Sent(server, *me))},
                 {"NewsMail", ListOf(DataMails(server, *me, "News"))},
                 {"Rewards", ListOf(DataMails(server, *me, "Rewards"))}});
}

SampleAnswer SendMail(const json::object& data, SampleServer& server) {
    std::optional<int> me = SessionPlayer(data, server);
    if (!me) return Refused(kExpired);
    std::optional<KnownPlayer> to;
    if (Text(data, "useToID") == "true") {
        const std::string id = Text(data, "toID");
        // Digits only and at most nine of them, so the largest id is 999999999 and atoi stays
        // within an int. An empty id needs its own test because it holds no wrong character.
        if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos && id.size() < 10)
            to = FindKnownPlayer(server, std::atoi(id.c_str()));
    } else {
        to = FindKnownPlayerByName(server, Text(data, "toName"));
    }
    if (!to) return Refused("There is no player of that name.");
    const std::string text = Text(data, "text");
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return Refused("The mail is empty.");
    std::optional<KnownPlayer> from = FindKnownPlayer(server, *me);
    json::object& state = MailState(server);
    // The first sent mail gets 1000 and the next 1001. Staying above the data file's ids matters
    // because handlers look an id up among sent mails first.
    const int64_t id = std::max(Int(state, "nextId"), kFirstPlayerMail);
    state["nextId"] = id + 1;
    // PlayerMails is called after nextId is written, since adding that key may move the mails
    // entry. Names and avatars are stored as they are now, so a later change does not show in this
    // mail.
    PlayerMails(server).push_back(json::object{
        {"Id", std::to_string(id)}, {"Date", "2026-12-29"}, {"Header", Text(data, "header")}, {"Text", text},
        {"FromID", std::to_string(*me)}, {"FromName", from ? from->name : ""},
        {"FromGaraphicPartName", from ? from->avatar : ""}, {"ToID", std::to_string(to->id)}, {"ToName", to->name},
        {"ToGaraphicPartName", to->avatar}, {"Readed", "false"}, {"Attachments", json::array()}});
    // The recipient's counters change, not the sender's.
    RefreshMailCounters(server, to->id);
    return Done({{"Succes", "true"}});
}

// Finds a mail whoever owns it, so callers compare ToID or FromID themselves. The pointer holds
// until a mail is added to the list.
json::object* PlayerMail(SampleServer& server, const std::string& id) {
    for (json::value& v : PlayerMails(server))
        if (Text(v.as_object(), "Id") == id) return &v.as_object();
    return nullptr;
}

// Ignores marks, so a mail already read or deleted is still found; repeating the request succeeds
// and the Holds tests keep the id from being listed twice.
bool InDataList(const SampleServer& server, const char* key, const std::string& id) {
    const json::array list = DataList(server, key);
    return std::any_of(list.begin(), list.end(),
                       [&](const json::value& m) { return m.is_object() && Text(m.as_object(), "Id") == id; });
}

SampleAnswer MarkMailAsReaded(const json::object& data, SampleServer& server) {
    std::optional<int> me = SessionPlayer(data, server);
    if (!me) return Refused(kExpired);
    const std::string id = Text(data, "mailID");
    // Only the recipient can mark a sent mail. Anybody else, the sender included, falls through to
    // the data file and is refused unless a welcome mail has that id.
    if (json::object* m = PlayerMail(server, id); m && Text(*m, "ToID") == std::to_string(*me)) {
        (*m)["Readed"] = "true";
    } else if (InDataList(server, "Welcome", id)) {
        json::array& read = ArrayIn(Marks(server, *me), "read");
        if (!Holds(read, id)) read.push_back(json::string(id));
    } else {
        return Refused("No such mail.");
    }
    RefreshMailCounters(server, *me);
    return Done();
}

SampleAnswer DeleteMail(const json::object& data, SampleServer& server) {
    std::optional<int> me = SessionPlayer(data, server);
    if (!me) return Refused(kExpired);
    const std::string id = Text(data, "mailID");
    const std::string self = std::to_string(*me);
    json::object* m = PlayerMail(server, id);
    // Both sides share one record, so deleting sets only the caller's flag: the recipient's Inbox
    // loses the mail while the sender's list keeps it. Rewards are not accepted here.
    if (m && Text(*m, "ToID") == self) (*m)["deletedByTo"] = true;
    else if (m && Text(*m, "FromID") == self) (*m)["deletedByFrom"] = true;
    else if (InDataList(server, "Welcome", id) || InDataList(server, "News", id)) {
        json::array& deleted = ArrayIn(Marks(server, *me), "deleted");
        if (!Holds(deleted, id)) deleted.push_back(json::string(id));
    } else {
        return Refused("No such mail.");
    }
    RefreshMailCounters(server, *me);
    return Done();
}

// Adds the attachments to the player's inventory and lists them for the answer.
void Claim(SampleServer& server, int playerId, const json::object& mail, json::array& obtained) {
    json::array& claimed = ArrayIn(Marks(server, playerId), "claimed");
    // The mark is set before anything is added; DataMails then leaves this reward out of later
    // lists. Callers loop over a copy from DataMails, so marking does not disturb their loop.
    claimed.push_back(json::string(Text(mail, "Id")));
    json::array& inventory = ArrayIn(PlayerBlock(server, playerId), "Inventory");
    const json::value* attachments = mail.if_contains("Attachments");
    if (!attachments || !attachments->is_array()) return;
    for (const json::value& a : attachments->as_array()) {
        if (!a.is_object()) continue;
        obtained.push_back(a);
        // Count is text in the mail and a missing one adds 0. With a baseValue of 50 and a Count
        // of "20", both values become 70.
        const int64_t count = std::atoll(Text(a.as_object(), "Count").c_str());
        for (json::value& item : inventory) {
            json::value* amount = item.is_object() ? item.as_object().if_contains("Amount") : nullptr;
            if (!amount || !amount->is_object() || Text(item.as_object(), "Type") != Text(a.as_object(), "Type")) continue;
            const int64_t now = Int(amount->as_object(), "baseValue") + count;
            amount->as_object()["baseValue"] = now;
            amount->as_object()["effectiveValue"] = now;
        }
    }
}

SampleAnswer ObtainMailAttachments(const json::object& data, SampleServer& server) {
    std::optional<int> me = SessionPlayer(data, server);
    if (!me) return Refused(kExpired);
    const std::string id = Text(data, "mailID");
    json::array obtained;
    for (const json::value& m : DataMails(server, *me, "Rewards"))
        if (Text(m.as_object(), "Id") == id) Claim(server, *me, m.as_object(), obtained);
    if (obtained.empty()) return Refused("This reward has been claimed already.");
    RefreshMailCounters(server, *me);
    return Done({{"ObtainedRewards", obtained}});
}

SampleAnswer ObtainAllMailRewards(const json::object& data, SampleServer& server) {
    std::optional<int> me = SessionPlayer(data, server);
    if (!me) return Refused(kExpired);
    json::array obtained;
    for (const json::value& m : DataMails(server, *me, "Rewards")) Claim(server, *me, m.as_object(), obtained);
    if (obtained.empty()) return Refused("There are no rewards to claim.");
    RefreshMailCounters(server, *me);
    return Done({{"ObtainedRewards", obtained}});
}

SampleAnswer ShowOtherPlayer(const json::object& data, SampleServer& server) {
    if (!SessionPlayer(data, server)) return Refused(kExpired);
    // Any valid session may ask about any player. A missing playerID reads as 0.
    std::optional<json::object> profile = PublicProfile(server, int(Int(data, "playerID")));
    if (!profile) return Refused("There is no such player.");
    return Done({{"Other", *profile}});
}

}  // namespace

void RefreshMailCounters(SampleServer& server, int playerId) {
    if (!FindKnownPlayer(server, playerId)) return;
    const json::array inbox = Inbox(server, playerId);
    const auto unread = std::count_if(inbox.begin(), inbox.end(),
                                      [](const json::value& m) { return Text(m.as_object(), "Readed") == "false"; });
    json::object& counters = ObjectIn(PlayerBlock(server, playerId), "Notification");
    counters["Mails"] = unread;
    // Counts the rewards still unclaimed: with four reward mails in the file and one of them
    // claimed, this is 3.
    counters["MailsRewards"] = DataMails(server, playerId, "Rewards").size();
}

void RegisterMailEndpoints(SampleServer& server) {
    server.OnPost("CheckMail.do", CheckMail);
    server.OnPost("SendMail.do", SendMail);
    server.OnPost("MarkMailAsReaded.do", MarkMailAsReaded);
    server.OnPost("DeleteMail.do", DeleteMail);
    server.OnPost("ObtainMailAttachments.do", ObtainMailAttachments);
    server.OnPost("ObtainAllMailRewards.do", ObtainAllMailRewards);
    server.OnPost("api/ShowOtherPlayer", ShowOtherPlayer);
}

}  // namespace Kestrune::Tools
