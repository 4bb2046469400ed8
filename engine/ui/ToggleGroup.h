#pragma once
// Makes its toggles a radio group: turning one on turns the others off. Without allowSwitchOff,
// the toggle that is on cannot be turned off by a click.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off (raising their events).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    std::vector<Toggle*> Live() const;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
