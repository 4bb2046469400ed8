#pragma once
// The in-app purchase store. All products are consumable. Every outcome arrives later, on the main
// loop, through the events below (never inside the call that caused it); a store destroyed first
// drops what it still owed.
//
// A delivered purchase stays pending with the store until ConfirmPendingPurchase: a pending product
// cannot be bought again, and a real store delivers it again at the next start.
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Event.h"

namespace engine::services {

// Values as the store reports them (0-7); callers may receive them as numbers.
enum class PurchaseFailureReason : int {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

enum class StoreInitFailureReason : int { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

const char* PurchaseFailureReasonName(PurchaseFailureReason reason);  // "UserCancelled"; "Unknown" for others

struct StoreProduct {
    std::string id;
    bool hasData = false;               // false: the store knows the id but has no price for it
    std::string localizedPriceString;   // "$0.99"
    double localizedPrice = 0;          // 0.99
    std::string isoCurrencyCode;        // "USD"
};

struct StorePurchase {
    std::string productId;
    // JSON text {"Store", "TransactionID", "Payload"}; Payload is itself JSON text with "json" (the
    // order data) and "signature". Proof of payment: keep it out of logs.
    std::string receipt;
};

class IStore {
public:
    virtual ~IStore() = default;

    // Registers the products (all consumable) and starts the store; Initialized or InitializeFailed
    // follows. Calling it again replaces the product list and starts again.
    virtual void Initialize(const std::vector<std::string>& consumableProductIds) = 0;
    // True once Initialized has been raised (the store's controller exists).
    virtual bool IsInitialized() const = 0;
    // Null while the store is not initialised or when it does not know the id.
    virtual const StoreProduct* FindProduct(std::string_view productId) const = 0;
    // Starts a purchase; Purchased or PurchaseFailed follows.
    virtual void Buy(const std::string& productId) = 0;
    // Tells the store that a delivered purchase has been handed out (consumed). False when no
    // purchase of that product is pending.
    virtual bool ConfirmPendingPurchase(const std::string& productId) = 0;

    Event<> Initialized;
    Event<StoreInitFailureReason> InitializeFailed;
    Event<const StorePurchase&> Purchased;
    Event<const std::string&, PurchaseFailureReason> PurchaseFailed;  // product id, reason
};

}  // namespace engine::services
