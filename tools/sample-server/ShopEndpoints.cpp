/*
 * Sells the shop lots, special offers and premium packs of the data files to signed-in players.
 * The files stay as they are: what a player has bought is counted in the server's state, and the
 * answers lay those counts over copies of the file's records. A purchase passes all its checks
 * before the first balance or count changes, and its answer is built afterwards, from the changed
 * state. Prices and contents come from the server's records; the request brings ids and, for a
 * store purchase, a receipt.
 */
#include "tools/sample-server/ShopEndpoints.h"

#include <boost/json.hpp>

#include <optional>
#include <string>

#include "tools/sample-server/JsonFields.h"
#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

const char* kExpired = "Your session has expired. Please log in again.";

SampleAnswer Refused(const std::string& error) {
    return {200, json::serialize(json::object{{"Success", "false"}, {"Error", error}})};
}
SampleAnswer Done(json::object body = {}) {
    body["Success"] = "true";
    return {200, json::serialize(body)};
}

// Creates the member, or replaces a value of another kind, so callers can write at once. The
// reference points into o: adding another key to o may move its members and leave the reference
// dangling.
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
// Returns a copy, so it can be called on the temporary that DataFile returns and looped over
// directly: the copy lives as long as the loop, while the temporary need not.
json::array ListIn(const json::object& o, const char* key) {
    const json::value* v = o.if_contains(key);
    return v && v->is_array() ? v->as_array() : json::array();
}

// Parsed anew at each call. A missing or unreadable file gives an empty object, so the player sees
// no shops or offers and the request itself does not fail.
json::object DataFile(const SampleServer& server) {
    boost::system::error_code ec;
    json::value file = json::parse(server.ReadDataFile("shop/shop.json"), ec);
    return !ec && file.is_object() ? file.as_object() : json::object();
}

// state.shop.players[id] = {bought: {lotId: n}, offers: {offerId: n}, transactions: [id]}
json::object& Mine(SampleServer& server, int playerId) {
    // Each level is created on first use, so merely asking for player 7 leaves an object at
    // state.shop.players["7"].
    return ObjectIn(ObjectIn(ObjectIn(server.state(), "shop"), "players"), std::to_string(playerId));
}

// --- the stored player's items ------------------------------------------------------------------

json::object& Item(json::object& player, const std::string& type) {
    json::array& inventory = ArrayIn(player, "Inventory");
    for (json::value& i : inventory)
        if (i.is_object() && Text(i.as_object(), "Type") == type) return i.as_object();
    // An item with amount 0 is added when there is none, so callers, Held among them, need no null
    // test. Growing the array may move the items already in it, so a reference from an earlier
    // call must not be used after this.
    inventory.push_back(json::object{{"Amount", json::object{{"baseValue", 0}, {"effectiveValue", 0},
                                                              {"maxValue", 2147483647}, {"minValue", 0},
                                                              {"type", "Amount"}}},
                                     {"CardTypeID", 0},
                                     {"Type", type},
                                     {"EnergyProperty", nullptr}});
    return inventory.back().as_object();
}
int64_t Held(json::object& player, const std::string& type) {
    json::value& amount = Item(player, type)["Amount"];
    return amount.is_object() ? Int(amount.as_object(), "baseValue") : 0;
}
// A negative count takes away, which is how prices are paid: 100 held and a count of -30 leave 70
// in both values. There is no lower limit here, so callers compare Held with the price first.
void Give(json::object& player, const std::string& type, int64_t count) {
    json::object& amount = ObjectIn(Item(player, type), "Amount");
    const int64_t now = Int(amount, "baseValue") + count;
    amount["baseValue"] = now;
    amount["effectiveValue"] = now;
}
int64_t AmountOf(const json::value& resource) {
    const json::value* amount = resource.is_object() ? resource.as_object().if_contains("Amount") : nullptr;
    return amount && amount->is_object() ? Int(amount->as_object(), "baseValue") : 0;
}
// Credits a list of resource records; returns them for ObtainedResources.
json::array Credit(json::object& player, const json::array& resources) {
    // Records without a Type and those of type "Card" are neither credited nor returned: of Money
    // 100, a Card and Premium money 5, the first and the last come back.
    json::array obtained;
    for (const json::value& r : resources) {
        if (!r.is_object() || Text(r.as_object(), "Type").empty() || Text(r.as_object(), "Type") == "Card") continue;
        Give(player, Text(r.as_object(), "Type"), AmountOf(r));
        obtained.push_back(r);
    }
    return obtained;
}

