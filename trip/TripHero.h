#pragma once
// The board's companions: the hero walking waypoint to waypoint on the navigation mesh, the mesh
// built from the map's walkable colliders when the scene starts, the tappable dice, and the switch
// between the hero camera and the free-look camera. None talks to the server. Main loop only.
#include <functional>
#include <map>
#include <memory>

#include "engine/event/Event.h"
#include "engine/media/Animator.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/VirtualCamera.h"
#include "engine/nav/NavMesh.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/EventHandlers.h"

class TripWaypoint;

class TripHeroManager : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshAgent> VikingAgent;
    engine::Ref<engine::VirtualCamera> HeroCamera;
    std::map<int, engine::Ref<TripWaypoint>> Waypoints;  // cell number to waypoint
    int CurrentTile = 0;
    int DestinationTile = 0;

    void Start() override;

    // Walks tile by tile to `destination` (clamped to the board); onTile gets the tile at the end.
    void GoTile(int destination, std::function<void(int)> onTile);
    // One navigation move straight to `tile`, no tile-by-tile walk.
    void MoveToTile(int tile, std::function<void(int)> onTile);
    void DoStep(int steps);

    engine::Task StepByStep(bool goBack, std::function<void(int)> onTile);
    engine::Task Move(int tile, std::function<void(int)> onTile);

    // Turns done by the last walk back (the turn is 21 steps of 9 degrees).
    int turnsMade = 0;

private:
    int LastTile() const;
};

class NavMeshCreator : public engine::Behaviour {
public:
    int WalkableLayer = 0;  // layer mask
    int AgentIDToSettingsImport = 0;
    std::shared_ptr<engine::NavMesh> NavMeshData;
    int NavMeshDataInstance = 0;
    int sourceCount = 0;

    void Start() override { BuildNavMesh(); }
    void OnDestroy() override;

    void BuildNavMesh();
    std::vector<engine::NavBoxSource> GetBuildSources();
    void AddNavMeshData();
    void UpdateNavMesh();

    static engine::NavMeshBuildSettings SettingsOf(int agentType);
    static engine::NavBounds Bounds();
};

class Dice : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::ParticleSystem> PS_Charge;
    engine::MaterialPtr DiceMat;
    engine::Color DiceEmissionColor{1, 0.8f, 0.3f, 1};
    engine::Ref<engine::Animator> DiceAnimator;
    engine::Event<> diceIdleEvent;
    engine::Event<> diceRollEvent;
    std::shared_ptr<engine::Event<>> diceRollEndEvent;  // the current throw's; replaced by DiceThrow
    bool blockRayCasts = true;
    engine::Vector3 startPosition;
    // The throws the dice's animations can show ("1" to this); another number has no throw to
    // wait for, so its event runs at once.
    int highestThrow = 6;

    void Awake() override;
    // A press on the dice's collider.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void Tap();

    void DiceThrow(int number, std::shared_ptr<engine::Event<>> onFinished);
    void AnimationDone();
    void OnIdle();
    void Reset();

private:
    engine::Task Glow();
};

class CameraManager : public engine::Behaviour {
public:
    engine::Ref<engine::VirtualCamera> FreeLookCamera;
    engine::Ref<engine::VirtualCamera> HeroCamera;
    int SecondsToHeroCamera = 5;
    int SecondsAfk = 0;
    bool FreeLook = false;
    bool HoldingFinger = false;
    float ScrollSpeed = 1;
    engine::Vector3 CameraDelta;
    engine::Vector3 FreeCameraPosition;
    engine::Vector3 ReturnCamera;

    void Start() override;
    void Update() override;
    void GoToFreeCamera();
    void GoToHeroCamera();

private:
    engine::Task IdleCheck();
};
