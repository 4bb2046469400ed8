/*
 * Carries a purchase from the store to the game server and completes it with the store only once
 * the server has credited it. StartShopping writes an entry to pending_, ProcessPurchase adds the
 * delivered receipt, and Enqueue, PostNext and Post send the entries one at a time; OnPostAnswer
 * then removes the entry or leaves it for later. pending_ is mirrored to a local file, while
 * queue_ and posting_ hold only keys into it, so PostPending can rebuild the queue after a login
 * or a store start. Purchases with premium currency skip the store and the list.
 */
#include "shop/IapManager.h"

#include "engine/json/RecordIo.h"

#include <boost/json.hpp>

#include <algorithm>

#include "core/controller/GameController.h"
#include "core/login/LoginHandler.h"
#include "core/net/IOManager.h"
#include "core/popups/OneButtonAlert.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/services/Services.h"
#include "model/player/Player.h"

namespace Kestrune::Shop {
namespace {

namespace json = boost::json;
using engine::services::Services;

const char* kFolder = "purchases";
const char* kFile = "pending";

// The entry written when a purchase of `productId` started, which the store has not delivered yet.
bool StartedOnly(const PendingPurchase& p, const std::string& productId) {
    // An entry of the same product that has its receipt and still waits for the server must not
    // match, or a new purchase would overwrite it.
    return p.purchaseID == productId && p.TransactionID.empty() && !p.receipt;
}

bool LoggedIn() {
    const Player& player = Player::Instance();
    return player.isLoggedIn && !player.SessionId.empty();
}

// A missing key gives an empty text, a string comes back without quotes, and other values come
// back as JSON text: the number 42 gives "42". A nested object is therefore returned in a form
// that can be parsed again, which DecodeReceipt uses for the payload.
std::string EntryText(const json::object& o, const char* key) {
    const json::value* v = o.if_contains(key);
    if (!v) return "";
    if (v->is_string()) return std::string(v->as_string());
    return json::serialize(*v);
}

}  // namespace

IapManager::IapManager(std::vector<std::string> purchaseIDs) : productIds_(std::move(purchaseIDs)) {
    store_ = &Services::Current().Store();
    // The callbacks hold alive_ weakly: one that runs after the manager is gone finds lock() empty
    // and returns before it touches this.
    std::weak_ptr<char> alive = alive_;
    // The order of these four subscriptions is fixed, because the destructor removes them by
    // index.
    storeListeners_.push_back(store_->Initialized.AddListener([this, alive] {
        if (alive.lock()) OnInitialized();
    }));
    storeListeners_.push_back(store_->InitializeFailed.AddListener([this, alive](auto reason) {
        if (alive.lock()) OnInitializeFailed(reason);
    }));
    storeListeners_.push_back(store_->Purchased.AddListener([this, alive](const engine::services::StorePurchase& p) {
        if (alive.lock()) ProcessPurchase(p);
    }));
    storeListeners_.push_back(store_->PurchaseFailed.AddListener([this, alive](const std::string& id, auto reason) {
        if (alive.lock()) OnPurchaseFailed(id, reason);
    }));
    // Load replaces pending_ as a whole, so it runs before anything can add an entry, and before
    // Initialize so that a delivered purchase finds the offer written down for it.
    Load();
    WatchLogin();
    engine::Log::Write("IapManager: registering " + std::to_string(productIds_.size()) + " consumable products");
    store_->Initialize(productIds_);
}

IapManager::~IapManager() {
    // The store is touched only while the application still exists.
    if (engine::Application::Exists() && store_) {
        store_->Initialized.RemoveListener(storeListeners_[0]);
        store_->InitializeFailed.RemoveListener(storeListeners_[1]);
        store_->Purchased.RemoveListener(storeListeners_[2]);
        store_->PurchaseFailed.RemoveListener(storeListeners_[3]);
    }
    if (refreshListener_) OfferIsBought.RemoveListener(refreshListener_);
    if (loginHandler_) loginHandler_->isLoginDone.RemoveListener(loginListener_);
}

// The comparison includes the order: the same ids in another order initialize the store again.
void IapManager::UpdateProducts(std::vector<std::string> purchaseIDs) {
    if (purchaseIDs == productIds_) return;
    productIds_ = std::move(purchaseIDs);
    store_->Initialize(productIds_);
}

// Null until the store has initialized, which StartShopping takes as "cannot buy yet".
engine::services::IStore* IapManager::controller() {
    auto& store = Services::Current().Store();
    return store.IsInitialized() ? &store : nullptr;
}

void IapManager::StartShopping(const std::string& purchaseID, BaseScene*, int offerID, bool forPremium) {
    if (IsBusy()) {
        engine::Log::Write("IapManager: a purchase is under way; offer " + std::to_string(offerID) + " not started");
        // Reason 1 reads "Existing purchase pending."
        GameController::Instance().ShowAlert(GetPurchaseFailureReasonString(1));
        return;
    }
    CurrentOfferID = offerID;
    if (forPremium) {
        // Set before the request goes out and cleared by both the answer and the failure callback,
        // so no outcome leaves it set while the manager lives.
        premiumInFlight_ = true;
        ShowOverlay("");
        auto request = std::make_shared<BuySomethingRequest>();
        request->offerID = offerID;
        std::weak_ptr<char> alive = alive_;
        IOManager::Instance().SendNewRequest<EmptyResponse>(
            "BuySomething.do", request, [this, alive, offerID](std::shared_ptr<EmptyResponse> answer) {
                if (!alive.lock()) return;
                RemoveOverlay();
                premiumInFlight_ = false;
                // Only a Success text that reads as true announces the offer; another answer just
                // takes the overlay away.
                if (IOManager::ReadBooleanText(answer->Success) == true) OfferIsBought.Invoke(offerID);
            },
            false,
            [this, alive] {
                // No answer to go on: the player may try again.
                if (!alive.lock()) return;
                RemoveOverlay();
                premiumInFlight_ = false;
            });
        return;
    }
    if (!controller()) {
        if (purchaseID.empty()) return;
        if (BaseScene* scene = GameController::Instance().scene())
            OpenOneButtonAlert(*scene, "PopupOneButton", {.message = "CONTROLLER IS NULL !  ", .buttonText = "OK"},
                               [](PopupOneButton& popup) { popup.Close(); });
        return;
    }
    if (purchaseID.empty()) {
        engine::Log::Write("IapManager: no store product to buy for offer " + std::to_string(offerID));
        return;
    }
    // Written down before the store is asked: whatever happens next, the offer goes with it.
    auto started = std::find_if(pending_.begin(), pending_.end(),
                                [&](const PendingPurchase& p) { return StartedOnly(p, purchaseID); });
    // An unfinished start of the same product is reused: started for offer 7 and then for offer 9,
    // the product keeps one entry, now with offer 9. A second entry would leave Delivered to pick
    // the older offer.
    if (started == pending_.end())
        pending_.push_back({purchaseID, offerID, "", nullptr});
    else
        started->offerID = offerID;
    Save();
    // Set before Buy, because OnPurchaseFailed cleans up only for the product named here.
    awaitingStore_ = purchaseID;
    ShowOverlay(purchaseID);
    store_->Buy(purchaseID);
}

void IapManager::OnInitializeFailed(engine::services::StoreInitFailureReason reason) {
    engine::Log::Write("IapManager: the store did not start (" + std::to_string(int(reason)) + ")");
}

void IapManager::OnInitialized() {
    // The store can initialize more than once, for example after UpdateProducts; the flag keeps
    // one listener, so a bought offer asks for one player refresh.
    if (!refreshesPlayer_) {
        refreshesPlayer_ = true;
        refreshListener_ = OfferIsBought.AddListener([](int) { IOManager::Instance().UpdatePlayerState(); });
    }
    PostPending();
}

// The receipt has two layers: the outer object holds Store, TransactionID and Payload, and Payload
// is itself JSON with "json" and "signature". If the outer layer fails, all fields stay empty; if
// only the inner one fails, Store and TransactionID are kept.
StoreReceiptData IapManager::DecodeReceipt(const std::string& receiptText) {
    StoreReceiptData out;
    boost::system::error_code ec;
    json::value read = json::parse(receiptText, ec);
    if (ec || !read.is_object()) {
        engine::Log::Write("IapManager: the store receipt is not JSON; sent with empty fields");
        return out;
    }
    const json::object& receipt = read.as_object();
    out.Store = EntryText(receipt, "Store");
    out.TransactionID = EntryText(receipt, "TransactionID");
    // A missing Payload arrives here as an empty text, which does not parse and so takes the
    // branch below.
    json::value payload = json::parse(EntryText(receipt, "Payload"), ec);
    if (ec || !payload.is_object()) {
        engine::Log::Write("IapManager: the receipt's payload is not JSON; sent with empty fields");
        return out;
    }
    out.Payload = EntryText(payload.as_object(), "json");
    out.Signature = EntryText(payload.as_object(), "signature");
    return out;
}

void IapManager::ProcessPurchase(const engine::services::StorePurchase& purchase) {
    auto receipt = std::make_shared<StoreReceiptData>(DecodeReceipt(purchase.receipt));
    if (awaitingStore_ == purchase.productId) awaitingStore_.reset();
    PendingPurchase* entry = Delivered(purchase.productId, receipt->TransactionID);
    if (!entry) {
        // Not started through this bridge, nor written down: no offer to go with it.
        pending_.push_back({purchase.productId, 0, receipt->TransactionID, nullptr});
        // Taken after push_back, which may move the entries and invalidate earlier pointers.
        entry = &pending_.back();
    }
    // Must be read before the receipt is assigned below. On a first delivery the entry has no
    // receipt and revenue is reported; a second delivery of the same transaction finds the receipt
    // and reports nothing.
    const bool firstSight = !entry->receipt;
    // With the transaction id and receipt set, the entry no longer counts as merely started, and
    // FindEntry can find it by its key.
    entry->TransactionID = receipt->TransactionID;
    entry->receipt = receipt;
    // Written before the post, so the receipt is on disk while the server's answer is outstanding.
    Save();

    if (firstSight) {  // a purchase delivered again is not revenue again
        engine::services::PurchaseRevenue revenue;
        revenue.productId = purchase.productId;
        // Without product data the revenue is still reported, with price and currency left at
        // their defaults.
        if (const auto* product = store_->FindProduct(purchase.productId); product && product->hasData) {
            revenue.price = product->localizedPrice;
            revenue.currency = product->isoCurrencyCode;
        }
        revenue.receiptData = receipt->Payload;
        revenue.signature = receipt->Signature;
        Services::Current().Analytics().ReportRevenue(revenue);
    }
    Enqueue(*entry);
    PostNext();
}

void IapManager::OnPurchaseFailed(const std::string& productId, engine::services::PurchaseFailureReason reason) {
    engine::Log::Write("IapManager: purchase of \"" + productId + "\" failed: " +
                       GetPurchaseFailureReasonString(int(reason)));
    // A failure of a product that is not being waited for is only logged; its entry and the
    // overlay stay.
    if (awaitingStore_ != productId) return;
    awaitingStore_.reset();
    // Nothing was paid: the entry written at the start goes.
    std::erase_if(pending_, [&](const PendingPurchase& p) { return StartedOnly(p, productId); });
    Save();
    RemoveOverlay();
}

std::vector<PendingPurchase> IapManager::Pending() const { return pending_; }

// Entries without a receipt are passed over, as there is nothing to prove to the server yet.
// Calling this repeatedly is harmless because Enqueue drops duplicates.
void IapManager::PostPending() {
    for (const auto& entry : pending_)
        if (entry.receipt) Enqueue(entry);
    PostNext();
}

void IapManager::Enqueue(const PendingPurchase& purchase) {
    const Key key{purchase.purchaseID, purchase.TransactionID};
    // A key that is being posted or already queued is not added, so a delivery repeated during a
    // post does not send the purchase twice.
    if (posting_ == key || std::find(queue_.begin(), queue_.end(), key) != queue_.end()) return;
    queue_.push_back(key);
}

void IapManager::PostNext() {
    // One post at a time: OnPostAnswer calls back here when the current one ends.
    if (posting_) return;
    // The queue is kept while logged out; the login listener starts the posting again.
    if (!LoggedIn()) {
        WatchLogin();
        return;
    }
    while (!queue_.empty()) {
        // Copied, since the erase below would leave a reference to the front element pointing at
        // something else.
        const Key key = queue_.front();
        queue_.erase(queue_.begin());
        // Keys whose entry has gone or has no receipt are dropped, and the loop tries the next.
        if (PendingPurchase* entry = FindEntry(key); entry && entry->receipt) return Post(*entry);
    }
}

void IapManager::Post(const PendingPurchase& purchase) {
    auto request = std::make_shared<BuySomethingRequest>();
    request->offerID = purchase.offerID;
    request->purchaseID = purchase.purchaseID;
    request->receipt = purchase.receipt;
    // The callbacks carry the key, not the entry: pending_ may grow or shrink before the answer
    // comes, which would invalidate a reference into it.
    const Key key{purchase.purchaseID, purchase.TransactionID};
    posting_ = key;
    std::weak_ptr<char> alive = alive_;
    IOManager::Instance().SendNewRequest<EmptyResponse>(
        "BuySomething.do", request,
        [this, alive, key](std::shared_ptr<EmptyResponse> answer) {
            engine::Log::Write("itsOk!");
            if (!alive.lock()) return;
            // Refused is the starting point, so an unknown error code keeps the purchase pending.
            Outcome outcome = Outcome::Refused;
            if (IOManager::ReadBooleanText(answer->Success) == true)
                outcome = Outcome::Credited;
            else if (answer->ErrorCode == "ALREADY_CREDITED")
                outcome = Outcome::CreditedBefore;
            OnPostAnswer(key, outcome);
        },
        false,
        [this, alive, key] {
            // An answer that does not read confirms nothing: the purchase stays pending for the next post.
            if (alive.lock()) OnPostAnswer(key, Outcome::Refused);
        });
}

void IapManager::OnPostAnswer(const Key& key, Outcome outcome) {
    // Cleared first, otherwise the PostNext calls below would return at once.
    posting_.reset();
    // An overlay put up for another product, or for a premium purchase (empty id), is left alone.
    if (overlayFor_ == key.purchaseID) RemoveOverlay();
    PendingPurchase* entry = FindEntry(key);
    if (!entry) return PostNext();
    // The key is not queued again here, which would repeat a refused post without end; the next
    // PostPending picks it up.
    if (outcome == Outcome::Refused) {
        engine::Log::Write("IapManager: the game server refused the purchase of \"" + key.purchaseID +
                           "\"; it stays pending");
        return PostNext();
    }
    // Copied because the erase below destroys the entry.
    const int offerId = entry->offerID;
    // Completed with the store first: killed before the entry goes, it is posted again and refused
    // as credited before; the other way round the store would deliver it again with offer 0.
    store_->ConfirmPendingPurchase(key.purchaseID);
    pending_.erase(pending_.begin() + (entry - pending_.data()));
    // Saved before the listeners run, so they see the purchase already settled.
    Save();
    if (outcome == Outcome::Credited)
        OfferIsBought.Invoke(offerId);
    else
        engine::Log::Write("IapManager: the purchase of \"" + key.purchaseID +
                           "\" was credited before; completed without crediting it again");
    PostNext();
}

// The pointer leads into pending_ and holds only until an entry is added or erased.
PendingPurchase* IapManager::FindEntry(const Key& key) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const PendingPurchase& p) {
        return p.purchaseID == key.purchaseID && p.TransactionID == key.TransactionID;
    });
    return it == pending_.end() ? nullptr : &*it;
}

