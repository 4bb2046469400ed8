#pragma once
// Plays the particle system beside it when a template binding calls ActivatePS.
#include "engine/media/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class PS_Activator : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> ps;  // found at start

    void Start() override;
    void ActivatePS();
};
