/*
 * Holds the toggles of a radio group by reference and turns them off when another goes on. Changes
 * write isOn_ directly instead of calling Toggle::Set, so neither the allowSwitchOff guard nor a
 * further group notification comes into play.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// Looping over this copy lets an onValueChanged listener register or unregister toggles without
// upsetting the loop. References that yield null are left out.
std::vector<Toggle*> ToggleGroup::Live() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (t && std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(t)) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) { std::erase(toggles_, Ref<Toggle>(t)); }

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    for (Toggle* t : Live())
        if (t != on && t->isOn()) {
            t->isOn_ = false;
            t->UpdateGraphic();
            if (sendCallback) t->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Live())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (Toggle* t : Live())
        if (t->isOn()) {
            t->isOn_ = false;
            t->UpdateGraphic();
            if (sendCallback) t->onValueChanged.Invoke(false);
        }
}

}  // namespace engine
