/*
 * Holds the tiles of the shop and the rewarded-video widget, with the builders of their templates.
 * The gems and offer tiles are only filled here, and PopupShop adds their click handlers; the
 * resource-priced row and the video widget send "/api/BuyLot" themselves. After a successful
 * answer these two update the player's stored shop, refill themselves from it and then report the
 * purchase to ShopMetrics. A refill may change a lot from paid to free or from open to closed, so
 * these fill methods set most looks both ways and remove old click handlers first.
 */
#include "shop/ShopTiles.h"

#include <climits>

#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/net/IOManager.h"
#include "cards/PopupFullCardInfo.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Resources.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "shop/IapManager.h"
#include "shop/ShopMetrics.h"
#include "widgets/WidgetArt.h"

using Kestrune::GameController;
using Kestrune::IOManager;
using Kestrune::Player;

namespace {


void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void ShowBuiltInPicture(engine::Image* image, const std::string& path) {
    if (image) Kestrune::WidgetArt::ShowSprite(image, path);
}

}  // namespace

namespace Kestrune {

// The first price that is not null, or null when there is none. The pointer belongs to the lot: it
// is valid only while the lot lives and its Prices stay unchanged, so it must not be kept in a
// callback.
const Price* ChosenPrice(const ShopLotRuntime& lot) {
    for (const auto& p : lot.Prices)
        if (p) return p.get();
    return nullptr;
}

// Does not look at Success; the callers test it before merging. Gems lots and offers go to the
// configuration, shops to the player.
void MergeShowShop(const ShowShopResponce& answer) {
    GameConfiguration& config = *Player::_gameConfiguration;
    for (const auto& gems : answer.Premiums) config.AddGemsLot(gems);
    for (const auto& shop : answer.Shops) Player::Instance().UpdateShop(&shop);
    config.UpdateShopOffers(answer.SpecialOffers);
}

}  // namespace Kestrune

// --- Gems tile --------------------------------------------------------------------------------

void ShopLotUI::PopulateWithInfo(std::shared_ptr<Kestrune::Shop::RuntimeShopLot> lot, BaseScene*) {
    Lot = lot;
    if (!lot) return;
    const auto& bonus = lot->bonusForPurchase;
    // Without a bonus card, or with one whose type is unknown, the rarity counts as 0 and both
    // effects go off. Otherwise rarity 6 lights only the effect at index 0 and rarity 5 only the
    // one at index 1.
    const int rarity = bonus && bonus->cardType ? bonus->cardType->Rarity : 0;
    for (size_t i = 0; i < EffectsList.size(); ++i)
        if (EffectsList[i]) EffectsList[i]->SetActive((rarity == 6 && i == 0) || (rarity == 5 && i == 1));
    if (rarity == 6 && Border) Border->material = Aura;
    if (Name) Name->SetText(lot->name);
    if (GemsAmount) GemsAmount->SetText(lot->additionalString1);
    if (Discount) Discount->SetText(lot->additionalString);
    ShowBuiltInPicture(LotImage.Get(), "GUI/ShopIcons/" + lot->graphicPart);
    if (BonusCard) {
        BonusCard->gameObject()->SetActive(bonus != nullptr);
        if (bonus) {
            Kestrune::WidgetArt::ShowIcon(BonusCard.Get(), bonus->graphicPartName);
            ShowBonusCardOnClick(bonus);
        }
    }
    // One string decides both: empty hides the ribbon, anything else shows it with that text.
    if (Ribbon) Ribbon->SetActive(!lot->additionalString.empty());
    if (RibbonText) RibbonText->SetText(lot->additionalString.empty() ? "Bonus" : lot->additionalString);
}

