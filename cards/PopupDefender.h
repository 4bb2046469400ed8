#pragma once
// The guild's pet defender popup (template "PopupDefender"), opened from the defenders panel on
// the guild scene's stage: the pet's model, information and combos, and either the level-up and
// evolve tabs (pet owned) or the create tab and the buy section. While it is filled the stage's
// camera 1 drives the view, camera 2 once a tab is chosen and camera 0 again when it hides; the
// scene fog is on while it is shown. Made for one card and destroyed on close, its model with it.
// Main loop only.
#include <memory>
#include <vector>

#include "cards/BossPlatform.h"
#include "cards/MergingManager.h"
#include "cards/UpgradeCard.h"
#include "core/popups/Popup.h"
#include "engine/event/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/CardRuntime.h"
#include "records/CardRequests.h"
#include "widgets/TabsButton.h"

namespace Orvenna_Main::Scripts::Popups {

class PopupDefender : public Popup {
public:
    std::shared_ptr<Kestrune::CardRuntime> _card;
    engine::Ref<BossPlatform> _bossPlatform;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _fractionText;
    engine::Ref<engine::Image> _fractionIcon;
    engine::Ref<engine::Text> _abilityText;
    engine::Ref<engine::GameObject> _starsPanel;
    engine::Ref<Kestrune::GUI::TabsButton> _infoTabButton;
    engine::Ref<Kestrune::GUI::TabsButton> _upgradeTabButton;
    engine::Ref<Kestrune::GUI::TabsButton> _evolveTabButton;
    engine::Ref<Kestrune::GUI::TabsButton> _createTabButton;
    engine::Ref<engine::GameObject> _infoTab;
    engine::Ref<engine::GameObject> _createTab;
    engine::Ref<UpgradeCard> _upgradeManager;
    engine::Ref<GUI::MergingManager> _mergingManager;
    engine::Ref<engine::GameObject> _comboInfoContent;
    engine::Template _abylityDescription;  // a short ComboSlotUI row
    engine::Ref<engine::GameObject> _shardsPlace;
    engine::Template _shardRow;  // a UI_ResourceIcon with its IndicatingBar
    engine::Ref<engine::Button> _createDefenderButton;
    engine::Ref<engine::Button> _buyDefenderButton;  // its parent object is the buy section

    // Fills the popup for the card on that stage; inReserve: the player owns a card of its type.
    void PopulateWithInfo(std::shared_ptr<Kestrune::CardRuntime> card, bool inReserve, BossPlatform* bossPlatform);

    // The stage goes back to camera 0 and the fog off, each time the popup hides.
    void OnDisable() override;

private:
    void ShowTabs(bool inReserve);
    void ShowModel();
    void ShowNotOwned();
    void OnCreated(const std::shared_ptr<Kestrune::UpgradeCardResponse>& answer);

    std::vector<std::pair<engine::Ref<Kestrune::GUI::TabsButton>, engine::ListenerHandle>> tabActions_;
    engine::Ref<engine::GameObject> model_;
};

}  // namespace Orvenna_Main::Scripts::Popups

namespace Kestrune {
void RegisterPopupDefenderTemplate();  // "_Popups/PopupDefender"
}  // namespace Kestrune
