#include "engine/services/LocalStore.h"

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "engine/json/Writer.h"
#include "engine/log/Log.h"

namespace engine::services {
namespace {

const char* kStoreLog = "Store (local sandbox): ";
const char* kBooks = "services/store.json";

std::string ObjectText(std::initializer_list<std::pair<const char*, std::string>> members) {
    json::Output out(false);
    out.BeginObject();
    for (const auto& [key, value] : members) {
        out.Key(key);
        out.String(value);
    }
    out.EndObject();
    return out.TakeText();
}

std::string NewPrefix() {
    std::random_device device;
    char text[9];
    std::snprintf(text, sizeof text, "%08x", unsigned(device()));
    return text;
}

std::string TextIn(const boost::json::object& o, const char* key) {
    const boost::json::value* v = o.if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

}  // namespace

LocalStore::LocalStore(DataFolder folder) : folder_(std::move(folder)) { Load(); }

void LocalStore::Initialize(const std::vector<std::string>& consumableProductIds) {
    deferred_.Post([this, ids = consumableProductIds] {
        if (ids.empty()) {
            Log::Write(std::string(kStoreLog) + "initialisation failed: no products to register");
            InitializeFailed.Invoke(StoreInitFailureReason::NoProductsAvailable);
            return;
        }
        products_.clear();
        for (const auto& id : ids) products_.push_back({id, true, "$0.99", 0.99, "USD"});
        initialized_ = true;
        Log::Write(std::string(kStoreLog) + "initialised with " + std::to_string(ids.size()) + " consumable products");
        Initialized.Invoke();
        // As a real store does: what the app has not finished comes again, until it is.
        const std::vector<StorePurchase> owed = unfinished_;  // listeners may confirm while it runs
        for (const auto& purchase : owed)
            if (!buying_.contains(purchase.productId) && Unfinished(purchase.productId)) {
                Log::Write(std::string(kStoreLog) + "unfinished purchase of \"" + purchase.productId + "\" delivered again");
                Purchased.Invoke(purchase);
            }
    });
}

const StoreProduct* LocalStore::FindProduct(std::string_view productId) const {
    if (!initialized_) return nullptr;
    for (const auto& product : products_)
        if (product.id == productId) return &product;
    return nullptr;
}

void LocalStore::Buy(const std::string& productId) {
    if (!initialized_) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    if (!FindProduct(productId)) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
    if (Unfinished(productId)) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
    const std::string transaction = "sandbox-" + prefix_ + "-" + std::to_string(nextTransaction_++);
    unfinished_.push_back({productId, MakeReceipt(productId, transaction)});
    if (!Save()) {
        // Unrecorded, the payment could be lost or its id used again: take none.
        unfinished_.pop_back();
        return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    }
    buying_.insert(productId);
    Log::Write(std::string(kStoreLog) + "purchase of \"" + productId + "\" paid (" + transaction + ")");
    Deliver(productId);
}

void LocalStore::Deliver(const std::string& productId) {
    deferred_.Post([this, productId] {
        buying_.erase(productId);
        // Confirmed in the meantime: nothing is owed any more.
        const StorePurchase* purchase = Unfinished(productId);
        if (!purchase) return;
        Log::Write(std::string(kStoreLog) + "purchase of \"" + productId + "\" succeeded");
        const StorePurchase copy = *purchase;  // a listener may confirm it, which erases it
        Purchased.Invoke(copy);
    });
}

bool LocalStore::ConfirmPendingPurchase(const std::string& productId) {
    auto it = std::find_if(unfinished_.begin(), unfinished_.end(),
                           [&](const StorePurchase& p) { return p.productId == productId; });
    if (it == unfinished_.end()) {
        Log::Write(std::string(kStoreLog) + "nothing pending to confirm for \"" + productId + "\"");
        return false;
    }
    unfinished_.erase(it);
    Save();
    Log::Write(std::string(kStoreLog) + "purchase of \"" + productId + "\" confirmed and consumed");
    return true;
}

void LocalStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    deferred_.Post([this, productId, reason] {
        Log::Write(std::string(kStoreLog) + "purchase of \"" + productId + "\" failed: " + PurchaseFailureReasonName(reason));
        PurchaseFailed.Invoke(productId, reason);
    });
}

const StorePurchase* LocalStore::Unfinished(std::string_view productId) const {
    for (const auto& p : unfinished_)
        if (p.productId == productId) return &p;
    return nullptr;
}

void LocalStore::Load() {
    prefix_.clear();
    if (auto text = folder_.ReadText(kBooks)) {
        boost::system::error_code ec;
        boost::json::value read = boost::json::parse(*text, ec);
        if (!ec && read.is_object()) {
            const auto& books = read.as_object();
            prefix_ = TextIn(books, "prefix");
            if (const auto* next = books.if_contains("next"); next && next->is_int64())
                nextTransaction_ = std::max<long long>(1, next->as_int64());
            if (const auto* list = books.if_contains("unfinished"); list && list->is_array())
                for (const auto& p : list->as_array())
                    if (p.is_object() && !TextIn(p.as_object(), "productId").empty())
                        unfinished_.push_back({TextIn(p.as_object(), "productId"), TextIn(p.as_object(), "receipt")});
        } else {
            Log::Write(std::string(kStoreLog) + "the purchase records do not read; starting new ones");
        }
    }
    // A new prefix for new (or lost) books: its numbers cannot meet ids handed out before.
    if (prefix_.empty()) {
        prefix_ = NewPrefix();
        nextTransaction_ = 1;
    }
}

bool LocalStore::Save() {
    boost::json::array list;
    for (const auto& p : unfinished_) list.push_back(boost::json::object{{"productId", p.productId}, {"receipt", p.receipt}});
    const boost::json::object books{{"prefix", prefix_}, {"next", nextTransaction_}, {"unfinished", std::move(list)}};
    if (folder_.WriteText(kBooks, boost::json::serialize(books))) return true;
    Log::Write(std::string(kStoreLog) + "the purchase records cannot be written");
    return false;
}

std::string LocalStore::MakeReceipt(const std::string& productId, const std::string& transactionId) const {
    using namespace std::chrono;
    const auto millis = duration_cast<milliseconds>(Application::Current().wallClock().Now().time_since_epoch());
    json::Output order(false);
    order.BeginObject();
    order.Key("orderId");
    order.String(transactionId);
    order.Key("productId");
    order.String(productId);
    order.Key("purchaseTime");
    order.Integer(millis.count());
    order.Key("purchaseState");
    order.Integer(0);
    order.EndObject();
    const std::string payload = ObjectText({{"json", order.TakeText()}, {"signature", ""}});
    return ObjectText({{"Store", "LocalSandbox"}, {"TransactionID", transactionId}, {"Payload", payload}});
}

}  // namespace engine::services
