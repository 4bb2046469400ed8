/*
 * Fills the shop popup from what Player and the game configuration hold. An opener first calls
 * UpdateShopData, which asks the server, merges the answer and waits for the art if none is
 * loaded; tabs are added and a view drawn after that. Gems and offers share Content, while a
 * resource-priced shop uses MultiShopContent; each fill runs ClearScrollView first, then shows one
 * area and hides the other. Purchases and renewals come back through AfterBuy and OnRenewal, which
 * redraw from the stored state. Callbacks that touch the popup hold a Ref and test it, because an
 * answer can arrive after the popup is gone.
 */
#include "shop/PopupShop.h"

#include <algorithm>
#include <climits>

#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "shop/IapManager.h"
#include "shop/PopupOfferInfo.h"
#include "shop/ShopMetrics.h"
#include "shop/ShopTiles.h"

using Kestrune::GameConfiguration;
using Kestrune::GameController;
using Kestrune::IOManager;
using Kestrune::Player;

namespace {

const engine::Color kRed{0.9f, 0.2f, 0.2f, 1};

// Walks from the last child to the first, so a child that leaves the list does not shift those
// still to be visited. `keep` is compared with direct children only; an object nested deeper does
// not protect the child that holds it.
void DestroyChildren(engine::GameObject* holder, const engine::GameObject* keep = nullptr) {
    if (!holder) return;
    engine::Transform* t = holder->transform();
    for (int i = t->childCount() - 1; i >= 0; --i)
        if (engine::Transform* child = t->GetChild(i); child && child->gameObject() != keep)
            engine::Object::Destroy(child->gameObject());
}

// A counter of a resource from the counter template, under `parent`.
IndicatingBar* AddCounter(const engine::Template& tpl, engine::Transform* parent, const std::string& key) {
    engine::GameObject* made = engine::Instantiate(tpl, parent);
    auto* counter = made ? made->GetComponentInChildren<IndicatingBar>() : nullptr;
    if (!counter) return nullptr;
    // The key must be on the counter before PopulateWithResourceInfo, which takes no argument and
    // so can learn the resource only from the counter itself.
    made->name = key;
    counter->SourceName = key;
    counter->PopulateWithResourceInfo();
    return counter;
}

// Gives null both for an id the player does not hold and for an entry that is itself null, so
// callers need one test.
std::shared_ptr<Kestrune::ShopRuntime> StoredShop(const std::string& id) {
    const auto* held = Player::Instance().AvailableShops.Find(id);
    return held ? *held : nullptr;
}

}  // namespace

// `content` is the innermost object that ScrollList returns, so the area to switch is two parents
// up: content, Viewport, Area. Without such a grandparent the content itself is switched.
void PopupShop::ShowArea(engine::GameObject* content, bool on) {
    if (!content) return;
    engine::Transform* parent = content->transform()->parent();
    engine::Transform* area = parent ? parent->parent() : nullptr;
    (area ? area->gameObject() : content)->SetActive(on);
}

// Calls isUpdated once the answer is merged and art is present, or with false when the request
// fails. The flag tells whether the server answered with success, not whether the art loaded. The
// callers in this class ignore it and draw from the held state either way, so a failed request
// still leads to a usable view.
void PopupShop::UpdateShopData(std::function<void(bool)> isUpdated) {
    IOManager::Instance().SendNewRequest<ShowShopResponce>(
        "/api/ShowShop", std::make_shared<SimpleData>(), [isUpdated](std::shared_ptr<ShowShopResponce> answer) {
            const bool success = IOManager::ReadBooleanText(answer->Success) == true;
            if (success) Kestrune::MergeShowShop(*answer);
            auto* graphics = GameController::Instance().graphics();
            // With no graphic assets loaded yet, the callback waits for LoadGameAssets; tiles
            // filled earlier would look for pictures that are not there. The return keeps
            // isUpdated from being called a second time.
            if (graphics && graphics->AllGraphicAssets.empty()) {
                graphics->LoadGameAssets([isUpdated, success](bool) {
                    if (isUpdated) isUpdated(success);
                });
                return;
            }
            if (isUpdated) isUpdated(success);
        },
        false,
        [isUpdated] {
            // The shops held so far are shown.
            if (isUpdated) isUpdated(false);
        });
}

