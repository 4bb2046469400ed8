#pragma once
// Keeps a particle system's start delay equal to another's, every frame.
#include "engine/media/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class ParticleSynchroniser : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> ParentPS;

    // The main modules taken at start: the parent's and the one beside this script; null when
    // that system is missing (or gone).
    engine::ParticleSystem::MainModule* ParentMainModule() const;
    engine::ParticleSystem::MainModule* mainModule() const;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> parent_;
    engine::Ref<engine::ParticleSystem> own_;
};
