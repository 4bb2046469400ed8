#pragma once
// The particle systems of one effect, played and sped up together. The list is filled when the
// effect starts: every system on its object and below.
#include <vector>

#include "engine/media/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Kestrune {

class ParticleEffect : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> childSystems;

    void Start() override;
    void SetPlaySpeed(float speedValue);  // the simulation speed of every system in the list
    void Play();
    void Stop();

private:
    engine::Ref<engine::ParticleSystem> _parentEffect;  // the system on this object, if any
};

}  // namespace Kestrune
