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

bool LoggedIn() {
    const Player& player = Player::Instance();
    return player.isLoggedIn && !player.SessionId.empty();
}

std::string EntryText(const json::object& o, const char* key) {
    const json::value* v = o.if_contains(key);
    if (!v) return "";
    if (v->is_string()) return std::string(v->as_string());
    return json::serialize(*v);
}

}  // namespace

IapManager::IapManager(std::vector<std::string> purchaseIDs) : productIds_(std::move(purchaseIDs)) {
    store_ = &Services::Current().Store();
    std::weak_ptr<char> alive = alive_;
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
    Load();
    WatchLogin();
    engine::Log::Write("IapManager: registering " + std::to_string(productIds_.size()) + " consumable products");
    store_->Initialize(productIds_);
}

IapManager::~IapManager() {
    if (engine::Application::Exists() && store_) {
        store_->Initialized.RemoveListener(storeListeners_[0]);
        store_->InitializeFailed.RemoveListener(storeListeners_[1]);
        store_->Purchased.RemoveListener(storeListeners_[2]);
        store_->PurchaseFailed.RemoveListener(storeListeners_[3]);
    }
    if (refreshListener_) OfferIsBought.RemoveListener(refreshListener_);
    if (loginHandler_) loginHandler_->isLoginDone.RemoveListener(loginListener_);
}

void IapManager::UpdateProducts(std::vector<std::string> purchaseIDs) {
    if (purchaseIDs == productIds_) return;
    productIds_ = std::move(purchaseIDs);
    store_->Initialize(productIds_);
}

engine::services::IStore* IapManager::controller() {
    auto& store = Services::Current().Store();
    return store.IsInitialized() ? &store : nullptr;
}

