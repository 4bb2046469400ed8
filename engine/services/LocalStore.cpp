#include "engine/services/LocalStore.h"

#include <chrono>

#include "engine/json/Writer.h"
#include "engine/log/Log.h"

namespace engine::services {
namespace {

const char* kLog = "Store (local sandbox): ";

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

}  // namespace

void LocalStore::Initialize(const std::vector<std::string>& consumableProductIds) {
    deferred_.Post([this, ids = consumableProductIds] {
        if (ids.empty()) {
            Log::Write(std::string(kLog) + "initialisation failed: no products to register");
            InitializeFailed.Invoke(StoreInitFailureReason::NoProductsAvailable);
            return;
        }
        products_.clear();
        for (const auto& id : ids) products_.push_back({id, true, "$0.99", 0.99, "USD"});
        initialized_ = true;
        Log::Write(std::string(kLog) + "initialised with " + std::to_string(ids.size()) + " consumable products");
        Initialized.Invoke();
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
    if (buying_.contains(productId) || pending_.contains(productId))
        return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
    buying_.insert(productId);
    const std::string transaction = "sandbox-" + std::to_string(nextTransaction_++);
    deferred_.Post([this, productId, transaction] {
        buying_.erase(productId);
        pending_.insert(productId);
        Log::Write(std::string(kLog) + "purchase of \"" + productId + "\" succeeded (" + transaction + ")");
        Purchased.Invoke(StorePurchase{productId, MakeReceipt(productId, transaction)});
    });
}

bool LocalStore::ConfirmPendingPurchase(const std::string& productId) {
    if (pending_.erase(productId) == 0) {
        Log::Write(std::string(kLog) + "nothing pending to confirm for \"" + productId + "\"");
        return false;
    }
    Log::Write(std::string(kLog) + "purchase of \"" + productId + "\" confirmed and consumed");
    return true;
}

void LocalStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    deferred_.Post([this, productId, reason] {
        Log::Write(std::string(kLog) + "purchase of \"" + productId + "\" failed: " + PurchaseFailureReasonName(reason));
        PurchaseFailed.Invoke(productId, reason);
    });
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
