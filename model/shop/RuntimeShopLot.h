#pragma once
// A gems lot at run time, bought with store money. Texts are taken in the configuration's
// language when built.
#include <memory>
#include <string>

#include "model/player/ResourceRuntime.h"
#include "records/ShopRecords.h"

namespace Kestrune::Shop {

class RuntimeShopLot {
public:
    explicit RuntimeShopLot(const ShopLotData& data);

    std::string additionalString;
    std::string additionalString1;
    int bonusCount = 0;
    std::shared_ptr<ResourceRuntime> bonusForPurchase;  // one card, or null
    bool buyOnce = false;
    int count = 0;  // never filled
    std::string graphicPart;
    std::string name;
    bool popular = false;
    bool profitably = false;
    std::string purchaseID;
};

// The bonus card of a lot: one card of that type, or null for 0 or a type the table lacks.
std::shared_ptr<ResourceRuntime> BonusCardOf(int cardTypeId);

}  // namespace Kestrune::Shop