void IapManager::StartShopping(const std::string& purchaseID, BaseScene*, int offerID, bool forPremium) {
    if (IsBusy()) {
        engine::Log::Write("IapManager: a purchase is under way; offer " + std::to_string(offerID) + " not started");
        GameController::Instance().ShowAlert(GetPurchaseFailureReasonString(1));
        return;
    }
    CurrentOfferID = offerID;
    if (forPremium) {
        premiumInFlight_ = true;
        ShowOverlay();
        auto request = std::make_shared<BuySomethingRequest>();
        request->offerID = offerID;
        std::weak_ptr<char> alive = alive_;
        IOManager::Instance().SendNewRequest<EmptyResponse>(
            "BuySomething.do", request, [this, alive, offerID](std::shared_ptr<EmptyResponse> answer) {
                if (!alive.lock()) return;
                RemoveOverlay();
                premiumInFlight_ = false;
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
    startedStore_ = Started{purchaseID, offerID};
    ShowOverlay();
    store_->Buy(purchaseID);
}

void IapManager::OnInitializeFailed(engine::services::StoreInitFailureReason reason) {
    engine::Log::Write("IapManager: the store did not start (" + std::to_string(int(reason)) + ")");
}

void IapManager::OnInitialized() {
    if (!refreshesPlayer_) {
        refreshesPlayer_ = true;
        refreshListener_ = OfferIsBought.AddListener([](int) { IOManager::Instance().UpdatePlayerState(); });
    }
    PostPending();
}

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
    // The offer goes with the purchase from its start, or from the file for one of an earlier run.
    int offerId = 0;
    Entry* entry = FindEntry(receipt->TransactionID, purchase.productId);
    if (startedStore_ && startedStore_->purchaseID == purchase.productId && !entry) {
        offerId = startedStore_->offerID;
        startedStore_.reset();
    } else if (entry) {
        offerId = entry->purchase.offerID;
        if (startedStore_ && startedStore_->purchaseID == purchase.productId) startedStore_.reset();
    }

    engine::services::PurchaseRevenue revenue;
    revenue.productId = purchase.productId;
    if (const auto* product = store_->FindProduct(purchase.productId); product && product->hasData) {
        revenue.price = product->localizedPrice;
        revenue.currency = product->isoCurrencyCode;
    }
    revenue.receiptData = receipt->Payload;
    revenue.signature = receipt->Signature;
    Services::Current().Analytics().ReportRevenue(revenue);

    if (!entry) {
        pending_.push_back({{purchase.productId, offerId, receipt->TransactionID}, nullptr, false});
        entry = &pending_.back();
        Save();
    }
    entry->receipt = receipt;
    if (!entry->posting) Post(*entry);
}

void IapManager::OnPurchaseFailed(const std::string& productId, engine::services::PurchaseFailureReason reason) {
    engine::Log::Write("IapManager: purchase of \"" + productId + "\" failed: " +
                       GetPurchaseFailureReasonString(int(reason)));
    if (startedStore_ && startedStore_->purchaseID == productId) startedStore_.reset();
    RemoveOverlay();
}

std::vector<PendingPurchase> IapManager::Pending() const {
    std::vector<PendingPurchase> out;
    for (const auto& e : pending_) out.push_back(e.purchase);
    return out;
}

void IapManager::PostPending() {
    for (auto& entry : pending_)
        if (!entry.posting && entry.receipt) Post(entry);
}

void IapManager::Post(Entry& entry) {
    if (!LoggedIn()) {
        WatchLogin();
        return;
    }
    auto request = std::make_shared<BuySomethingRequest>();
    request->offerID = entry.purchase.offerID;
    request->purchaseID = entry.purchase.purchaseID;
    request->receipt = entry.receipt;
    entry.posting = true;
    std::weak_ptr<char> alive = alive_;
    IOManager::Instance().SendNewRequest<EmptyResponse>(
        "BuySomething.do", request,
        [this, alive, transaction = entry.purchase.TransactionID,
         product = entry.purchase.purchaseID](std::shared_ptr<EmptyResponse> answer) {
            engine::Log::Write("itsOk!");
            if (!alive.lock()) return;
            RemoveOverlay();
            OnPostAnswer(transaction, product, IOManager::ReadBooleanText(answer->Success) == true);
        },
        false,
        [this, alive, transaction = entry.purchase.TransactionID, product = entry.purchase.purchaseID] {
            // An answer that does not read confirms nothing: the purchase stays pending for the next post.
            if (!alive.lock()) return;
            RemoveOverlay();
            OnPostAnswer(transaction, product, false);
        });
}

void IapManager::OnPostAnswer(const std::string& transactionId, const std::string& productId, bool success) {
    Entry* entry = FindEntry(transactionId, productId);
    if (!entry) return;
    entry->posting = false;
    if (!success) {
        engine::Log::Write("IapManager: the game server refused the purchase of \"" + productId +
                           "\"; it stays pending");
        return;
    }
    const int offerId = entry->purchase.offerID;
    pending_.erase(pending_.begin() + (entry - pending_.data()));
    Save();
    store_->ConfirmPendingPurchase(productId);
    OfferIsBought.Invoke(offerId);
}

IapManager::Entry* IapManager::FindEntry(const std::string& transactionId, const std::string& productId) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Entry& e) {
        return transactionId.empty() ? e.purchase.TransactionID.empty() && e.purchase.purchaseID == productId
                                     : e.purchase.TransactionID == transactionId;
    });
    return it == pending_.end() ? nullptr : &*it;
}

void IapManager::WatchLogin() {
    if (watchingLogin_) return;
    auto* handler = IOManager::Instance().LoginHandler();
    if (!handler) return;
    watchingLogin_ = true;
    loginHandler_ = handler;
    std::weak_ptr<char> alive = alive_;
    loginListener_ = handler->isLoginDone.AddListener([this, alive](bool success) {
        if (success && alive.lock()) PostPending();
    });
}

void IapManager::Save() const {
    PendingPurchases file;
    for (const auto& e : pending_) file.purchases.push_back(e.purchase);
    IOManager::SerializedDataToLocalFile(kFolder, kFile, file);
}

void IapManager::Load() {
    auto file = IOManager::LoadJSONFile<PendingPurchases>(kFolder, kFile);
    if (!file) return;
    for (auto& p : file->purchases) pending_.push_back({std::move(p), nullptr, false});
}

void IapManager::ShowOverlay() {
    if (!GameController::Instance().scene()) return;
    if (engine::GameObject* loader = GameController::Instance().ShowLoader()) overlay_ = loader;
}

void IapManager::RemoveOverlay() {
    if (overlay_) engine::Object::Destroy(overlay_.Get());
    overlay_ = {};
}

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
KESTRUNE_RECORD_IO(PendingPurchase);
KESTRUNE_RECORD_IO(PendingPurchases);
}  // namespace Kestrune::Shop
