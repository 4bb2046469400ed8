/*
 * Start caches the particle systems, and the other methods act on that cache. A speed change goes
 * to each cached system whose reference still resolves, while Play and Stop address only the
 * system on this object and do nothing without one.
 */
#include "battle/views/ParticleEffect.h"

#include <string>

#include "engine/object/Transform.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace Kestrune {

void ParticleEffect::Start() {
    childSystems.clear();
    for (auto* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) childSystems.push_back(ps);
    _parentEffect = GetComponent<engine::ParticleSystem>();
    engine::Log::Write("childSystems.Count= " + std::to_string(childSystems.size()));
}

void ParticleEffect::SetPlaySpeed(float speedValue) {
    for (auto& ref : childSystems)
        if (auto* ps = ref.Get()) ps->main.simulationSpeed = speedValue;
}

void ParticleEffect::Play() {
    if (auto* ps = _parentEffect.Get()) ps->Play();
}

void ParticleEffect::Stop() {
    if (auto* ps = _parentEffect.Get()) ps->Stop();
}

}  // namespace Kestrune
