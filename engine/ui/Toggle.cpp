/*
 * Keeps a toggle's on/off state in step with its check mark, its group and its listeners. Clicks
 * and setters both end in Set, which consults the group before turning off and notifies it after
 * turning on. The toggle is registered with its group only while active and enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* g) {
    if (auto* old = group_.Get()) old->UnregisterToggle(this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    if (auto* g = group_.Get()) g->RegisterToggle(this);
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (auto* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::Set(bool value, bool sendCallback) {
    ToggleGroup* g = group_.Get();
    if (g && isActiveAndEnabled()) {
        // A group that may not be empty keeps its last toggle on.
        if (!value && isOn_ && !g->allowSwitchOff && g->ActiveToggles().size() <= 1) value = true;
    }
    if (isOn_ == value) return;
    isOn_ = value;
    // The group turns the others off first, so their false events come before this toggle's true
    // event.
    if (g && isOn_ && isActiveAndEnabled()) g->NotifyToggleOn(this, sendCallback);
    UpdateGraphic();
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (auto* gr = graphic.Get()) gr->SetAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
