/*
 * Restarts the ship's two engine effects when the object starts and twice per journey: at once,
 * and again after a wait in a coroutine.
 */
#include "campaign/JourneyAnimation.h"

#include "engine/media/Animator.h"

namespace Kestrune {

engine::Button* JourneyAnimation::button() const { return gameObject()->GetComponent<engine::Button>(); }

void JourneyAnimation::Start() { EngineStarter(); }

void JourneyAnimation::EngineStarter() {
    for (engine::ParticleSystem* engine : {LowerEngine.Get(), UpperEngine.Get()}) {
        if (!engine) continue;
        engine->Stop();
        engine->Play();
    }
}

void JourneyAnimation::StartJourney() {
    EngineStarter();
    if (engine::GameObject* ship = Ship.Get())
        if (auto* animator = ship->GetComponent<engine::Animator>()) animator->SetTrigger("StartShip");
    // Started even without a ship or animator, so the second engine restart does not depend on the
    // trigger.
    StartCoroutine(RestartEnginesLater());
}

engine::Task JourneyAnimation::RestartEnginesLater() {
    co_await engine::WaitSeconds{5.1f};
    EngineStarter();
}

}  // namespace Kestrune
