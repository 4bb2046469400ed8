#pragma once
// A clickable control: a click (press and release on it, not a drag) raises onClick while the
// button is active and interactable.
#include "engine/event/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // A click from code, with the same checks as a player's; false (and no event) when the button
    // is inactive, disabled or not interactable.
    bool Press();
};

}  // namespace engine