void PopupShop::PopulateWithPublicShops() {
    // Both areas stay hidden until the answer arrives, so the empty lists do not show meanwhile.
    ShowArea(Content.Get(), false);
    ShowArea(MultiShopContent.Get(), false);
    UpdateScales();
    engine::Ref<PopupShop> self(this);
    UpdateShopData([self](bool) {
        if (!self || !self->Tabs) return;
        self->AddShopTab("gems");
        engine::GameObject* offers = self->AddShopTab("offers");
        // Shops of another ShopType get no tab here; they are reached by id through
        // PopulateWithShopByList or PopulateWithShopByName.
        for (const auto& [id, shop] : Player::Instance().AvailableShops)
            if (shop && shop->ShopType == "public") self->AddShopTab(id);
        // The tab list is made after the last AddShopTab, and a tab is selected only after that.
        self->Tabs->CreateListTabsWithoutContent();
        if (offers) {
            self->Tabs->SetActiveWithSameContent(offers);
            self->PopulateWithOffersInfo();
        }
        self->UpdateScales();
    });
}

// Adds a tab for each listed shop the player holds, in list order, and opens currentShop, or the
// first held one when currentShop is empty. For example, with ids a, b, c where a is not held and
// currentShop is empty, tabs b and c appear and b is shown.
void PopupShop::PopulateWithShopByList(std::vector<std::string> shopsIds, std::string currentShop) {
    engine::Ref<PopupShop> self(this);
    UpdateShopData([self, shopsIds, currentShop](bool) {
        if (!self || !self->Tabs) return;
        engine::GameObject* first = nullptr;
        std::string firstId;
        for (const auto& id : shopsIds) {
            if (!Player::Instance().AvailableShops.Contains(id)) continue;
            engine::GameObject* tab = self->AddShopTab(id);
            self->Tabs->CreateListTabsWithoutContent();
            if (!first) first = tab, firstId = id;
            if (!currentShop.empty() && currentShop == id && tab) {
                self->Tabs->SetActiveWithSameContent(tab);
                self->UpdateShop(id);
            }
        }
        // A named currentShop was handled inside the loop, so the first-tab choice and the closing
        // below apply only when no shop was named.
        if (!currentShop.empty()) return;
        // None of the listed shops is held, so there is nothing to show and the popup closes;
        // IsClosed guards against closing it twice.
        if (!first) {
            if (!self->IsClosed()) self->Close();
            return;
        }
        self->Tabs->SetActiveWithSameContent(first);
        self->UpdateShop(firstId);
    });
}

void PopupShop::PopulateWithShopByName(const std::string& shopId) {
    engine::Ref<PopupShop> self(this);
    UpdateShopData([self, shopId](bool) {
        if (!self || !self->Tabs || !Player::Instance().AvailableShops.Contains(shopId)) return;
        // The tab is added by its text, which here is the id itself, and the click hands that text
        // back to UpdateShop.
        self->Tabs->AddTab(shopId, Kestrune::GUI::TabController::TextClickEvent([self](const std::string& id) {
            if (self) self->UpdateShop(id);
        }));
        self->UpdateScales();
        self->UpdateShop(shopId);
    });
}

// Returns the new tab, or null without a tab controller. "gems" and "offers" are reserved ids that
// lead to their own fill methods; any other id is taken as a shop's. The click keeps the id rather
// than the shop object, so it draws what the player holds at the time of the click, including
// later merges.
engine::GameObject* PopupShop::AddShopTab(const std::string& shopId) {
    if (!Tabs) return nullptr;
    engine::Ref<PopupShop> self(this);
    auto& controller = GameController::Instance();
    if (shopId == "gems")
        return Tabs->AddTab(controller.GetTranslate("Gems"), Kestrune::GUI::TabController::ClickEvent([self] {
            if (self) self->PopulateWithGemsShopInfo();
        }));
    if (shopId == "offers")
        return Tabs->AddTab(controller.GetTranslate("Offers"), Kestrune::GUI::TabController::ClickEvent([self] {
            if (self) self->PopulateWithOffersInfo();
        }));
    auto shop = StoredShop(shopId);
    // A shop that is not held still gets a tab, labelled with its id; clicking it does nothing
    // until the player holds that shop.
    return Tabs->AddTab(shop ? shop->Name : shopId, Kestrune::GUI::TabController::ClickEvent([self, shopId] {
        if (self) self->UpdateShop(shopId);
    }));
}

