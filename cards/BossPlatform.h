#pragma once
// The 3D stage of the pet popup and of the guild's pet defender popup: the place where a pet's
// model is created and turned, the model's animator (set by the popups), the level-up and evolve
// particles, and the stage's virtual cameras, of which the one with the highest priority drives
// the view. Main loop only.
#include <string>
#include <vector>

#include "engine/media/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/VirtualCamera.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"

class BossPlatform : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> BossPlace;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> Evolve;
    engine::Ref<engine::ParticleSystem> LvlUP;
    std::vector<engine::Ref<engine::VirtualCamera>> _vCameras;  // in order

    // Every camera at priority 10 and camera camNumber at 12; a number out of range changes nothing.
    void SetCamera(int camNumber);
    // Destroys every object under BossPlace (at the end of the frame).
    void ClearPlace();
    // A copy of `model` under BossPlace; its animator (when it has one) becomes `animator`. Null
    // for an empty template.
    engine::GameObject* PlaceModel(const engine::Template& model);

    // A stage under `parent` with `cameras` virtual cameras and both particle effects.
    static BossPlatform* Build(engine::GameObject* parent, const std::string& name, int cameras);
};
