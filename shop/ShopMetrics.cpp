#include "shop/ShopMetrics.h"

#include "core/controller/Metric.h"
#include "engine/services/Services.h"
#include "model/shop/RuntimeOfferLot.h"
#include "model/shop/ShopRuntime.h"

namespace Kestrune::ShopMetrics {
namespace {

engine::services::Attributes OfferAttributes(const Shop::RuntimeOfferLot& lot) {
    auto attributes = Metric::PlayerAttributes();
    attributes.Set("purchaseId", {lot.purchaseID});
    attributes.Set("offerID", {std::int64_t{lot.OfferID}});
    attributes.Set("Name", {lot.name});
    return attributes;
}

}  // namespace

void SendShopEvent(const ShopLotRuntime* lot, const ShopRuntime* shop, bool success) {
    auto attributes = Metric::PlayerAttributes();
    attributes.Set("ShopId", {shop ? shop->Id : std::string()});
    attributes.Set("LotId", {std::int64_t{lot ? lot->Id : 0}});
    attributes.Set("LotName", {lot ? lot->Description : std::string()});
    attributes.Set("Success", {success});
    engine::services::Services::Current().Analytics().ReportEvent("PurchasedShopLot", attributes);
}

void SendStartPurchase(const Shop::RuntimeOfferLot& lot) {
    engine::services::Services::Current().Analytics().ReportEvent("PurchaseOffer_Start", OfferAttributes(lot));
}

void SendFinishPurchase(const Shop::RuntimeOfferLot& lot, bool isSuccess) {
    auto attributes = OfferAttributes(lot);
    attributes.Set("isSuccess", {std::string(isSuccess ? "True" : "False")});
    engine::services::Services::Current().Analytics().ReportEvent("PurchaseOffer_Finish", attributes);
}

}  // namespace Kestrune::ShopMetrics