// --- shops as a player sees them ----------------------------------------------------------------

json::object ShopFor(SampleServer& server, int playerId, json::object shop) {
    // Counts are kept by lot Id alone, not by shop, so lot Ids have to be unique across all shops;
    // two lots with the same Id would share one count.
    json::object& bought = ObjectIn(Mine(server, playerId), "bought");
    for (json::value& lot : ArrayIn(shop, "Lots"))
        if (lot.is_object()) {
            const json::value* n = bought.if_contains(std::to_string(Int(lot.as_object(), "Id")));
            lot.as_object()["CurrentCount"] = Int(n);
        }
    return shop;
}

std::optional<json::object> FindShop(SampleServer& server, int playerId, const std::string& id) {
    for (const json::value& s : ListIn(DataFile(server), "Shops"))
        if (s.is_object() && Text(s.as_object(), "Id") == id) return ShopFor(server, playerId, s.as_object());
    return std::nullopt;
}

// The offers still on sale for the player: BuyCount less what they bought, sold-out ones left out.
json::array OffersFor(SampleServer& server, int playerId) {
    json::object& bought = ObjectIn(Mine(server, playerId), "offers");
    json::array out;
    for (const json::value& o : ListIn(DataFile(server), "SpecialOffers")) {
        if (!o.is_object()) continue;
        json::object offer = o.as_object();
        // A BuyCount of 3 with 1 bought leaves 2, and that 2 goes out as BuyCount. At 0 the offer
        // is dropped unless IsInfinite is true.
        const int64_t left = Int(offer, "BuyCount") - Int(bought.if_contains(std::to_string(Int(offer, "OfferID"))));
        const json::value* infinite = offer.if_contains("IsInfinite");
        if (left <= 0 && !(infinite && infinite->is_bool() && infinite->as_bool())) continue;
        offer["BuyCount"] = left;
        out.push_back(offer);
    }
    return out;
}

// An offer or tier by id among the special offers, the promos and the player's login offers.
std::optional<json::object> FindOffer(const SampleServer& server, int64_t offerId,
                                      const json::object* player = nullptr) {
    // Holds a copy, since the lists searched are temporaries. The first match wins, in the order
    // special offers, promos, login offers.
    std::optional<json::object> found;
    // A lambda cannot name itself, so it is handed itself as self to go down into TagList, whose
    // entries may hold tiers of their own. Once found is set, the remaining visits return at once.
    auto visit = [&](auto&& self, const json::value& o) -> void {
        if (found || !o.is_object()) return;
        if (Int(o.as_object(), "OfferID") == offerId) {
            found = o.as_object();
            return;
        }
        for (const json::value& tier : ListIn(o.as_object(), "TagList")) self(self, tier);
    };
    for (const json::value& o : ListIn(DataFile(server), "SpecialOffers")) visit(visit, o);
    boost::system::error_code ec;
    // The file maps tags to lists of offers. Members that are no list are skipped, and a missing
    // file only leaves this source out.
    json::value promos = json::parse(server.ReadDataFile("static/MakePromos.do.json"), ec);
    if (!ec && promos.is_object())
        for (const auto& [tag, list] : promos.as_object())
            if (list.is_array())
                for (const json::value& o : list.as_array()) visit(visit, o);
    if (player)
        for (const json::value& login : ListIn(*player, "LoginOffers"))
            if (login.is_object())
                if (const json::value* offer = login.as_object().if_contains("Offer")) visit(visit, *offer);
    return found;
}

std::optional<int> SessionPlayer(const json::object& data, SampleServer& server) {
    return PlayerOfSession(server, Text(data, "sessionID"));
}

// --- endpoints ------------------------------------------------------------------------------------

SampleAnswer ShowShop(const json::object& data, SampleServer& server) {
    std::optional<int> me = SessionPlayer(data, server);
    if (!me) return Refused(kExpired);
    json::object file = DataFile(server);
    json::array shops;
    for (const json::value& s : ListIn(file, "Shops"))
        if (s.is_object()) shops.push_back(ShopFor(server, *me, s.as_object()));
    return Done({{"Premiums", ListIn(file, "Premiums")}, {"SpecialOffers", OffersFor(server, *me)}, {"Shops", shops}});
}

