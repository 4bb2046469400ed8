/*
 * Keeps a slot's two flags and its button and glow in step; either object may be absent, and the
 * flags still change.
 */
#include "widgets/SlotContainer.h"

#include "engine/log/Log.h"

namespace Kestrune::GUI {

void SlotContainer::ActivateSlot(bool enabled) {
    if (Button) Button->SetActive(enabled);
    if (Shine) Shine->SetActive(false);
    isActive = enabled;
    isSelected = false;
}

void SlotContainer::onButtonClick() {
    engine::Log::Write("CliCK!");
    if (!isActive) return;
    isSelected = !isSelected;
    if (Shine) Shine->SetActive(isSelected);
}

void SlotContainer::UpdateState() {
    if (isActive) {
        // An active slot's glow is left as it is, so a refresh keeps the selection visible.
        if (Button) Button->SetActive(true);
        return;
    }
    if (Button) Button->SetActive(false);
    if (Shine) Shine->SetActive(false);
}

}  // namespace Kestrune::GUI
