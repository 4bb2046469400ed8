#pragma once
// The purchase bridge between the game, the phone's app store and the game server's
// "BuySomething.do". One bridge for the run: a later static-data load hands it the new product list.
//
// A store purchase is written down when it starts (product and offer), gets its transaction and
// receipt when the store delivers it, and stays in the data-folder file "purchases/pending"
// (owner-only: it holds the proof of payment) until the game server has answered for it. A
// delivered purchase is matched to its entry by product and transaction, so one the store delivers
// again after a restart goes to the offer it was bought for. Posts go one at a time: what is
// pending is posted at every login and store start, a new delivery at once (after the login). Only
// an answer Success true completes the purchase with the store and raises OfferIsBought; one
// refused as already credited ("ALREADY_CREDITED") is completed without either; any other refusal
// keeps it for the next login. One purchase is started at a time. Main loop only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hooks/OfferHooks.h"
#include "core/login/LoginHandler.h"
#include "engine/event/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/services/Store.h"
#include "records/ShopAnswers.h"

class BaseScene;

namespace Kestrune {
class LoginHandler;
}

namespace Kestrune::Shop {

// A store purchase the game server has not confirmed yet. TransactionID and receipt are empty
// until the store delivers it.
struct PendingPurchase {
    std::string purchaseID;
    int offerID = 0;
    std::string TransactionID;
    std::shared_ptr<StoreReceiptData> receipt;
};
KESTRUNE_RECORD(PendingPurchase, (), (purchaseID, offerID, TransactionID, receipt));

struct PendingPurchases {
    std::vector<PendingPurchase> purchases;
};
KESTRUNE_RECORD(PendingPurchases, (), (purchases));

using BuyOfferEvent = engine::Event<int>;

class IapManager {
public:
    // Registers the ids as consumable products and starts the store. Needs a current Application.
    explicit IapManager(std::vector<std::string> purchaseIDs);
    ~IapManager();
    IapManager(const IapManager&) = delete;
    IapManager& operator=(const IapManager&) = delete;

    // A later static-data load: a changed product list starts the store again.
    void UpdateProducts(std::vector<std::string> purchaseIDs);
    const std::vector<std::string>& ProductIds() const { return productIds_; }

    // Starts a purchase: with premium currency straight at the game server, else through the
    // store. `scene` is not read. Refused while another purchase is under way.
    void StartShopping(const std::string& purchaseID, BaseScene* scene, int offerID, bool forPremium);

    // The store once it is initialised, else null: product prices are read from it.
    static engine::services::IStore* controller();

    static std::string GetPurchaseFailureReasonString(int reason);

    // The offer id of the purchase started last; 0 before any.
    int CurrentOfferID = 0;
    // The bought offer's id (0 for a gems lot), after the game server confirmed it.
    BuyOfferEvent& OfferIsBought = OfferHooks::OfferIsBought;

    // Store notifications.
    void OnInitializeFailed(engine::services::StoreInitFailureReason reason);
    void ProcessPurchase(const engine::services::StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, engine::services::PurchaseFailureReason reason);
    void OnInitialized();

    // Purchases not confirmed by the game server yet, oldest first.
    std::vector<PendingPurchase> Pending() const;
    bool IsBusy() const { return awaitingStore_.has_value() || premiumInFlight_; }

    // The request receipt of a store receipt text: Store and TransactionID as read, Payload and
    // Signature from the payload's "json" and "signature". A text or payload that is not JSON gives
    // empty fields for the server to judge; never throws.
    static StoreReceiptData DecodeReceipt(const std::string& receiptText);

private:
    // A pending purchase as the answers name it.
    struct Key {
        std::string purchaseID;
        std::string TransactionID;
        bool operator==(const Key&) const = default;
    };
    enum class Outcome { Credited, CreditedBefore, Refused };

    void PostPending();
    void Enqueue(const PendingPurchase& purchase);
    void PostNext();
    void Post(const PendingPurchase& purchase);
    void OnPostAnswer(const Key& key, Outcome outcome);
    void WatchLogin();
    void Save() const;
    void Load();
    PendingPurchase* FindEntry(const Key& key);
    PendingPurchase* Delivered(const std::string& productId, const std::string& transactionId);
    void ShowOverlay(const std::string& productId);
    void RemoveOverlay();

    std::vector<std::string> productIds_;
    std::vector<PendingPurchase> pending_;  // what the file holds, oldest first
    std::vector<Key> queue_;                // to post, in order
    std::optional<Key> posting_;            // the one post under way
    std::optional<std::string> awaitingStore_;  // the product started in this run, until the store answers
    bool premiumInFlight_ = false;
    bool refreshesPlayer_ = false;
    bool watchingLogin_ = false;
    engine::services::IStore* store_ = nullptr;
    std::vector<engine::ListenerHandle> storeListeners_;
    engine::ListenerHandle refreshListener_{};
    engine::ListenerHandle loginListener_{};
    engine::Ref<LoginHandler> loginHandler_;
    engine::Ref<engine::GameObject> overlay_;  // one purchase at a time, so one overlay
    std::string overlayFor_;                   // its product; "" for a premium purchase
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace Kestrune::Shop