SampleAnswer ShowSingleShop(const json::object& data, SampleServer& server) {
    std::optional<int> me = SessionPlayer(data, server);
    if (!me) return Refused(kExpired);
    std::optional<json::object> shop = FindShop(server, *me, Text(data, "shopID"));
    if (!shop) return Refused("There is no such shop.");
    return Done({{"Shop", *shop}});
}

// A paid renewal: the shop's lots are on sale again from their limits.
SampleAnswer RefreshShop(const json::object& data, SampleServer& server) {
    std::optional<int> me = SessionPlayer(data, server);
    if (!me) return Refused(kExpired);
    std::optional<json::object> shop = FindShop(server, *me, Text(data, "shopID"));
    if (!shop) return Refused("There is no such shop.");
    json::object& player = PlayerBlock(server, *me);
    const int64_t cost = Int(*shop, "RefreshCost");
    // Checked before the gems and the counts are touched, so a refusal leaves both as they were.
    if (Held(player, "Premium money") < cost) return Refused("Not enough gems.");
    Give(player, "Premium money", -cost);
    json::object& bought = ObjectIn(Mine(server, *me), "bought");
    for (const json::value& lot : ListIn(*shop, "Lots"))
        if (lot.is_object()) bought.erase(std::to_string(Int(lot.as_object(), "Id")));
    // The shop found above still carries CurrentCount from before the counts were erased, so it is
    // built a second time for the answer.
    return Done({{"Shop", *FindShop(server, *me, Text(data, "shopID"))}, {"Player", player}});
}

SampleAnswer BuyLot(const json::object& data, SampleServer& server) {
    std::optional<int> me = SessionPlayer(data, server);
    if (!me) return Refused(kExpired);
    const int64_t lotId = Int(data, "lotID");
    // The request names no shop, so the first lot with this Id in file order is the one sold.
    for (const json::value& s : ListIn(DataFile(server), "Shops")) {
        if (!s.is_object()) continue;
        for (const json::value& l : ListIn(s.as_object(), "Lots")) {
            if (!l.is_object() || Int(l.as_object(), "Id") != lotId) continue;
            const json::object& lot = l.as_object();
            json::object& bought = ObjectIn(Mine(server, *me), "bought");
            const std::string key = std::to_string(lotId);
            const int64_t count = Int(bought.if_contains(key));
            // A MaxCount of 0 means no limit. With a MaxCount of 2 and 1 bought, the purchase goes
            // through and the count becomes 2; the next one is refused.
            if (Int(lot, "MaxCount") > 0 && count >= Int(lot, "MaxCount")) return Refused("This lot is sold out.");
            json::object& player = PlayerBlock(server, *me);
            // The first price that is there is what the lot costs.
            for (const json::value& p : ListIn(lot, "Prices")) {
                if (!p.is_object()) continue;
                const std::string type = Text(p.as_object(), "ResourceType");
                const int64_t price = Int(p.as_object(), "Current");
                // A price of 0, or a lot without any price record, costs nothing. The loop ends
                // after the first record, so further prices are neither checked nor charged.
                if (price > 0 && Held(player, type) < price) return Refused("Not enough " + type + ".");
                if (price > 0) Give(player, type, -price);
                break;
            }
            // Counted before ShopFor runs below, so that CurrentCount in the answer includes this
            // purchase.
            bought[key] = count + 1;
            json::array obtained = Credit(player, ListIn(lot, "ContentPlain"));
            json::object shop = ShopFor(server, *me, s.as_object());
            // Taken from the rebuilt shop, because the lot found above is the file's record
            // without the player's count.
            json::object soldLot;
            for (const json::value& x : ListIn(shop, "Lots"))
                if (x.is_object() && Int(x.as_object(), "Id") == lotId) soldLot = x.as_object();
            return Done({{"Lot", soldLot}, {"Shop", shop}, {"ObtainedResources", obtained}, {"Player", player}});
        }
    }
    return Refused("There is no such lot.");
}

