#pragma once
// A login offer at run time. Held by std::shared_ptr; main loop only.
#include <memory>
#include <string>

#include "model/shop/RuntimeOfferLot.h"
#include "records/ShopRecords.h"

namespace Kestrune {

class LoginOfferRuntime {
public:
    // Texts are taken in the configuration's language when built ("" when it has none).
    explicit LoginOfferRuntime(const LoginOfferData& data);

    int bonusCount = 0;    // never filled
    bool buyOnce = false;  // never filled
    std::string description;
    std::string graphicPart;  // GraphicPartName, or the offer's picture when that is blank
    int Id = 0;
    bool isReaded = false;  // the player has seen it; client-side only
    std::string name;
    std::shared_ptr<Shop::RuntimeOfferLot> Offer;  // may be null
};

}  // namespace Kestrune