void PopupShop::PopulateWithGemsShopInfo() {
    ClearScrollView();
    ShowArea(Content.Get(), true);
    ShowArea(MultiShopContent.Get(), false);
    // Gems lots have no renewal, so the timer left from a resource-priced shop is hidden.
    if (shopRefreshTimer) shopRefreshTimer->gameObject()->SetActive(false);
    auto* bridge = GameConfiguration::iapManager();
    for (const auto& lot : Player::_gameConfiguration->GemsLots) {
        if (!lot || !Content) continue;
        auto* tile = engine::Instantiate<ShopLotUI>(gemsTile, Content->transform());
        if (!tile) continue;
        tile->PopulateWithInfo(lot, parentScene.Get());
        // Without the purchase bridge the tile is shown with neither a store price nor a click
        // handler.
        if (!bridge) continue;
        auto* store = Kestrune::Shop::IapManager::controller();
        const auto* product = store ? store->FindProduct(lot->purchaseID) : nullptr;
        // Three cases: no such product in the store, or no store controller at all, gives "Not
        // Found"; a product without data gives "N/A"; otherwise the store's own localized price is
        // shown.
        if (tile->Price) tile->Price->SetText(!product ? "Not Found" : product->hasData ? product->localizedPriceString : "N/A");
        if (!tile->BuyButton) continue;
        engine::Ref<PopupShop> self(this);
        // Only the purchase id is captured, and the bridge and scene are looked up at the click.
        // The 0 and false stand where ShopOfferUI passes an offer's id and its premium flag, since
        // a gems lot is not an offer.
        tile->BuyButton->onClick.AddListener([self, id = lot->purchaseID] {
            if (auto* iap = GameConfiguration::iapManager())
                iap->StartShopping(id, self ? self->parentScene.Get() : nullptr, 0, false);
            engine::Log::Write("Start Shoping = " + id);
        });
    }
    UpdateScales();
}

void PopupShop::PopulateWithOffersInfo() {
    ClearScrollView();
    ShowArea(Content.Get(), true);
    ShowArea(MultiShopContent.Get(), false);
    if (shopRefreshTimer) shopRefreshTimer->gameObject()->SetActive(false);
    for (const auto& lot : Player::_gameConfiguration->SpecialOfferLots) {
        if (!lot || !Content) continue;
        engine::Log::Write("Lot Mark Is = " + lot->Mark + " Linked lots Count = " + std::to_string(lot->LinkedLots.size()));
        auto* tile = engine::Instantiate<ShopOfferUI>(offerTile, Content->transform());
        if (!tile) continue;
        tile->PopulateWithInfo(lot, parentScene.Get());
        // One rule with the offer popup: a premium offer shows its premium price.
        if (lot->PaidWithPremium()) {
            if (tile->Price) tile->Price->gameObject()->SetActive(false);
            if (tile->PriceInGems) {
                // The holder around PriceInGems is what BuildOfferTile switched off, so the parent
                // must be activated; activating the text alone would leave it invisible.
                tile->PriceInGems->transform()->parent()->gameObject()->SetActive(true);
                tile->PriceInGems->SetText(std::to_string(lot->PriceInPremium));
            }
        } else if (tile->Price) {
            auto* store = Kestrune::Shop::IapManager::controller();
            engine::Log::Write(store ? "Store Controller is not NULL" : "Store Controller is NULL");
            const auto* product = store ? store->FindProduct(lot->purchaseID) : nullptr;
            tile->Price->SetText(product && product->hasData ? product->localizedPriceString : "N/A");
        }
        if (!tile->BuyButton) continue;
        engine::Ref<PopupShop> self(this);
        // The button does not buy at once: it opens PopupOfferInfo for the lot. The lot is
        // captured as a shared pointer, so it outlives the tile, which the next ClearScrollView
        // destroys.
        tile->BuyButton->onClick.AddListener([self, lot] {
            if (!self || !self->parentScene) return;
            self->parentScene->OpenPopup<PopupOfferInfo>("PopupOfferInfo", [lot](PopupOfferInfo* popup) {
                if (popup) popup->PopulateWithInfo(lot);
            });
            // Subscribed at the first click and then kept. A second subscription would run
            // AfterBuy twice for one purchase and lower BuyCount by two.
            if (!self->afterBuy_)
                self->afterBuy_ = Kestrune::OfferHooks::OfferIsBought.AddListener([self](int id) {
                    if (self) self->AfterBuy(id);
                });
        });
    }
    UpdateScales();
}

