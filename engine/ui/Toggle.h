#pragma once
// An on/off control. A click flips isOn while active and interactable; onValueChanged is raised
// on each actual change. In a group, turning on turns the others off.
#include "engine/event/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;  // the check mark: alpha 1 when on, 0 when off
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);  // null leaves the group

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void UpdateGraphic();
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