// Needs BonusCard to be set; PopulateWithInfo calls it only then. The picture gets a Button on
// first use and the same one is reused later, with its old handler removed, so a click opens only
// the current card.
void ShopLotUI::ShowBonusCardOnClick(const std::shared_ptr<Kestrune::ResourceRuntime>& bonus) {
    engine::GameObject* object = BonusCard->gameObject();
    auto* button = object->GetComponent<engine::Button>();
    if (!button) button = object->AddComponent<engine::Button>();
    button->onClick.RemoveAllListeners();
    engine::Ref<ShopLotUI> self(this);
    button->onClick.AddListener([self, bonus] {
        if (!self) return;
        // The owning popup is searched for at the click, going up from the tile, because the tile
        // itself keeps no scene.
        Popup* popup = self->gameObject()->GetComponentInParent<Popup>();
        if (!popup) return;
        // A card is built from the plain bonus resource. If that yields no card type, the card
        // popup would have nothing to describe, so the click ends with a log line.
        auto card = std::make_shared<Kestrune::CardRuntime>(*bonus);
        if (!card->CardType()) {
            engine::Log::Write("ShopLotUI: the bonus card's type is not in the static data; no card info opened");
            return;
        }
        BaseScene* scene = popup->parentScene ? popup->parentScene.Get() : GameController::Instance().scene();
        if (!scene) return;
        scene->OpenPopup<PopupFullCardInfo>("PopUpCardInfo", [card](PopupFullCardInfo* info) {
            if (info) info->PopulateWithCardInfo(card);
        });
    });
}

// --- Offer tile -------------------------------------------------------------------------------

void ShopOfferUI::PopulateWithInfo(std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> lot, BaseScene*) {
    Lot = lot;
    if (!lot) return;
    if (Name) Name->SetText(lot->name);
    if (LotImage && GameController::Instance().graphics()) {
        auto art = GameController::Instance().graphics()->GetOfferImageUI(lot->graphicPart);
        // Picture and material are changed together, and only when art was found; otherwise the
        // tile keeps the look it was built with.
        if (art.picture) LotImage->sprite = art.picture, LotImage->material = art.material;
    }
    if (TimerUI) TimerUI->PopulateWithInfo(lot->Timer, false);
}

// Starts the purchase with the offer's id and its premium flag. The start event goes out even when
// there is no bridge to start it.
void ShopOfferUI::OnPurchaseButtonPressed() {
    if (!Lot) return;
    if (auto* bridge = Kestrune::GameConfiguration::iapManager())
        bridge->StartShopping(Lot->purchaseID, nullptr, Lot->OfferID, Lot->PaidWithPremium());
    Kestrune::ShopMetrics::SendStartPurchase(*Lot);
}

// --- Resource-priced row ----------------------------------------------------------------------

