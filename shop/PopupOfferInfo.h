#pragma once
// The offer popup (template "PopupOfferInfo"): an offer's title, text and picture, its fixed and
// possible rewards, its price, the rows of its higher tiers and a buy button that hands the
// purchase to the purchase bridge. Buying the shown offer closes the popup unless the offer never
// runs out. It also pages through the player's login offers. Main loop only.
#include <memory>

#include "core/popups/Popup.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/shop/LoginOfferRuntime.h"
#include "model/shop/RuntimeOfferLot.h"

// One tier of a tiered offer: its level, price and rewards; no buy button.
class OfferTierUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> content;  // holder of reward icons
    engine::Ref<engine::Text> nameText;
    std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> offerLot;
    engine::Ref<engine::Text> priceInGemsText;  // inside a holder shown or hidden as a whole
    engine::Ref<engine::Text> priceText;
    engine::Template rewardIcon;

    void PopulateWithInfo(std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> lot);
};

class PopupOfferInfo : public Popup {
public:
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::GameObject> content;  // tier rows
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Button> forwardButton;
    engine::Ref<engine::Text> Name;
    engine::Template tierRow;
    engine::Ref<engine::GameObject> offerLevelsText;
    engine::Ref<engine::Image> Picture;
    engine::Ref<engine::GameObject> PossibleRewardsContent;
    engine::Ref<engine::GameObject> PossibleRewardsText;
    engine::Ref<engine::Text> Price;
    engine::Ref<engine::Text> PriceInGems;
    engine::Template rewardIcon;
    engine::Ref<engine::GameObject> StaticRewardsContent;
    engine::Ref<engine::GameObject> StaticRewardsText;
    std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> Lot;

    void PopulateWithInfo(std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> lot);
    void PopulateWithLoginOffer(std::shared_ptr<Kestrune::LoginOfferRuntime> offer);
    void AddRewards(const std::vector<std::shared_ptr<Kestrune::ResourceRuntime>>& rewards,
                    engine::GameObject* holder);

    void OnDestroy() override;

private:
    void Buy();
    // Downloads the offer's bundle, then shows its picture and tweens it to white.
    void LoadPicture(const std::string& graphicPart);

    engine::ListenerHandle boughtListener_{};
    int pictureLoads_ = 0;  // a later fill's picture wins over an earlier download
};

namespace Kestrune {

// The offer's price on a store-price text and a premium-price text (whose parent is the holder):
// premium when the offer is paid so; the store's text when the store knows the product; else both
// stay as they are.
void FillOfferPrice(const Shop::RuntimeOfferLot& lot, engine::Text* price, engine::Text* priceInGems);

void RegisterPopupOfferInfo();

}  // namespace Kestrune
