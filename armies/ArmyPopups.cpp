/*
 * Opens the card info popup on the current scene and refuses while another one is open, so
 * repeated taps do not stack popups.
 */
#include "armies/ArmyPopups.h"

#include "cards/PopupFullCardInfo.h"
#include "core/controller/GameController.h"
#include "engine/object/GameObject.h"

namespace Kestrune::ArmyPopups {

bool CardInfoOpen() {
    for (auto* popup : engine::FindObjectsOfType<PopupFullCardInfo>())
        if (!popup->IsClosed()) return true;
    return false;
}

void OpenCardInfo(std::shared_ptr<CardRuntime> card, std::shared_ptr<TeamAbility> combo, engine::Canvas* canvas) {
    auto* controller = GameController::instance.get();
    BaseScene* scene = controller ? controller->scene() : nullptr;
    if (!scene || !card || CardInfoOpen()) return;
    // The callback captures both shared pointers by value, so the card and the combo stay alive
    // until the popup has been filled.
    scene->OpenPopup<PopupFullCardInfo>(
        "PopUpCardInfo",
        [card, combo](PopupFullCardInfo* popup) {
            if (!popup) return;
            popup->LoadCardInfo(card, nullptr);
            // Loaded after the card, on the same popup.
            if (combo) popup->LoadAbilityInfo(combo);
        },
        true, canvas);
}

}  // namespace Kestrune::ArmyPopups
