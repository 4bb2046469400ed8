#pragma once
// The shop's analytics events, each with the player's members of every event.
#include <memory>

namespace Kestrune {

class ShopLotRuntime;
class ShopRuntime;
namespace Shop {
class RuntimeOfferLot;
}

namespace ShopMetrics {

// "PurchasedShopLot" with ShopId, LotId, LotName and Success.
void SendShopEvent(const ShopLotRuntime* lot, const ShopRuntime* shop, bool success);
// "PurchaseOffer_Start" with purchaseId, offerID and Name.
void SendStartPurchase(const Shop::RuntimeOfferLot& lot);
// "PurchaseOffer_Finish": the same and isSuccess as "True" or "False".
void SendFinishPurchase(const Shop::RuntimeOfferLot& lot, bool isSuccess);

}  // namespace ShopMetrics
}  // namespace Kestrune
