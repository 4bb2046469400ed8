#pragma once
// A gem pack at run time. Holds what the configuration reads; the shop fills in the rest.
#include <string>

#include "records/ShopRecords.h"

namespace Kestrune::Shop {

class RuntimeShopLot {
public:
    explicit RuntimeShopLot(const ShopLotData& data) : purchaseID(data.PurchaseID) {}

    std::string purchaseID;
};

}  // namespace Kestrune::Shop