namespace Orvenna_Main::Scripts::GUI {

// The row keeps the shop's id, not the shop, so each call gives what the player holds now. It
// returns null when that shop is not held.
std::shared_ptr<Kestrune::ShopRuntime> LotUI::shop() const {
    const auto* held = Player::Instance().AvailableShops.Find(shopId);
    return held ? *held : nullptr;
}

// Runs when PopupShop creates the row and again after each successful purchase, so visibility,
// sprite and handler are set for every outcome. A null lot leaves the row's look as it was.
void LotUI::PopulateWithInfo(std::shared_ptr<Kestrune::ShopLotRuntime> lotToShow,
                             std::shared_ptr<Kestrune::ShopRuntime> shopOfLot) {
    lot = std::move(lotToShow);
    if (!lot) return;
    // A refill without a shop keeps the earlier id, so shop() goes on working.
    if (shopOfLot) shopId = shopOfLot->Id;
    if (description) description->SetText(lot->Description);
    if (icon) Kestrune::WidgetArt::ShowIcon(icon.Get(), lot->GraphicPartName);

    // One price decides what is shown and paid; a lot without any shows neither.
    const Price* price = Kestrune::ChosenPrice(*lot);
    if (!price) engine::Log::Write("PRICE IS NULL");
    const bool forAds = lot->HasTag("forAds");
    if (currentPrice) {
        SetShown(currentPrice.Get(), price != nullptr);
        if (price) {
            currentPrice->PopulateWithCustomItemPrice(
                std::make_shared<Kestrune::ResourceRuntime>(price->ResourceType, 0, 0, INT_MAX, false), price->Current);
            // The video icon and the word "Free" come after the general fill of the price, so that
            // they have the last word over its icon and number.
            if (forAds && currentPrice->Icon) Kestrune::WidgetArt::ShowIcon(currentPrice->Icon.Get(), "videoIcon");
            if (price->Current <= 0 && currentPrice->ProgressText)
                currentPrice->ProgressText->SetText(GameController::Instance().GetTranslate("Free"));
        }
    }
    // A lot paid by watching a video moves to the top of its list.
    if (forAds) transform()->SetAsFirstSibling();
    const bool free = price && price->Current <= 0;
    if (buttonImage) {
        // Remembers the normal sprite before the green one can replace it. A row that was free and
        // now costs 5 thus gets its normal button back.
        if (!buttonSprite && !free) buttonSprite = buttonImage->sprite;
        buttonImage->sprite = free ? greenButtonSprite : buttonSprite;
    }
    if (oldPrice) {
        // The old price appears only as a real comparison: Old 100 with Current 80 shows it, while
        // Old 80 with Current 80, or Old 0, hides it.
        const bool showOld = price && price->Old > 0 && price->Old != price->Current;
        SetShown(oldPrice.Get(), showOld);
        if (showOld)
            oldPrice->PopulateWithCustomItemPrice(
                std::make_shared<Kestrune::ResourceRuntime>(price->ResourceType, 0, 0, INT_MAX, false), price->Old);
    }

    // With MaxCount 5 and CurrentCount 2 the text says 3 left, shown only for limited lots. At
    // CurrentCount 5 nothing is left, so this text hides and expiredText shows. The two never show
    // together, which matters because BuildLotRow puts them in the same place. A MaxCount of 0
    // never counts as sold out.
    const int left = lot->MaxCount - lot->CurrentCount;
    if (leftText) {
        leftText->SetText(std::to_string(left) + " " + GameController::Instance().GetTranslate("count_left"));
        SetShown(leftText.Get(), lot->limited && left > 0);
    }
    if (expiredText) SetShown(expiredText.Get(), lot->MaxCount > 0 && lot->CurrentCount >= lot->MaxCount);
    if (!buyButton) return;
    SetShown(buyButton.Get(), lot->IsOpen() && price != nullptr);
    // Must precede the new handler: the row is refilled after a purchase, and a leftover handler
    // would send the buy request twice for one click.
    buyButton->onClick.RemoveAllListeners();
    if (!price) return;
    engine::Ref<LotUI> self(this);
    if (forAds) {
        // The request goes out only if the video was watched to the point where `watched` is true,
        // and the row is tested again because it may disappear during the video.
        buyButton->onClick.AddListener([self] {
            GameController::Instance().ShowRewardedVideo([self](bool watched) {
                if (watched && self) self->SendBuyRequest();
            });
        });
    } else {
        buyButton->onClick.AddListener([self] {
            if (self) self->SendBuyRequest();
        });
    }
}

// Sends only the lot's id. On success the player's shop is updated even if the row is gone by
// then; a refused purchase leaves the row as it is, but is still reported.
void LotUI::SendBuyRequest() {
    if (!lot) return;
    auto request = std::make_shared<BuyLotRequest>();
    request->lotID = lot->Id;
    engine::Ref<LotUI> self(this);
    IOManager::Instance().SendNewRequest<BuyLotResponse>(
        "/api/BuyLot", request, [self, bought = lot](std::shared_ptr<BuyLotResponse> answer) {
            const bool success = IOManager::ReadBooleanText(answer->Success) == true;
            // The lot is captured when the request is sent, so the event can name it without the
            // row. An answer that brings a new lot replaces it, and otherwise the row is refilled
            // with the one bought.
            std::shared_ptr<Kestrune::ShopLotRuntime> lotNow = bought;
            if (success) {
                if (answer->Lot) lotNow = std::make_shared<Kestrune::ShopLotRuntime>(*answer->Lot);
                Player::Instance().UpdateShop(answer->Shop.get());
            }
            // Read after UpdateShop, so the refill and the event see the shop as it is after the
            // purchase.
            std::shared_ptr<Kestrune::ShopRuntime> stored = self ? self->shop() : nullptr;
            if (success && self) self->PopulateWithInfo(lotNow, stored);
            Kestrune::ShopMetrics::SendShopEvent(lotNow.get(), stored.get(), success);
        });
}

}  // namespace Orvenna_Main::Scripts::GUI

// --- Rewarded-video widget --------------------------------------------------------------------

void RewardedAdIcon::Start() {
    engine::Ref<RewardedAdIcon> self(this);
    IOManager::Instance().SendHiddenRequest<ShowShopResponce>(
        "/api/ShowShop", std::make_shared<SimpleData>(), [self](std::shared_ptr<ShowShopResponce> answer) {
            // The merge comes before the test of the widget, since the player's state should
            // profit from the answer even if the widget is gone.
            if (IOManager::ReadBooleanText(answer->Success) == true) Kestrune::MergeShowShop(*answer);
            if (!self) return;
            const auto* held = Player::Instance().AvailableShops.Find("adShop");
            if (held && *held) {
                self->shop = *held;
                self->PopulateWithInfo();
            }
        });
}

