#pragma once
// The parts of a trip board's templates: the map root with its ordered waypoints, a waypoint with
// its model anchors, a chest model, and the map's highlight effects. Main loop only.
#include <vector>

#include "engine/media/Animator.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/VirtualCamera.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Template.h"

class TripWaypoint : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> SpawnPoint;
    engine::Ref<engine::Transform> BossPoint;
    engine::Ref<engine::Transform> DefenderPoint;
    // Anchors left unset are looked up by name anywhere in the scene.
    void Start() override;
};

class TripMapManagement : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> HeroPlace;
    std::vector<engine::Ref<engine::GameObject>> Waypoints;  // entry i belongs to cell i
    engine::Ref<engine::VirtualCamera> FreeLookCamera;
    engine::Template PS_LvlEnding;
    engine::Template PS_Teleport;
    // The end effect on the last waypoint.
    void Start() override;
};

class TripBoxModel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ClosedChest;
    engine::Ref<engine::GameObject> OpenedChest;
    engine::Ref<engine::GameObject> Shine;
    engine::Ref<engine::ParticleSystem> OpenEffect;
    engine::Ref<engine::Animator> ChestAnimator;

    void SetState(bool isObtained);
    void OpenChest();
};

class ForwardStepHighlight : public engine::Behaviour {
public:
    engine::MaterialPtr ForwardMaterial;
    engine::Ref<engine::ParticleSystem> PS;
    void EffectActivate(float value);
};

class NextLocHighlight : public engine::Behaviour {
public:
    engine::MaterialPtr ForwardMaterial;
    engine::Ref<engine::ParticleSystem> PS;
    void EffectActivate(float value);
};

class TripTouchControler : public engine::Behaviour {};
