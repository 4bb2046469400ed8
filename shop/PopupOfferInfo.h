#pragma once
// The offer popup (template "PopupOfferInfo"). Offers land with the shop: the class exists so
// that openers can name it, its fillers say in the log what they would show, and no template is
// registered yet, so an opening ends without a popup.
#include <string>

#include "core/Popup.h"
#include "engine/log/Log.h"
#include "shop/LoginOfferRuntime.h"
#include "shop/RuntimeOfferLot.h"

class PopupOfferInfo : public Popup {
public:
    void PopulateWithInfo(const Kestrune::Shop::RuntimeOfferLot& lot) {
        engine::Log::Write("PopupOfferInfo: would show offer " + std::to_string(lot.OfferID));
    }
    void PopulateWithLoginOffer(const Kestrune::LoginOfferRuntime& offer) {
        engine::Log::Write("PopupOfferInfo: would show login offer " + std::to_string(offer.Id));
    }
};
