#pragma once
// An offer at run time (special, tuned promo, login or premium-bonus offer), with its tiers in
// LinkedLots, lowest level first. Texts are taken in the configuration's language when built.
// Building an offer registers its timer "Offer" + id, which takes over a running timer of that id.
#include <memory>
#include <string>
#include <vector>

#include "model/player/ResourceRuntime.h"
#include "model/player/TimerRuntime.h"
#include "records/ShopRecords.h"

namespace Kestrune::Shop {

class RuntimeOfferLot {
public:
    explicit RuntimeOfferLot(const ShopLotData& data);

    std::string additionalString;   // never filled
    std::string additionalString1;  // never filled
    int bonusCount = 0;
    std::shared_ptr<ResourceRuntime> bonusForPurchase;
    int BuyCount = 0;
    bool buyOnce = false;
    int count = 0;  // 1 on tuned offers
    std::string Description;
    bool ForPremium = false;
    std::string graphicPart;
    bool IsInfinite = false;
    int Level = 0;
    std::vector<std::shared_ptr<RuntimeOfferLot>> LinkedLots;  // the tiers
    std::string Mark;
    std::string name;
    int OfferID = 0;
    bool popular = false;
    std::vector<std::shared_ptr<ResourceRuntime>> PossibleRewards;
    int PriceInPremium = 0;
    int PriceInUSD = 0;
    bool profitably = false;
    std::string purchaseID;  // may be empty
    std::vector<std::shared_ptr<ResourceRuntime>> StaticRewards;
    std::shared_ptr<TimerRuntime> Timer;

    // The one rule for how an offer is paid, for the price shown and for the purchase alike:
    // premium currency when it says so or has no store product.
    bool PaidWithPremium() const { return ForPremium || purchaseID.empty(); }
};

}  // namespace Kestrune::Shop
