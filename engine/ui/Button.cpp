/*
 * Raises onClick for left clicks and for presses from code, both through the checks in Press.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

bool Button::Press() {
    if (!IsActive() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace engine
