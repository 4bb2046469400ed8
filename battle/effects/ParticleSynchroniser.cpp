/*
 * Copies one particle system's start delay to its neighbour each frame, doing nothing while either
 * is missing.
 */
#include "battle/effects/ParticleSynchroniser.h"

#include "engine/object/Transform.h"
#include "engine/object/GameObject.h"

engine::ParticleSystem::MainModule* ParticleSynchroniser::ParentMainModule() const {
    // The result points into the live system, so fetch it anew for each use.
    auto* p = parent_.Get();
    return p ? &p->main : nullptr;
}

engine::ParticleSystem::MainModule* ParticleSynchroniser::mainModule() const {
    auto* p = own_.Get();
    return p ? &p->main : nullptr;
}

void ParticleSynchroniser::Start() {
    // Taken once; changing ParentPS later has no effect.
    parent_ = ParentPS;
    own_ = gameObject()->GetComponent<engine::ParticleSystem>();
}

void ParticleSynchroniser::Update() {
    auto* from = ParentMainModule();
    auto* to = mainModule();
    if (from && to) to->startDelay = from->startDelay;
}
