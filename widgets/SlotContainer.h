#pragma once
// The base of squad slots and chest slots: a slot that can be active (its button shown) and, while
// active, selected (its Shine shown). Inactive and unselected until activated; subclasses add
// their own content. Main loop only.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kestrune::GUI {

class SlotContainer : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Button;  // the slot's button
    engine::Ref<engine::GameObject> Shine;   // the selection glow
    bool isActive = false;
    bool isSelected = false;
    int position = 0;  // the slot's index, read by the drag handlers

    // Button shown = enabled, Shine hidden, unselected.
    virtual void ActivateSlot(bool enabled);
    // Bound to the slot's button on templates: logs, and toggles the selection of an active slot.
    virtual void onButtonClick();
    // Active: the button shown; inactive: button and Shine hidden.
    virtual void UpdateState();
};

}  // namespace Kestrune::GUI
