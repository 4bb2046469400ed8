/*
 * Defines the offer hooks with defaults that only log, and the event that announces a bought
 * offer.
 */
#include "core/hooks/OfferHooks.h"

#include "engine/log/Log.h"
#include "model/shop/LoginOfferRuntime.h"
#include "model/shop/RuntimeOfferLot.h"

namespace Kestrune {

// The callback is dropped without being called, so a caller must not hold up other work until an
// offer arrives.
engine::Hook<void(const std::string&, OfferHooks::LotForPlayer)> OfferHooks::AskOffer{
    [](const std::string& tag, LotForPlayer) {
        engine::Log::Write("Tuner: offer tuning is not built yet; no offer chosen for '" + tag + "'");
    }};

engine::Hook<void(BaseScene&, std::shared_ptr<Shop::RuntimeOfferLot>)> OfferHooks::ShowOffer{
    [](BaseScene&, std::shared_ptr<Shop::RuntimeOfferLot> lot) {
        // A null lot is logged as offer 0.
        engine::Log::Write("PopupOfferInfo: offers are not built yet; would show offer " +
                           std::to_string(lot ? lot->OfferID : 0));
    }};

// An event rather than a hook: it has no default action, and raising it without listeners does
// nothing.
engine::Event<int> OfferHooks::OfferIsBought;

engine::Hook<void(BaseScene&, std::shared_ptr<LoginOfferRuntime>)> OfferHooks::ShowLoginOffer{
    [](BaseScene&, std::shared_ptr<LoginOfferRuntime> offer) {
        engine::Log::Write("PopupOfferInfo: offers are not built yet; would show login offer " +
                           std::to_string(offer ? offer->Id : 0));
    }};

}  // namespace Kestrune
