/*
 * Turns shop, offer and login-offer records into the objects used at run time. Texts are resolved
 * once, in the configuration's language at that moment, and content records become ResourceRuntime
 * objects. Building also has an effect outside the object: shops and offers register timers under
 * IDs made from their own ids, so building one again replaces the earlier timer and keeps its
 * listeners. The player's configuration must be set beforehand.
 */
#include <algorithm>
#include <cctype>

#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "model/shop/LoginOfferRuntime.h"
#include "model/shop/RuntimeOfferLot.h"
#include "model/shop/RuntimeShopLot.h"
#include "model/shop/ShopRuntime.h"
#include "records/ShopAnswers.h"

namespace Kestrune {
namespace {

std::string Text(const LocalizedText& texts) { return Player::_gameConfiguration->Localised(texts); }

std::vector<std::shared_ptr<ResourceRuntime>> Resources(const std::vector<ResourceData>& list) {
    std::vector<std::shared_ptr<ResourceRuntime>> out;
    out.reserve(list.size());
    for (const auto& r : list) out.push_back(std::make_shared<ResourceRuntime>(r));
    return out;
}

// An empty string counts as blank, since all_of is true for an empty range. The unsigned char
// parameter matters because isspace is undefined for negative char values.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

// The limited flag is derived rather than read: a MaxCount of 5 makes the lot limited, while 0 or
// less does not.
ShopLotRuntime::ShopLotRuntime(const ShopLot& data)
    : Id(data.Id),
      OrderCol(data.OrderCol),
      OriginalLotNumber(data.LotNumber),
      GraphicPartName(data.GraphicPartName),
      Description(Text(data.DescriptionLoc)),
      CurrentCount(data.CurrentCount),
      MaxCount(data.MaxCount),
      Tags(data.Tags),
      HideFromShop(data.HideFromShop),
      limited(data.MaxCount > 0),
      ContentPlain(Resources(data.ContentPlain)),
      ContentPossible(Resources(data.ContentPossible)),
      Prices(data.Prices) {}

bool ShopLotRuntime::HasTag(const std::string& tag) const {
    return std::find(Tags.begin(), Tags.end(), tag) != Tags.end();
}

// Because the timer ID is "Shop_" plus the shop's id, views listening to a shop's refresh timer go
// on hearing ticks after the shop is rebuilt from a newer record.
ShopRuntime::ShopRuntime(const ShopData& data)
    : Id(data.Id),
      ShopType(data.ShopType),
      Name(Text(data.Name)),
      MaxItemsInShop(data.MaxItemsInShop),
      RefreshTimer(TimerRuntime::Create(data.RefreshTime, "Shop_" + data.Id)),
      RefreshCost(data.RefreshCost),
      Event(data.Event) {
    lots.reserve(data.Lots.size());
    for (const auto& lot : data.Lots) lots.push_back(std::make_shared<ShopLotRuntime>(lot));
}

namespace Shop {

std::shared_ptr<ResourceRuntime> BonusCardOf(int cardTypeId) {
    if (cardTypeId == 0) return nullptr;
    auto type = Player::_gameConfiguration->FindCardType(cardTypeId);
    return type ? std::make_shared<ResourceRuntime>(type, 1) : nullptr;
}

RuntimeShopLot::RuntimeShopLot(const ShopLotData& data)
    : additionalString(Text(data.AdditionalString)),
      additionalString1(Text(data.AdditionalString1)),
      bonusCount(data.BonusCount),
      bonusForPurchase(BonusCardOf(data.ShowedCardTypeID)),
      buyOnce(data.BuyOnce),
      graphicPart(data.GraphicPart),
      name(Text(data.Name)),
      popular(data.Popular),
      profitably(data.Profitably),
      purchaseID(data.PurchaseID) {}

RuntimeOfferLot::RuntimeOfferLot(const ShopLotData& data)
    : bonusCount(data.BonusCount),
      BuyCount(data.BuyCount),
      buyOnce(data.BuyOnce),
      Description(Text(data.Description)),
      ForPremium(data.ForPremium),
      graphicPart(data.GraphicPart),
      IsInfinite(data.IsInfinite),
      name(Text(data.Name)),
      OfferID(data.OfferID),
      popular(data.Popular),
      PriceInPremium(data.PriceInPremium),
      PriceInUSD(data.PriceInUSD),
      profitably(data.Profitably),
      purchaseID(data.PurchaseID) {
    Timer = TimerRuntime::Create(data.RemainingTime, "Offer" + std::to_string(data.OfferID));
    bonusForPurchase = BonusCardOf(data.ShowedCardTypeID);
    StaticRewards = Resources(data.Content);
    PossibleRewards = Resources(data.AdditionalContent);
    Level = data.TagLevel;
    Mark = data.TagMark;
    // Each tier runs through this same constructor, so it registers a timer and links tiers of its
    // own; the recursion ends at records with an empty TagList.
    for (const auto& tier : data.TagList) LinkedLots.push_back(std::make_shared<RuntimeOfferLot>(tier));
    // Sorts by Level, which each tier's constructor has already set. The stable sort keeps record
    // order among equals: levels 3, 1, 1 become 1, 1, 3, with the two 1s in the order they came.
    std::stable_sort(LinkedLots.begin(), LinkedLots.end(),
                     [](const auto& a, const auto& b) { return a->Level < b->Level; });
}

}  // namespace Shop

LoginOfferRuntime::LoginOfferRuntime(const LoginOfferData& data)
    : description(Text(data.Description)), Id(data.Id), name(Text(data.Name)) {
    if (data.Offer) Offer = std::make_shared<Shop::RuntimeOfferLot>(*data.Offer);
    graphicPart = data.GraphicPartName;
    // A name made only of spaces counts as missing too: with an offer it gives way to the offer's
    // GraphicPart, and without one it becomes empty.
    if (IsBlank(graphicPart)) graphicPart = data.Offer ? data.Offer->GraphicPart : "";
}

}  // namespace Kestrune
