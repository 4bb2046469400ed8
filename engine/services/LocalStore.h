#pragma once
// The store of the offline build: a sandbox that charges nothing. Initialisation and every purchase
// of a known product succeed one frame later, with a sandbox receipt (empty signature); every
// product costs "$0.99" (0.99 USD). Each step is written to the debug log (never the receipt).
//
// Like a real store it keeps its books in the data folder ("services/store.json", owner-only): a
// purchase is paid, and recorded with its receipt, when Buy accepts it; it stays unfinished until
// ConfirmPendingPurchase, and every Initialize delivers the unfinished ones again (after
// Initialized). Transaction ids never repeat on one data folder, nor across folders (each folder
// draws its own prefix).
#include <set>
#include <string>
#include <vector>

#include "engine/services/DeferredCalls.h"
#include "engine/services/Store.h"
#include "engine/storage/DataFolder.h"

namespace engine::services {

class LocalStore final : public IStore {
public:
    explicit LocalStore(DataFolder folder);

    void Initialize(const std::vector<std::string>& consumableProductIds) override;
    bool IsInitialized() const override { return initialized_; }
    const StoreProduct* FindProduct(std::string_view productId) const override;
    void Buy(const std::string& productId) override;
    bool ConfirmPendingPurchase(const std::string& productId) override;

private:
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    void Deliver(const std::string& productId);
    std::string MakeReceipt(const std::string& productId, const std::string& transactionId) const;
    const StorePurchase* Unfinished(std::string_view productId) const;
    void Load();
    bool Save();

    DataFolder folder_;
    bool initialized_ = false;
    std::vector<StoreProduct> products_;
    std::set<std::string, std::less<>> buying_;  // paid, not delivered in this run yet
    std::vector<StorePurchase> unfinished_;      // paid, not confirmed; what the file keeps
    std::string prefix_;                         // this data folder's part of every transaction id
    long long nextTransaction_ = 1;
    DeferredCalls deferred_;
};

}  // namespace engine::services
