#pragma once
// What the core asks of the shop's offers: the offer tuner's choice for a tag and the offer popup.
// The shop installs them when it registers; until then asking says so in the log and never calls
// back (as for a tag without offers), and showing says in the log what would be shown.
#include <functional>
#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "engine/event/Hook.h"

class BaseScene;

namespace Kestrune::Shop {
class RuntimeOfferLot;
}  // namespace Kestrune::Shop

namespace Kestrune {

class LoginOfferRuntime;

struct OfferHooks {
    using LotForPlayer = std::function<void(std::shared_ptr<Shop::RuntimeOfferLot>)>;

    // The offer tuner: calls back with the offer chosen for the tag, or never.
    static engine::Hook<void(const std::string& tag, LotForPlayer lotForPlayer)> AskOffer;
    // "PopupOfferInfo" on the scene, filled with the offer.
    static engine::Hook<void(BaseScene& scene, std::shared_ptr<Shop::RuntimeOfferLot> lot)> ShowOffer;
    // Raised by the purchase bridge once the game server confirmed a purchase: the bought offer's
    // id, 0 for a gem lot. Listeners that go away before the application remove themselves.
    static engine::Event<int> OfferIsBought;
    // "PopupOfferInfo" on the scene, filled with the login offer.
    static engine::Hook<void(BaseScene& scene, std::shared_ptr<LoginOfferRuntime> offer)> ShowLoginOffer;
};

}  // namespace Kestrune
