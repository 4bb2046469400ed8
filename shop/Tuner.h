#pragma once
// The offer tuner on the game controller's object (GameController::tuner). Offer tuning lands
// with the shop; until then AskOffer says so in the log and never calls back, as for a tag
// without offers.
#include <functional>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "shop/RuntimeOfferLot.h"

namespace Kestrune {

class Tuner : public engine::Behaviour {
public:
    void AskOffer(const std::string& tag, std::function<void(std::shared_ptr<Shop::RuntimeOfferLot>)> lotForPlayer) {
        engine::Log::Write("Tuner: offer tuning is not built yet; no offer chosen for '" + tag + "'");
    }
};

}  // namespace Kestrune
