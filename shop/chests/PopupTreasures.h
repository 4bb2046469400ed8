#pragma once
// The treasure popup (template "PopupTreasures"): the player's chest slots, each with its box, its
// countdown and a claim button priced in premium money (free once the countdown is over), the
// VIP level that unlocks a locked slot, and the player's boxes, a tap on which opens the box's
// information to put it in a slot. Slots are drawn from the player's state whenever the popup is
// enabled, after a slot is opened and after the box information closes. Main loop only.
#include <map>
#include <memory>
#include <vector>

#include "core/popups/Popup.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/player/ResourceRuntime.h"
#include "shop/chests/ButtonWithPrice.h"
#include "widgets/SlotContainer.h"
#include "widgets/Subscription.h"

namespace Orvenna_Main::Scripts::GUI {

class TreasureSlotContainer : public Kestrune::GUI::SlotContainer {
public:
    engine::Ref<ButtonWithPrice> claimButton;
    engine::Ref<engine::Text> vipNeededText;
    engine::Ref<engine::GameObject> lockImage;
    engine::Ref<engine::Button> lockedButton;

    // Opens "PopupVip", which fills itself.
    void onLockedButtonClick();

    // Follows the countdown of the slot's box; reset on every redraw.
    Kestrune::Subscription<std::int64_t, std::int64_t> timerSubscription;
};

}  // namespace Orvenna_Main::Scripts::GUI

class PopupTreasures : public Popup {
public:
    std::vector<engine::Ref<Orvenna_Main::Scripts::GUI::TreasureSlotContainer>> slots;  // in slot order
    engine::Template boxIcon;  // a UI_ResourceIcon
    engine::Ref<engine::Button> openButton;          // not used
    engine::Ref<engine::GameObject> rewardsContent;  // not used
    engine::Ref<engine::GameObject> resourcesContent;
    std::map<int, engine::Ref<Orvenna_Main::Scripts::GUI::TreasureSlotContainer>> numberedSlots;

    void OnEnable() override;

    void PrepareSlots();
    void UpdateSlotsState();
    void PopulateBoxes();
    void PutBoxInSlot(std::shared_ptr<Kestrune::ResourceRuntime> box);
    void OpenBoxFromSlot(int slotId);

private:
    void DrawSlot(Orvenna_Main::Scripts::GUI::TreasureSlotContainer& widget);
};

namespace Kestrune {
void RegisterPopupTreasures();
}  // namespace Kestrune
