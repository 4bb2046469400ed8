#pragma once
// The pet popup (template "PopupPetInfo"): a pet card with its 3D model on a stage the player turns
// by dragging or swiping, its name, fraction, ability, stars and combos. An owned pet has the
// information, level-up and evolve tabs; a pet the player does not have gets the create section
// (from shards) and, at 4 stars or more with a purchase item, the buy section. The popup is made
// for one card and destroyed on close, its model with it. Main loop only.
#include <memory>
#include <vector>

#include "cards/BossPlatform.h"
#include "cards/MergingManager.h"
#include "cards/UpgradeCard.h"
#include "core/popups/Popup.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/CardRuntime.h"
#include "records/CardRequests.h"
#include "widgets/TabController.h"

namespace Orvenna_Main::Scripts::Popups {

class PopupPetInBarracks : public Popup {
public:
    std::shared_ptr<Kestrune::CardRuntime> card;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> fractionText;
    engine::Ref<engine::Image> fractionIcon;
    engine::Ref<engine::Text> abilityText;
    engine::Ref<engine::GameObject> starsPanel;
    engine::Ref<Kestrune::GUI::TabController> tabs;
    engine::Ref<engine::Button> infoButton;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Button> evolveButton;
    engine::Ref<engine::GameObject> info;
    engine::Ref<UpgradeCard> upgradeManager;
    engine::Ref<GUI::MergingManager> mergingManager;
    engine::Ref<BossPlatform> bossPlatform;
    engine::Ref<engine::GameObject> comboInfoContent;
    engine::Template comboRow;  // a short ComboSlotUI row
    engine::Ref<engine::GameObject> shardsForCreateTransform;
    engine::Template shardRow;  // a UI_ResourceIcon with its IndicatingBar
    engine::Ref<engine::Button> createButton;
    engine::Ref<engine::Button> buyButton;  // its parent object is the buy section

    // Fills the popup for the card; filling again replaces the model and every section.
    void PopulateWithInfo(std::shared_ptr<Kestrune::CardRuntime> card);
    // Rebuilds the combo rows; `currentCombo` (may be null) comes first.
    void LoadAbilityInfo(std::shared_ptr<Kestrune::TeamAbility> currentCombo);

    // Shows `page` (info, upgrade or evolve content) and hides the other two.
    void ShowPage(engine::GameObject* page);

    // The tab buttons get their page actions beside the template's, once per showing.
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowOwnedTabs();
    void ShowBuySection();
    void ShowCreateSection();
    void OnCreated(const std::shared_ptr<Kestrune::UpgradeCardResponse>& answer);

    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerHandle>> tabActions_;
    bool closeListenerAdded_ = false;
};

// Turns the stage's model of `popupPetInBarracks` by drags and by touch moves: 1.6 degrees per
// drag event, 1.7 per moving touch frame, against the finger's horizontal direction; the model's
// animation runs backwards while a finger is down.
class RotationController : public engine::Behaviour,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    engine::Ref<PopupPetInBarracks> popupPetInBarracks;
    float rotationY = 0;        // the last step
    float currentRotation = 0;  // the stage's rotation before the last step

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Update() override;

    // The stage this controller turns, or null.
    BossPlatform* Stage() const;

private:
    void Turn(float degrees);
    void SetSpeed(float speed);
};

}  // namespace Orvenna_Main::Scripts::Popups

namespace Kestrune {
void RegisterPopupPetInfoTemplate();  // "_Popups/PopupPetInfo"
}  // namespace Kestrune
