#pragma once
// The store for tests: it records what the game asked and answers only when the test says so.
// Every answer is posted to the main loop and reaches the events on the next frame, never inside
// the test's call; the state it changes (initialised, pending) changes at delivery too.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/services/DeferredCalls.h"
#include "engine/services/Store.h"

namespace engine::services {

class FakeStore final : public IStore {
public:
    void Initialize(const std::vector<std::string>& consumableProductIds) override;
    bool IsInitialized() const override { return initialized_; }
    const StoreProduct* FindProduct(std::string_view productId) const override;
    void Buy(const std::string& productId) override;
    bool ConfirmPendingPurchase(const std::string& productId) override;

    // What the game did.
    std::vector<std::vector<std::string>> initializeCalls;
    std::vector<std::string> buyCalls;
    std::vector<std::string> confirmed;

    // Test controls. Products given here are what the store knows once initialised.
    void SetProduct(StoreProduct product);
    void CompleteInitialization();
    void FailInitialization(StoreInitFailureReason reason);
    // A purchase of `productId` arrives (started by Buy or not, like one left from an earlier run).
    void DeliverPurchase(const std::string& productId, std::string receipt);
    void FailPurchase(const std::string& productId, PurchaseFailureReason reason);
    bool IsPending(const std::string& productId) const { return pending_.contains(productId); }

private:
    bool initialized_ = false;
    std::map<std::string, StoreProduct, std::less<>> products_;
    std::set<std::string, std::less<>> pending_;
    DeferredCalls deferred_;
};

}  // namespace engine::services
