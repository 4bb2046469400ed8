#pragma once
// The store of the offline build: a sandbox that charges nothing. Initialisation and every purchase
// of a known product succeed one frame later, with a sandbox receipt (empty signature); every
// product costs "$0.99" (0.99 USD). Purchases stay pending until confirmed, in memory only.
// Each step is written to the debug log (never the receipt).
#include <set>
#include <string>
#include <vector>

#include "engine/services/DeferredCalls.h"
#include "engine/services/Store.h"

namespace engine::services {

class LocalStore final : public IStore {
public:
    void Initialize(const std::vector<std::string>& consumableProductIds) override;
    bool IsInitialized() const override { return initialized_; }
    const StoreProduct* FindProduct(std::string_view productId) const override;
    void Buy(const std::string& productId) override;
    bool ConfirmPendingPurchase(const std::string& productId) override;

private:
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    std::string MakeReceipt(const std::string& productId, const std::string& transactionId) const;

    bool initialized_ = false;
    std::vector<StoreProduct> products_;
    std::set<std::string, std::less<>> buying_;   // started, not delivered yet
    std::set<std::string, std::less<>> pending_;  // delivered, not confirmed yet
    int nextTransaction_ = 1;
    DeferredCalls deferred_;
};

}  // namespace engine::services
