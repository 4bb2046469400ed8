/*
 * Connects the shop to the rest of the game at start. It installs the factory for the purchase
 * bridge, registers the templates of tiles and popups, and puts handlers into the hooks through
 * which other parts ask for offers or fill a shop popup. Callers of the hooks thus need no
 * knowledge of the concrete popup classes.
 */
#include "shop/ShopSubsystem.h"

#include <memory>

#include "campaign/CityTargets.h"
#include "core/controller/BaseScene.h"
#include "core/hooks/OfferHooks.h"
#include "model/config/GameConfiguration.h"
#include "shop/IapManager.h"
#include "shop/PopupOfferInfo.h"
#include "shop/achievements/PopupAchievements.h"
#include "shop/PopupOpenBox.h"
#include "shop/PopupShop.h"
#include "shop/ShopTiles.h"
#include "shop/Tuner.h"

namespace Kestrune {

void RegisterShop() {
    // One bridge for the run: a reload hands the held one its products, so OfferIsBought keeps
    // its listeners and pending purchases keep their offers.
    GameConfiguration::MakeIapManager.Install([](const std::vector<std::string>& productIds) {
        // The first call finds nothing held and builds a bridge; a later one updates the held
        // bridge and returns the same pointer.
        if (auto held = GameConfiguration::_iapManager) {
            held->UpdateProducts(productIds);
            return held;
        }
        return std::make_shared<Shop::IapManager>(productIds);
    });
    RegisterPopupOpenBox();
    RegisterShopTiles();
    RegisterPopupOfferInfo();
    RegisterPopupShop();
    OfferHooks::AskOffer.Install([](const std::string& tag, OfferHooks::LotForPlayer lotForPlayer) {
        Tuner::Instance().AskOffer(tag, std::move(lotForPlayer));
    });
    OfferHooks::ShowOffer.Install([](BaseScene& scene, std::shared_ptr<Shop::RuntimeOfferLot> lot) {
        // The lot is captured by value as a shared pointer, so it is still alive whenever the
        // popup's callback runs.
        scene.OpenPopup<PopupOfferInfo>("PopupOfferInfo", [lot](PopupOfferInfo* popup) {
            if (popup) popup->PopulateWithInfo(lot);
        });
    });
    OfferHooks::ShowLoginOffer.Install([](BaseScene& scene, std::shared_ptr<LoginOfferRuntime> offer) {
        scene.OpenPopup<PopupOfferInfo>("PopupOfferInfo", [offer](PopupOfferInfo* popup) {
            if (popup) popup->PopulateWithLoginOffer(offer);
        });
    });
    // The hook hands over a plain Popup; if it is not a PopupOfferInfo, the cast gives null and
    // nothing happens.
    PopupAchievements::PopulateOfferInfo.Install([](Popup* popup, std::shared_ptr<Shop::RuntimeOfferLot> lot) {
        if (auto* offer = dynamic_cast<PopupOfferInfo*>(popup)) offer->PopulateWithInfo(std::move(lot));
    });
    // Both city hooks expect an already opened popup and only fill it; a popup of another class is
    // left alone.
    CityHooks::PopulateWithPublicShops.Install([](Popup* popup) {
        if (auto* shop = dynamic_cast<PopupShop*>(popup)) shop->PopulateWithPublicShops();
    });
    CityHooks::PopulateWithShopByList.Install(
        [](Popup* popup, std::vector<std::string> shopIds, std::string preselected) {
            if (auto* shop = dynamic_cast<PopupShop*>(popup))
                shop->PopulateWithShopByList(std::move(shopIds), std::move(preselected));
        });
}

}  // namespace Kestrune