void PopupShop::UpdateShop(const std::string& shopId) {
    if (auto shop = StoredShop(shopId)) PopulateWithShopInfo(shop);
}

// Common end of the timed and the paid renewal: the answer's shop is merged into the player first,
// and the stored result is drawn, so the view and the player's state agree. An answer without a
// shop changes nothing.
void PopupShop::OnRenewal(std::shared_ptr<RefreshShopResponse> answer) {
    if (!answer || !answer->Shop) return;
    if (auto stored = Player::Instance().UpdateShop(answer->Shop.get())) PopulateWithShopInfo(stored);
}

void PopupShop::PopulateWithShopInfo(std::shared_ptr<Kestrune::ShopRuntime> shop) {
    if (!shop) return;
    ClearScrollView();
    ShowArea(Content.Get(), false);
    ShowArea(MultiShopContent.Get(), true);
    engine::Ref<PopupShop> self(this);
    auto& controller = GameController::Instance();
    if (shopRefreshTimer) {
        shopRefreshTimer->gameObject()->SetActive(true);
        shopRefreshTimer->prefix = controller.GetTranslate("#Update shop#") + " ";
        shopRefreshTimer->PopulateWithInfo(shop->RefreshTimer, false);
        // When the countdown ends, the shop is looked up again by id (`timer` holds the shop, not
        // its timer). If its RefreshTimer still has time left, say 40, it was renewed meanwhile
        // and no request goes out; at 0, or with no stored shop or timer, the server is asked.
        shopRefreshTimer->onTimeEnd.AddListener([self, id = shop->Id] {
            auto timer = StoredShop(id);
            if (!self || (timer && timer->RefreshTimer && timer->RefreshTimer->TimeRemain() > 0)) return;
            auto request = std::make_shared<RefreshShopRequest>();
            request->shopID = id;
            IOManager::Instance().SendNewRequest<RefreshShopResponse>(
                "/api/ShowSingleShop", request, [self](std::shared_ptr<RefreshShopResponse> answer) {
                    if (self) self->OnRenewal(answer);
                });
        });
    }
    // Colour, sprite and interactable are set both ways: a refill after a change must not keep
    // the earlier look.
    const bool priced = shop->RefreshCost > 0;
    if (refreshPrice) {
        refreshPrice->gameObject()->SetActive(priced);
        refreshPrice->PopulateWithCustomItemPrice(
            std::make_shared<Kestrune::ResourceRuntime>("Premium money", 0, 0, INT_MAX, false), shop->RefreshCost);
    }
    // With 50 gems and a cost of 80 the price is red and the button is off; with 80 gems it is
    // white and on. A cost of 0 hides the price but leaves the button usable, since 0 >= 0 holds
    // for an empty purse.
    const bool affordable = Player::Instance().gemsAmount() >= shop->RefreshCost;
    if (refreshPrice && refreshPrice->ProgressText)
        refreshPrice->ProgressText->color = affordable ? engine::Color::white() : kRed;
    if (refreshButton) {
        refreshButton->interactable = affordable;
        // The button outlives the refills. Without this, handlers would pile up and one click
        // would also send requests for the shops shown before.
        refreshButton->onClick.RemoveAllListeners();
        refreshButton->onClick.AddListener([self, id = shop->Id] {
            auto request = std::make_shared<RefreshShopRequest>();
            request->shopID = id;
            IOManager::Instance().SendNewRequest<RefreshShopResponse>(
                "/api/RefreshShop", request, [self](std::shared_ptr<RefreshShopResponse> answer) {
                    if (self) self->OnRenewal(answer);
                });
        });
    }
    // Collects the resources the lots are priced in, each once and in order of first appearance.
    // Premium money is left out because ClearScrollView keeps its counter in place. Prices in
    // wood, Premium money, wood and iron give two added counters, wood and iron.
    std::vector<std::string> keys;
    for (const auto& lot : shop->lots) {
        if (!lot || !MultiShopContent) continue;
        if (auto* row = engine::Instantiate<::Orvenna_Main::Scripts::GUI::LotUI>(lotRow, MultiShopContent->transform()))
            row->PopulateWithInfo(lot, shop);
        for (const auto& price : lot->Prices)
            if (price && price->ResourceType != "Premium money" &&
                std::find(keys.begin(), keys.end(), price->ResourceType) == keys.end())
                keys.push_back(price->ResourceType);
    }
    for (const auto& key : keys) {
        if (!indicatorsContent) break;
        AddCounter(counterTemplate, indicatorsContent->transform(), key);
    }
    UpdateScales();
}