// Picks the first open lot of the shop, so after a purchase the next open one takes its place.
// With a lot the button works and the text shows; without one the timer to the shop's renewal
// shows and the button is off.
void RewardedAdIcon::PopulateWithInfo() {
    lot = nullptr;
    if (shop)
        for (const auto& l : shop->lots)
            if (l && l->IsOpen()) {
                lot = l;
                break;
            }
    if (button) button->onClick.RemoveAllListeners();
    if (lot) {
        if (button) button->interactable = true;
        SetShown(TimerUi.Get(), false);
        if (text) {
            text->gameObject()->SetActive(true);
            text->SetText(lot->Description);
        }
        engine::Ref<RewardedAdIcon> self(this);
        if (button)
            button->onClick.AddListener([self] {
                GameController::Instance().ShowRewardedVideo([self](bool watched) {
                    if (watched && self) self->SendBuyRequest();
                });
            });
        return;
    }
    SetShown(text.Get(), false);
    if (TimerUi && shop) {
        TimerUi->gameObject()->SetActive(true);
        TimerUi->PopulateWithInfo(shop->RefreshTimer, false);
    }
    if (button) button->interactable = false;
}

void RewardedAdIcon::SendBuyRequest() {
    if (!lot) return;
    auto request = std::make_shared<BuyLotRequest>();
    request->lotID = lot->Id;
    engine::Ref<RewardedAdIcon> self(this);
    IOManager::Instance().SendNewRequest<BuyLotResponse>(
        "/api/BuyLot", request, [self, bought = lot](std::shared_ptr<BuyLotResponse> answer) {
            const bool success = IOManager::ReadBooleanText(answer->Success) == true;
            if (!self) return;
            if (success) {
                if (answer->Lot) self->lot = std::make_shared<Kestrune::ShopLotRuntime>(*answer->Lot);
                // An answer without a shop keeps the stored one.
                if (auto stored = Player::Instance().UpdateShop(answer->Shop.get())) self->shop = stored;
                self->PopulateWithInfo();
            }
            // Uses the captured lot, because PopulateWithInfo may already have moved self->lot on
            // to the next open one.
            Kestrune::ShopMetrics::SendShopEvent(bought.get(), self->shop.get(), success);
        });
}

// --- Templates --------------------------------------------------------------------------------

