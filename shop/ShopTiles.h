#pragma once
// The shop's tiles: a gems lot (ShopLotUI), an offer (ShopOfferUI), a resource-priced lot row
// (LotUI), and the rewarded-video widget (RewardedAdIcon) that sells the lots of "adShop".
// Main loop only.
#include <memory>
#include <string>
#include <vector>

#include "core/controller/BaseScene.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/shop/RuntimeOfferLot.h"
#include "model/shop/RuntimeShopLot.h"
#include "model/shop/ShopRuntime.h"
#include "records/ShopAnswers.h"
#include "widgets/IndicatingBar.h"
#include "widgets/TimerUI.h"

class ShopLotUI : public engine::Behaviour {
public:
    engine::MaterialPtr Aura;
    engine::Ref<engine::Image> BonusCard;
    engine::Ref<engine::Image> Border;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Text> Discount;
    std::vector<engine::Ref<engine::GameObject>> EffectsList;
    engine::Ref<engine::Text> GemsAmount;
    std::shared_ptr<Kestrune::Shop::RuntimeShopLot> Lot;
    engine::Ref<engine::Image> LotImage;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Price;
    engine::Ref<engine::GameObject> Ribbon;
    engine::Ref<engine::Text> RibbonText;

    void PopulateWithInfo(std::shared_ptr<Kestrune::Shop::RuntimeShopLot> lot, BaseScene* scene);
    void OnPurchaseButtonPressed() {}

private:
    // The bonus card's picture, in a popup, opens the card's info popup.
    void ShowBonusCardOnClick(const std::shared_ptr<Kestrune::ResourceRuntime>& bonus);
};

class ShopOfferUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> BonusCard;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Text> Discount;
    engine::Ref<engine::Text> GemsAmount;
    std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> Lot;
    engine::Ref<engine::Image> LotImage;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Price;
    engine::Ref<engine::Text> PriceInGems;  // inside a holder shown or hidden as a whole
    engine::Ref<engine::GameObject> Ribbon;
    engine::Ref<engine::Text> RibbonText;
    engine::Ref<Orvenna_Main::TimerUI> TimerUI;

    void PopulateWithInfo(std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> lot, BaseScene* scene);
    // Buys the tile's offer through the purchase bridge.
    void OnPurchaseButtonPressed();
};

namespace Orvenna_Main::Scripts::GUI {

class LotUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<IndicatingBar> currentPrice;
    engine::Ref<IndicatingBar> oldPrice;
    engine::Ref<engine::Text> leftText;     // optional
    engine::Ref<engine::Text> expiredText;  // optional
    engine::Ref<engine::Image> buttonImage;
    engine::SpritePtr greenButtonSprite;
    engine::SpritePtr buttonSprite;  // the look of a priced lot
    std::shared_ptr<Kestrune::ShopLotRuntime> lot;
    std::string shopId;

    // The stored shop of shopId, or null.
    std::shared_ptr<Kestrune::ShopRuntime> shop() const;
    void PopulateWithInfo(std::shared_ptr<Kestrune::ShopLotRuntime> lot, std::shared_ptr<Kestrune::ShopRuntime> shop);
    void SendBuyRequest();
};

}  // namespace Orvenna_Main::Scripts::GUI

class RewardedAdIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> text;
    engine::Ref<Orvenna_Main::TimerUI> TimerUi;
    engine::Ref<engine::Button> button;
    std::shared_ptr<Kestrune::ShopRuntime> shop;
    std::shared_ptr<Kestrune::ShopLotRuntime> lot;

    void Start() override;
    void PopulateWithInfo();
    void SendBuyRequest();
};

namespace Kestrune {

// The first non-null price of a lot, or null: the one price a row shows and charges.
const Price* ChosenPrice(const ShopLotRuntime& lot);
// Merges a successful show-shop answer: gems lots, shops and special offers.
void MergeShowShop(const ShowShopResponce& answer);

void RegisterShopTiles();

}  // namespace Kestrune
