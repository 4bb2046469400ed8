#pragma once
// One building of the city hub: its button, the place and text of its level lock, the label shown
// when its game event is missing, its countdown and its marker badge (may be absent). The hub
// drives all of it. Main loop only.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "widgets/TimerUI.h"

namespace Kestrune {

class CityButton : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> LockerPlace;  // the lock sign goes here
    engine::Ref<engine::Text> LockerText;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;  // its parent is shown when the building's event is missing
    engine::Ref<Orvenna_Main::TimerUI> timerUi;
    engine::Ref<engine::GameObject> bower;  // the marker; may be absent

    void Start() override {}

    // Shows or hides the marker; nothing without one.
    void ShowBower(bool shown);
    // The button takes presses exactly when `usable`.
    void SetUsable(bool usable);
};

}  // namespace Kestrune