namespace Kestrune {
namespace {

namespace ui = UiBuild;

engine::GameObject* BuildGemsTile() {
    auto* root = engine::GameObject::CreateUI("GemsLot");
    root->rectTransform()->sizeDelta = {1150, 240};
    auto* tile = root->AddComponent<ShopLotUI>();
    tile->Border = ui::AddImage(root, ui::kWindow);
    tile->LotImage = ui::AddImage(ui::Child(root, "LotImage", {-460, 0}, {180, 180}), engine::Color::white(), false);
    tile->Name = ui::AddText(ui::Child(root, "Name", {-80, 60}, {560, 70}), "", 42);
    tile->GemsAmount = ui::AddText(ui::Child(root, "GemsAmount", {-80, -20}, {560, 60}), "", 36);
    tile->Discount = ui::AddText(ui::Child(root, "Discount", {-80, -80}, {560, 50}), "", 30);
    tile->Ribbon = ui::Child(root, "Ribbon", {-460, 100}, {200, 50});
    tile->RibbonText = ui::AddText(tile->Ribbon.Get(), "Bonus", 28);
    tile->BonusCard = ui::AddImage(ui::Child(root, "BonusCard", {150, 0}, {110, 110}), engine::Color::white(), true);
    // The order is part of the contract with ShopLotUI::PopulateWithInfo, which finds the effects
    // by index: rarity 6 first, rarity 5 second.
    for (const char* name : {"Effect6", "Effect5"}) {
        auto* effect = ui::Child(root, name, {150, 0}, {130, 130});
        effect->SetActive(false);
        tile->EffectsList.push_back(effect);
    }
    engine::Text* price = nullptr;
    // AddButton hands out its label through the last argument, and that label becomes the tile's
    // Price.
    tile->BuyButton = PopupFrame::AddButton(root, "BuyButton", {440, 0}, "", &price);
    tile->Price = price;
    return root;
}

engine::GameObject* BuildOfferTile() {
    auto* root = engine::GameObject::CreateUI("OfferLot");
    root->rectTransform()->sizeDelta = {1150, 240};
    ui::AddImage(root, ui::kWindow);
    auto* tile = root->AddComponent<ShopOfferUI>();
    tile->LotImage = ui::AddImage(ui::Child(root, "LotImage", {-460, 0}, {180, 180}), engine::Color::white(), false);
    tile->Name = ui::AddText(ui::Child(root, "Name", {-80, 50}, {560, 70}), "", 42);
    tile->TimerUI = ::Orvenna_Main::TimerUI::Build(ui::Child(root, "TimerHolder", {-80, -40}, {560, 60}), "TimerUI");
    tile->BuyButton = PopupFrame::AddButton(root, "BuyButton", {440, 0}, "");
    tile->Price = ui::AddText(ui::Child(tile->BuyButton->gameObject(), "Price", {0, 30}, {300, 50}), "", 34);
    // The extra holder lets PopupShop switch the premium price on as a whole; it starts hidden, so
    // a tile shows the store price unless told otherwise.
    auto* gems = ui::Child(tile->BuyButton->gameObject(), "PriceInGemsHolder", {0, -30}, {300, 50});
    tile->PriceInGems = ui::AddText(ui::Child(gems, "PriceInGems", {0, 0}, {300, 50}), "", 34);
    gems->SetActive(false);
    return root;
}

engine::GameObject* BuildLotRow() {
    auto* root = engine::GameObject::CreateUI("ShopLot");
    root->rectTransform()->sizeDelta = {1150, 220};
    ui::AddImage(root, ui::kWindow);
    auto* row = root->AddComponent<::Orvenna_Main::Scripts::GUI::LotUI>();
    row->icon = ui::AddImage(ui::Child(root, "Icon", {-470, 0}, {160, 160}), engine::Color::white(), false);
    row->description = ui::AddText(ui::Child(root, "Description", {-120, 40}, {520, 80}), "", 38);
    row->leftText = ui::AddText(ui::Child(root, "LeftText", {-120, -50}, {520, 50}), "", 30);
    row->expiredText = ui::AddText(ui::Child(root, "ExpiredText", {-120, -50}, {520, 50}), "Sold out", 30);
    row->oldPrice = IndicatingBar::Build(ui::Child(root, "OldPriceHolder", {250, 60}, {220, 60}), "OldPrice", false);
    row->buyButton = PopupFrame::AddButton(root, "BuyButton", {440, -10}, "");
    row->buttonImage = row->buyButton->GetComponent<engine::Image>();
    row->currentPrice = IndicatingBar::Build(row->buyButton->gameObject(), "CurrentPrice", false);
    // Both looks are stored on the row, so a refill can change between paid and free without
    // loading anything.
    row->buttonSprite = std::make_shared<const engine::Sprite>(engine::Sprite{"button", "GUI/Buttons/orange", {300, 120}});
    row->greenButtonSprite = std::make_shared<const engine::Sprite>(engine::Sprite{"green", "GUI/Buttons/green", {300, 120}});
    row->buttonImage->sprite = row->buttonSprite;
    return root;
}

engine::GameObject* BuildRewardedAdIcon() {
    auto* root = engine::GameObject::CreateUI("RewardedAdIcon");
    root->rectTransform()->sizeDelta = {260, 260};
    auto* widget = root->AddComponent<RewardedAdIcon>();
    widget->icon = ui::AddImage(root, ui::kButton);
    // The button sits on the root, so the whole widget can be clicked, not just a part of it.
    widget->button = root->AddComponent<engine::Button>();
    widget->text = ui::AddText(ui::Child(root, "Text", {0, -90}, {260, 60}), "", 30);
    widget->TimerUi = ::Orvenna_Main::TimerUI::Build(ui::Child(root, "TimerHolder", {0, 90}, {260, 60}), "TimerUI");
    return root;
}

}  // namespace

// Only names are tied to builder functions here. PopupShop loads the first three by exactly these
// names.
void RegisterShopTiles() {
    engine::Resources::Register("Shop/GemsLot", BuildGemsTile);
    engine::Resources::Register("Shop/OfferLot", BuildOfferTile);
    engine::Resources::Register("Shop/ShopLot", BuildLotRow);
    engine::Resources::Register("Shop/RewardedAdIcon", BuildRewardedAdIcon);
}

}  // namespace Kestrune