// A store purchase (with a receipt) or an offer paid with premium currency (without one).
SampleAnswer BuySomething(const json::object& data, SampleServer& server) {
    std::optional<int> me = SessionPlayer(data, server);
    if (!me) return Refused(kExpired);
    json::object& player = PlayerBlock(server, *me);
    json::object& mine = Mine(server, *me);
    const int64_t offerId = Int(data, "offerID");
    const json::value* receiptValue = data.if_contains("receipt");
    // A receipt that is no object is treated as none, so such a request is paid in gems.
    const json::object* receipt = receiptValue && receiptValue->is_object() ? &receiptValue->as_object() : nullptr;

    if (!receipt) {
        std::optional<json::object> offer = FindOffer(server, offerId, &player);
        if (!offer) return Refused("There is no such offer.");
        const int64_t price = Int(*offer, "PriceInPremium");
        if (Held(player, "Premium money") < price) return Refused("Not enough gems.");
        Give(player, "Premium money", -price);
        json::object& offers = ObjectIn(mine, "offers");
        offers[std::to_string(offerId)] = Int(offers.if_contains(std::to_string(offerId))) + 1;
        // Credit runs before the player is copied into the answer, so Player shows the balance
        // after both the price and the content.
        return Done({{"ObtainedResources", Credit(player, ListIn(*offer, "Content"))}, {"Player", player}});
    }

    // The sandbox store's receipts carry their order in Payload; anything else is not accepted.
    const std::string transaction = Text(*receipt, "TransactionID");
    if (transaction.empty() || Text(*receipt, "Payload").empty()) return Refused("The receipt cannot be verified.");
    // Keeps a store purchase that is sent twice from being credited twice to the player. The
    // answer has an ErrorCode of its own and the present Player, so the client can tell it from a
    // purchase that failed.
    for (const json::value& t : ArrayIn(mine, "transactions"))
        if (t.is_string() && t.as_string() == transaction)
            return {200, json::serialize(json::object{{"Success", "false"},
                                                      {"Error", "This purchase has already been credited."},
                                                      {"ErrorCode", "ALREADY_CREDITED"},
                                                      {"Player", player}})};
    // The transaction is noted only at the end, after the credit, so a refusal below leaves it
    // unused and the same receipt can be sent again.
    const std::string product = Text(data, "purchaseID");
    json::array obtained;
    // An offerID above 0 buys an offer, whose PurchaseID must equal the request's purchaseID;
    // otherwise purchaseID alone picks a premium pack.
    if (offerId > 0) {
        std::optional<json::object> offer = FindOffer(server, offerId, &player);
        if (!offer || Text(*offer, "PurchaseID") != product) return Refused("There is no such offer.");
        json::object& offers = ObjectIn(mine, "offers");
        offers[std::to_string(offerId)] = Int(offers.if_contains(std::to_string(offerId))) + 1;
        obtained = Credit(player, ListIn(*offer, "Content"));
    } else {
        const json::object* lot = nullptr;
        // Kept in a variable because lot points into it after the loop. The loop does not stop at
        // a match, so of two packs with the same PurchaseID the later one counts.
        json::array premiums = ListIn(DataFile(server), "Premiums");
        for (const json::value& p : premiums)
            if (p.is_object() && Text(p.as_object(), "PurchaseID") == product) lot = &p.as_object();
        if (!lot) return Refused("There is no such product.");
        // The number of gems comes from the data file, not from the request: a Count of 500 on top
        // of 20 held gives 520.
        const int64_t gems = Int(*lot, "Count");
        Give(player, "Premium money", gems);
        obtained.push_back(json::object{{"Amount", json::object{{"baseValue", gems}, {"effectiveValue", gems},
                                                                 {"maxValue", 2147483647}, {"minValue", 0},
                                                                 {"type", "Amount"}}},
                                        {"CardTypeID", 0},
                                        {"Type", "Premium money"},
                                        {"EnergyProperty", nullptr}});
    }
    // Looked up again: adding "offers" above may have moved the block's members.
    ArrayIn(Mine(server, *me), "transactions").push_back(json::string(transaction));
    return Done({{"ObtainedResources", obtained}, {"Player", player}});
}

}  // namespace

void RegisterShopEndpoints(SampleServer& server) {
    server.OnPost("api/ShowShop", ShowShop);
    server.OnPost("api/ShowSingleShop", ShowSingleShop);
    server.OnPost("api/RefreshShop", RefreshShop);
    server.OnPost("api/BuyLot", BuyLot);
    server.OnPost("BuySomething.do", BuySomething);
}

}  // namespace Kestrune::Tools
