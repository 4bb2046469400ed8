#pragma once
// Base of the controls a player operates (Button, Toggle, Slider, InputField, Dropdown). A control
// reacts only while it is active, enabled and interactable: its own flag and every canvas group
// above it. A non-interactable control still blocks hits to what lies below it.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RectTransform;

class Selectable : public Behaviour {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    RectTransform* rectTransform() const;

    // Makes this the EventSystem's selected object.
    void Select();
    // Called by the EventSystem when the selection moves to or away from this control.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace engine