// Runs after an offer was bought; lotID is matched against OfferID, and an unknown id is ignored.
// Infinite offers end after the metric. For others the count goes down: from 2 to 1 the view
// stays, from 1 to 0 the server is asked for the current shop.
void PopupShop::AfterBuy(int lotID) {
    auto& offers = Player::_gameConfiguration->SpecialOfferLots;
    auto it = std::find_if(offers.begin(), offers.end(), [&](const auto& o) { return o && o->OfferID == lotID; });
    if (it == offers.end()) return;
    auto offer = *it;
    Kestrune::ShopMetrics::SendFinishPurchase(*offer, true);
    if (offer->IsInfinite) return;
    if (--offer->BuyCount > 0) return;
    engine::Ref<PopupShop> self(this);
    IOManager::Instance().SendNewRequest<ShowShopResponce>(
        "/api/ShowShop", std::make_shared<SimpleData>(), [self](std::shared_ptr<ShowShopResponce> answer) {
            if (!self) return;
            if (IOManager::ReadBooleanText(answer->Success) != true) {
                if (!self->IsClosed()) self->Close();
                return;
            }
            for (const auto& gems : answer->Premiums) Player::_gameConfiguration->AddGemsLot(gems);
            // The answer above only adds its gems lots; UpdateShopData then merges shops and
            // offers, and the offers view is redrawn from the result.
            self->UpdateShopData([self](bool) {
                if (self) self->PopulateWithOffersInfo();
            });
        });
}

// Empties both lists and the counter row, and is the first step of each fill. The gems counter
// survives from one fill to the next and is created here when there is none yet, so no other
// method has to build it.
void PopupShop::ClearScrollView() {
    engine::GameObject* gems = nullptr;
    if (gemsIndicatingBar) {
        gems = gemsIndicatingBar->gameObject();
        // Climbs from the bar to the object directly under indicatorsContent, because
        // DestroyChildren compares direct children. If the bar sits inside an instance named
        // "Premium money", the climb stops at that instance; passing the bar itself would let its
        // holder be destroyed.
        while (gems->transform()->parent() && gems->transform()->parent()->gameObject() != indicatorsContent.Get())
            gems = gems->transform()->parent()->gameObject();
    }
    if (indicatorsContent) DestroyChildren(indicatorsContent.Get(), gems);
    DestroyChildren(Content.Get());
    DestroyChildren(MultiShopContent.Get());
    if (!gemsIndicatingBar && indicatorsContent) {
        gemsIndicatingBar = AddCounter(counterTemplate, indicatorsContent->transform(), "Premium money");
    }
}