// The entry a delivered purchase belongs to: the same product and transaction, else the product's
// purchase that was started and never delivered.
PendingPurchase* IapManager::Delivered(const std::string& productId, const std::string& transactionId) {
    // The exact transaction is tried first, so a repeated delivery does not use up a newer start
    // of the same product.
    if (PendingPurchase* same = FindEntry({productId, transactionId})) return same;
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const PendingPurchase& p) { return StartedOnly(p, productId); });
    return it == pending_.end() ? nullptr : &*it;
}

void IapManager::WatchLogin() {
    if (watchingLogin_) return;
    auto* handler = IOManager::Instance().LoginHandler();
    // The flag is still unset here, so a later PostNext can try again once there is a handler.
    if (!handler) return;
    watchingLogin_ = true;
    loginHandler_ = handler;
    std::weak_ptr<char> alive = alive_;
    loginListener_ = handler->isLoginDone.AddListener([this, alive](bool success) {
        if (success && alive.lock()) PostPending();
    });
}

// Writes the whole list each time. A failed write is only logged, and the list in memory goes on
// being used.
void IapManager::Save() const {
    PendingPurchases file;
    file.purchases = pending_;
    if (!IOManager::SerializedDataToLocalFile(kFolder, kFile, file))
        engine::Log::Write("IapManager: the pending purchases cannot be written");
}

