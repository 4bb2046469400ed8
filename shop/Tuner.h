#pragma once
// The offer tuner: asks the offer-tuning service which promo offer of a tag to show the player,
// and reports the purchase of a tuned offer back to it ("purchase"). One tuner per Application,
// made on first use, which starts the service with the project id. One purchase listener per
// tuned offer id, gone once it has reported. Main loop only.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "engine/services/Attributes.h"
#include "model/shop/RuntimeOfferLot.h"

namespace Kestrune {

class Tuner {
public:
    using LotForPlayer = std::function<void(std::shared_ptr<Shop::RuntimeOfferLot>)>;

    // The tuning service's project id.
    static const char* const kProjectId;

    static Tuner& Instance();
    Tuner();
    ~Tuner();

    // Nothing, and never a callback, when the promo table has no list for the tag; otherwise the
    // callback gets, later, the chosen offer (count 1, not infinite) or null.
    void AskOffer(const std::string& tag, LotForPlayer lotForPlayer);
    static engine::services::Attributes GetUserAttributes();

    size_t PurchaseListeners() const { return listeners_.size(); }

private:
    void ListenForPurchase(int offerId, int priceInUsd);

    std::map<int, engine::ListenerHandle> listeners_;  // by offer id
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace Kestrune
