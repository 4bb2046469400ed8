#pragma once
// A special, promo or login offer at run time. Holds what the configuration and analytics read;
// the shop fills in the rest.
#include <string>

#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "records/ShopRecords.h"

namespace Kestrune::Shop {

class RuntimeOfferLot {
public:
    explicit RuntimeOfferLot(const ShopLotData& data)
        : name(Player::_gameConfiguration->Localised(data.Name)), OfferID(data.OfferID), purchaseID(data.PurchaseID) {}

    std::string name;  // in the language of the moment it was built
    int OfferID = 0;
    std::string purchaseID;  // may be empty
    int BuyCount = 0;        // purchases left (set by the shop's reading of the offer)
    bool IsInfinite = false;
};

}  // namespace Kestrune::Shop
