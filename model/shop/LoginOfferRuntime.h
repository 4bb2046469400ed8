#pragma once
// A login offer at run time: what the player state and the game controller read of it. The shop
// adds the offer lot itself. Held by std::shared_ptr; main loop only.
#include <string>

#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "records/ShopRecords.h"

namespace Kestrune {

class LoginOfferRuntime {
public:
    // Texts are taken in the configuration's language when built ("" when it has none).
    explicit LoginOfferRuntime(const LoginOfferData& data)
        : description(Player::_gameConfiguration->Localised(data.Description)),
          graphicPart(data.GraphicPartName),
          Id(data.Id),
          name(Player::_gameConfiguration->Localised(data.Name)) {}

    std::string description;
    std::string graphicPart;
    int Id = 0;
    bool isReaded = false;  // the player has seen it; client-side only
    std::string name;
};

}  // namespace Kestrune