void IapManager::Load() {
    auto file = IOManager::LoadJSONFile<PendingPurchases>(kFolder, kFile);
    // With no file to read, the list stays empty.
    if (!file) return;
    pending_ = std::move(file->purchases);
}

void IapManager::ShowOverlay(const std::string& productId) {
    if (!GameController::Instance().scene()) return;
    if (engine::GameObject* loader = GameController::Instance().ShowLoader()) {
        overlay_ = loader;
        overlayFor_ = productId;
    }
}

// Resets both the handle and the product id, so a call with no overlay up does nothing.
void IapManager::RemoveOverlay() {
    if (overlay_) engine::Object::Destroy(overlay_.Get());
    overlay_ = {};
    overlayFor_.clear();
}

// The cases follow the integer values of the store's failure reasons, so both must change
// together: 4 gives "User cancelled.", and 7 falls to "Unknown error."
std::string IapManager::GetPurchaseFailureReasonString(int reason) {
    switch (reason) {
    case 0: return "Purchasing is not available.";
    case 1: return "Existing purchase pending.";
    case 2: return "Product is not available.";
    case 3: return "Invalid signature.";
    case 4: return "User cancelled.";
    case 5: return "Payment was declined.";
    case 6: return "Duplicate transaction.";
    default: return "Unknown error.";
    }
}

}  // namespace Kestrune::Shop

// The readers and writers of the records declared in the header.
namespace Kestrune::Shop {
// Save and Load turn the pending list into its file and back through these.
KESTRUNE_RECORD_IO(PendingPurchase);
KESTRUNE_RECORD_IO(PendingPurchases);
}  // namespace Kestrune::Shop