void PopupShop::UpdateScales() {
    // The layout groups place the tiles; nothing is measured by hand here.
}

void PopupShop::OnCloseButtonClick() {
    if (!IsClosed()) Close();
}

void PopupShop::OnDestroy() {
    // OfferIsBought lives longer than the popup, so the listener has to be taken off here. The
    // handle is empty if no offer button was ever clicked.
    if (afterBuy_) Kestrune::OfferHooks::OfferIsBought.RemoveListener(afterBuy_);
    afterBuy_ = {};
    Popup::OnDestroy();
}

namespace Kestrune {
namespace {

namespace ui = UiBuild;

// Builds area, viewport and content, one inside the other, and returns the innermost. ShowArea
// relies on this depth: a further level in between would make it switch the wrong object.
engine::GameObject* ScrollList(engine::GameObject* window, const char* name, engine::Vector2 position,
                               engine::Vector2 size) {
    auto* area = ui::Child(window, std::string(name) + "Area", position, size);
    auto* viewport = ui::Child(area, "Viewport", {0, 0}, size);
    auto* content = ui::Child(viewport, name, {0, 0}, size);
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 12;
    return content;
}

engine::GameObject* BuildCounter() {
    auto* root = engine::GameObject::CreateUI("ShopCounter");
    root->rectTransform()->sizeDelta = {300, 80};
    IndicatingBar::Build(root, "Counter", false);
    return root;
}

engine::GameObject* BuildPopupShop() {
    auto* root = engine::GameObject::CreateUI("PopupShop");
    auto* popup = root->AddComponent<PopupShop>();
    auto* window = PopupFrame::Build(popup, root, {1300, 2300});
    auto* counters = ui::Child(window, "Indicators", {-150, 1060}, {900, 90});
    counters->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 20;
    popup->indicatorsContent = counters;
    popup->counterTemplate = engine::Resources::Load("Shop/Counter");
    popup->Tabs = GUI::BuildTabBar(window, "Tabs", {0, 930}, {1250, 130});
    // The tabs own no content; all of them draw into the two lists below, and the click handlers
    // from AddShopTab do the filling.
    popup->Tabs->IsTabsLinkedToOneContent = true;
    popup->shopRefreshTimer = ::Orvenna_Main::TimerUI::Build(ui::Child(window, "RefreshTimerHolder", {-300, 820}, {600, 70}), "RefreshTimer");
    popup->refreshButton = PopupFrame::AddButton(window, "RefreshButton", {380, 820}, "Refresh");
    popup->refreshPrice = IndicatingBar::Build(ui::Child(window, "RefreshPriceHolder", {120, 820}, {200, 70}), "RefreshPrice", false);
    popup->Content = ScrollList(window, "Content", {0, -180}, {1200, 1850});
    // Lies in exactly the same place as Content, which is why the fill methods show only one of
    // the two at a time.
    popup->MultiShopContent = ScrollList(window, "MultiShopContent", {0, -180}, {1200, 1850});
    // These three names are registered by RegisterShopTiles, and "Shop/Counter" by
    // RegisterPopupShop; a changed name must be changed in both places.
    popup->gemsTile = engine::Resources::Load("Shop/GemsLot");
    popup->offerTile = engine::Resources::Load("Shop/OfferLot");
    popup->lotRow = engine::Resources::Load("Shop/ShopLot");
    auto* exit = ui::Child(window, "ExitButton", {580, 1080}, {110, 110});
    ui::AddImage(exit, {0.55f, 0.36f, 0.12f, 1});
    ui::AddText(ui::Child(exit, "Text", {0, 0}, {100, 100}), "X", 56);
    engine::Ref<PopupShop> self(popup);
    exit->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->OnCloseButtonClick();
    });
    return root;
}

}  // namespace

void RegisterPopupShop() {
    engine::Resources::Register("Shop/Counter", BuildCounter);
    engine::Resources::Register("_Popups/PopupShop", BuildPopupShop);
}

}  // namespace Kestrune
