#pragma once
// The use-or-buy item popup (templates "PopupUseItem", "PopUpUseItem" and "PopupUSeItem", one
// popup under three names). It shows an item with a message and uses it, or buys it for gems
// ("Premium money"), through "/api/UseItem"; the same popup is a plain item description, a gems
// price confirmation for other screens' actions and the confirmation of moving a card to the
// reserve. Each fill is called once, by the opener, once the popup is shown. Main loop only.
#include <memory>
#include <string>

#include "core/popups/Popup.h"
#include "engine/event/Event.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/player/ResourceRuntime.h"
#include "widgets/UI_ResourceIcon.h"
#include "records/ItemRecords.h"
#include "widgets/IndicatingBar.h"
#include "widgets/TimerUI.h"

class PopupUseItem : public Popup {
public:
    engine::Template ItemPrefab;  // a UI_ResourceIcon
    engine::Ref<engine::GameObject> ItemPosition;
    engine::Ref<engine::Text> Message;
    engine::Ref<engine::Text> buttonText;  // the use button's label
    engine::Ref<engine::Button> UseButton;
    engine::Ref<engine::Button> ExitButton;
    engine::Ref<IndicatingBar> BuyPrice;  // the price in gems; hidden unless buying
    engine::Ref<engine::ParticleSystem> PS_StaminaBottle;
    engine::Ref<engine::ParticleSystem> PS_ManaBottle;
    engine::Ref<Orvenna_Main::TimerUI> Timer;  // filled by callers that sell blessings
    std::shared_ptr<Kestrune::ResourceRuntime> Item;  // the item shown
    // Raised after a successful use or purchase; emptied by PopulateWithInfo.
    engine::Event<> afterUseEvent;

    // Uses the item when owned and actionType is not BUY; otherwise buys it for the ceiling of its
    // PriceInGems, Use being pressable only when the player's gems cover the price. An empty
    // buttonText keeps the template's label. A press sends the request once; the popup closes
    // when the answer's Success reads true and stays open (Use pressable again) otherwise.
    void PopulateWithInfo(std::shared_ptr<Kestrune::ResourceRuntime> item, const std::string& message,
                          const std::string& buttonText, UseItemTypes actionType);
    // A gems price for another screen's action: no request of its own, the caller adds its Use
    // listener. A player without gems sees 0 and cannot confirm a price above 0.
    void PopulateWithInfoForCustomBuy(const std::string& message, int price);
    // Confirms a card's move to the reserve: Use drops every modifier of the card's "Amount"; the
    // caller adds its own Use listener.
    void PopulateWithCardInfo(std::shared_ptr<Kestrune::ResourceRuntime> item, const std::string& message,
                              const std::string& buttonText);

    // The request the Use button sends (null before PopulateWithInfo).
    const std::shared_ptr<UseItemData>& request() const { return request_; }
    // The item icon under ItemPosition (null before a fill).
    UI_ResourceIcon* icon() const { return icon_.Get(); }

    // Effective "Amount" of the player's "Premium money"; 0 without one.
    static int PlayerGems();

private:
    void ShowIcon(std::shared_ptr<Kestrune::ResourceRuntime> item);
    void ShowPrice(int price, bool affordable);
    void HideLabel();
    void AddExit();
    void SendUse();

    engine::Ref<UI_ResourceIcon> icon_;
    std::shared_ptr<UseItemData> request_;
    bool exitAdded_ = false;
    bool useAdded_ = false;
};

namespace Kestrune {
void RegisterPopupUseItemTemplates();
}  // namespace Kestrune
