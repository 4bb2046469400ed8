#pragma once
// The shop (template "PopupShop"): tabs for the gems lots, the special offers and each
// resource-priced shop, with the shop's renewal timer and paid early renewal. Every tab switch
// rebuilds that tab from the player's state. Main loop only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/popups/Popup.h"
#include "engine/event/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "model/shop/ShopRuntime.h"
#include "records/ShopAnswers.h"
#include "widgets/IndicatingBar.h"
#include "widgets/TabController.h"
#include "widgets/TimerUI.h"

class PopupShop : public Popup {
public:
    engine::Ref<engine::GameObject> Content;           // gems and offer tiles
    engine::Ref<engine::GameObject> MultiShopContent;  // resource-lot rows
    engine::Template gemsTile;
    engine::Template offerTile;
    engine::Template lotRow;
    engine::Ref<Kestrune::GUI::TabController> Tabs;
    engine::Ref<Orvenna_Main::TimerUI> shopRefreshTimer;
    engine::Ref<IndicatingBar> refreshPrice;
    engine::Ref<engine::Button> refreshButton;
    engine::Ref<engine::GameObject> indicatorsContent;
    engine::Template counterTemplate;
    engine::Ref<IndicatingBar> gemsIndicatingBar;

    void PopulateWithPublicShops();
    void PopulateWithShopByList(std::vector<std::string> shopsIds, std::string currentShop);
    void PopulateWithShopByName(const std::string& shopId);

    void UpdateShopData(std::function<void(bool)> isUpdated);
    engine::GameObject* AddShopTab(const std::string& shopId);
    void PopulateWithGemsShopInfo();
    void PopulateWithOffersInfo();
    void PopulateWithShopInfo(std::shared_ptr<Kestrune::ShopRuntime> shop);
    void UpdateShop(const std::string& shopId);
    void AfterBuy(int lotID);
    void ClearScrollView();
    void UpdateScales();
    void OnCloseButtonClick();

    void OnDestroy() override;

private:
    static void ShowArea(engine::GameObject* content, bool on);
    void OnRenewal(std::shared_ptr<RefreshShopResponse> answer);
    engine::ListenerHandle afterBuy_{};
};

namespace Kestrune {
void RegisterPopupShop();
}  // namespace Kestrune
