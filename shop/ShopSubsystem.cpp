#include "shop/ShopSubsystem.h"

#include <memory>

#include "model/config/GameConfiguration.h"
#include "shop/IapManager.h"
#include "shop/PopupOpenBox.h"

namespace Kestrune {

void RegisterShop() {
    GameConfiguration::MakeIapManager.Install(
        [](const std::vector<std::string>& productIds) { return std::make_shared<Shop::IapManager>(productIds); });
    RegisterPopupOpenBox();
}

}  // namespace Kestrune
