/*
 * Separates what the game asks, recorded at once, from what the store answers, posted for the next
 * frame. Buy therefore triggers no purchase; the test must deliver or fail one itself.
 */
#include "engine/services/FakeStore.h"

namespace engine::services {

void FakeStore::Initialize(const std::vector<std::string>& consumableProductIds) {
    initializeCalls.push_back(consumableProductIds);
}

const StoreProduct* FakeStore::FindProduct(std::string_view productId) const {
    if (!initialized_) return nullptr;
    auto it = products_.find(productId);
    // Points into the map: adding other products keeps it valid, and setting the same id again
    // changes the product it points to.
    return it == products_.end() ? nullptr : &it->second;
}

void FakeStore::Buy(const std::string& productId) { buyCalls.push_back(productId); }

bool FakeStore::ConfirmPendingPurchase(const std::string& productId) {
    confirmed.push_back(productId);
    // Two deliveries of one product make a single pending entry, so the first confirmation gives
    // true and the second false.
    return pending_.erase(productId) > 0;
}

void FakeStore::SetProduct(StoreProduct product) {
    std::string id = product.id;
    products_[id] = std::move(product);
}

void FakeStore::CompleteInitialization() {
    deferred_.Post([this] {
        initialized_ = true;
        Initialized.Invoke();
    });
}

void FakeStore::FailInitialization(StoreInitFailureReason reason) {
    deferred_.Post([this, reason] { InitializeFailed.Invoke(reason); });
}

void FakeStore::DeliverPurchase(const std::string& productId, std::string receipt) {
    deferred_.Post([this, purchase = StorePurchase{productId, std::move(receipt)}] {
        // Marked pending before the event, so a handler can confirm the purchase from inside it.
        pending_.insert(purchase.productId);
        Purchased.Invoke(purchase);
    });
}

void FakeStore::FailPurchase(const std::string& productId, PurchaseFailureReason reason) {
    deferred_.Post([this, productId, reason] { PurchaseFailed.Invoke(productId, reason); });
}

}  // namespace engine::services
