#pragma once
// The ship prop of the city hub; the button on its object is the trip event's building. Its two
// engine effects run while the hub is shown. Main loop only.
#include "engine/media/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "widgets/TimerUI.h"

namespace Kestrune {

class JourneyAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> LowerEngine;
    engine::Ref<engine::GameObject> Ship;  // carries the animator
    engine::Ref<engine::ParticleSystem> UpperEngine;
    engine::Ref<Orvenna_Main::TimerUI> timerUi;

    // The button on this object; null without one.
    engine::Button* button() const;

    void Start() override;
    // Stops and restarts both engine effects.
    void EngineStarter();
    // Restarts the engines, fires "StartShip" on the ship's animator and restarts the engines again
    // 5.1 seconds later.
    void StartJourney();

private:
    engine::Task RestartEnginesLater();
};

}  // namespace Kestrune
