/*
 * Passes the shop's events on to the game controller's Metric, which is looked up for each event;
 * while there is none, the event is dropped silently.
 */
#include "shop/ShopMetrics.h"

#include "core/controller/GameController.h"
#include "core/controller/Metric.h"
#include "model/shop/RuntimeOfferLot.h"
#include "model/shop/ShopRuntime.h"

namespace Kestrune::ShopMetrics {
namespace {

Metric* Sender() { return GameController::Instance().metric.Get(); }

}  // namespace

// Both pointers may be null: a missing lot is sent as id 0 with an empty name, a missing shop as
// an empty id. LotUI passes a null shop when its row is gone.
void SendShopEvent(const ShopLotRuntime* lot, const ShopRuntime* shop, bool success) {
    if (auto* metric = Sender())
        metric->SendShopEvent(lot ? lot->Id : 0, lot ? lot->Description : std::string(),
                              shop ? shop->Id : std::string(), success);
}

void SendStartPurchase(const Shop::RuntimeOfferLot& lot) {
    if (auto* metric = Sender()) metric->SendStartPurchase(lot);
}

void SendFinishPurchase(const Shop::RuntimeOfferLot& lot, bool isSuccess) {
    if (auto* metric = Sender()) metric->SendFinishPurchase(lot, isSuccess);
}

}  // namespace Kestrune::ShopMetrics
