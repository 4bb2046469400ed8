/*
 * Moves the hero over the board, builds the navigation mesh it walks on, runs the dice and
 * switches cameras. A walk is a chain of single moves: StepByStep starts Move for the neighbouring
 * tile, waits for its callback and repeats until CurrentTile equals DestinationTile. The dice
 * works through events: a tap raises diceRollEvent, DiceThrow starts the animation for a number,
 * and AnimationDone then raises the event handed in with that throw. The camera manager goes to
 * free look on a held or moving finger and returns after a spell without one.
 */
#include "trip/TripHero.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/EventSystem.h"
#include "trip/TripBoardParts.h"

// --- Hero ----------------------------------------------------------------------------------

void TripHeroManager::Start() {
    if (!HeroCamera) {
        if (engine::GameObject* go = engine::GameObject::Find("HeroCamera")) HeroCamera = go->GetComponent<engine::VirtualCamera>();
    }
    if (!VikingAgent) VikingAgent = gameObject()->GetComponent<engine::NavMeshAgent>();
}

int TripHeroManager::LastTile() const {
    // The largest cell number: the table is ordered by key whatever order it was filled in.
    return Waypoints.empty() ? 0 : Waypoints.rbegin()->first;
}

void TripHeroManager::GoTile(int destination, std::function<void(int)> onTile) {
    // With cells 0 to 20, a request for 25 walks to 20 and one for -3 walks to 0. An empty table
    // makes everything 0.
    destination = std::clamp(destination, 0, LastTile());
    DestinationTile = destination;
    if (destination == CurrentTile) {
        // Already there: the callback runs inside this call, before GoTile returns, so callers
        // must be ready for that.
        if (onTile) onTile(destination);
        return;
    }
    StartCoroutine(StepByStep(destination < CurrentTile, std::move(onTile)));
}

void TripHeroManager::MoveToTile(int tile, std::function<void(int)> onTile) {
    StartCoroutine(Move(tile, std::move(onTile)));
}

void TripHeroManager::DoStep(int steps) {
    int target = std::clamp(CurrentTile + steps, 0, LastTile());
    DestinationTile = target;
    StartCoroutine(StepByStep(target < CurrentTile, nullptr));
}

engine::Task TripHeroManager::StepByStep(bool goBack, std::function<void(int)> onTile) {
    engine::Ref<TripHeroManager> self(this);
    while (CurrentTile != DestinationTile) {
        // Shared with the callback, so the flag stays valid even if this coroutine ends before the
        // move reports back.
        auto reached = std::make_shared<bool>(false);
        StartCoroutine(Move(goBack ? CurrentTile - 1 : CurrentTile + 1, [reached](int) { *reached = true; }));
        if (animator) animator->SetTrigger("walk");
        while (!*reached) co_await engine::WaitSeconds{0.02f};
        if (!self) co_return;
    }
    if (goBack) {
        turnsMade = 0;
        // After walking backwards the hero turns about half way round: 21 steps of 9 degrees make
        // 189, spread over roughly 0.4 seconds.
        for (int i = 0; i < 21; ++i) {
            transform()->Rotate({0, 9, 0});
            ++turnsMade;
            co_await engine::WaitSeconds{0.02f};
        }
    }
    if (onTile) onTile(CurrentTile);
}

engine::Task TripHeroManager::Move(int tile, std::function<void(int)> onTile) {
    // Set when the move begins, not on arrival. StepByStep relies on this to make progress even
    // past a tile that cannot be reached.
    CurrentTile = tile;
    auto it = Waypoints.find(tile);
    // A tile without a waypoint (a gap in the numbering, a portal beyond the map): the hero stays
    // where it is and the move ends at once, so the board is never left waiting.
    bool sent = false;
    if (it != Waypoints.end() && it->second && VikingAgent)
        sent = VikingAgent->SetDestination(it->second->transform()->position());
    if (!sent) engine::Log::Write("Trip: no way to tile " + std::to_string(tile));
    // A pending path keeps the loop waiting too, since the remaining distance says nothing useful
    // until the path is known. The loop also ends if the agent disappears.
    while (sent && VikingAgent && (VikingAgent->remainingDistance() > 0.1f || VikingAgent->pathPending()))
        co_await engine::WaitSeconds{0.02f};
    co_await engine::WaitSeconds{0.02f};
    if (onTile) onTile(CurrentTile);
}

// --- Navigation mesh ----------------------------------------------------------------------

engine::NavMeshBuildSettings NavMeshCreator::SettingsOf(int) {
    // One agent type: the hero.
    return engine::NavMeshBuildSettings{};
}

engine::NavBounds NavMeshCreator::Bounds() { return engine::NavBounds{{0, 0, 0}, {512, 4000, 512}}; }

std::vector<engine::NavBoxSource> NavMeshCreator::GetBuildSources() {
    // Collected within the same bounds that the build uses, so no source outside the mesh's area
    // is gathered.
    auto sources = engine::NavMesh::CollectSources(WalkableLayer, Bounds());
    sourceCount = int(sources.size());
    engine::Log::Write("Sources " + std::to_string(sources.size()));
    return sources;
}

void NavMeshCreator::BuildNavMesh() {
    NavMeshData = engine::NavMesh::Build(SettingsOf(AgentIDToSettingsImport), GetBuildSources(), Bounds());
    AddNavMeshData();
}

void NavMeshCreator::AddNavMeshData() {
    if (NavMeshData) NavMeshDataInstance = engine::NavMesh::Add(NavMeshData);
}

// The way to rebuild after the tiles change. The old instance is removed first because
// AddNavMeshData overwrites its handle, after which it could no longer be removed. A handle of 0
// means nothing is added.
void NavMeshCreator::UpdateNavMesh() {
    if (NavMeshDataInstance) engine::NavMesh::Remove(NavMeshDataInstance);
    NavMeshDataInstance = 0;
    BuildNavMesh();
}

void NavMeshCreator::OnDestroy() {
    if (NavMeshDataInstance) engine::NavMesh::Remove(NavMeshDataInstance);
    NavMeshDataInstance = 0;
}

// --- Dice ---------------------------------------------------------------------------------

void Dice::Awake() {
    DiceAnimator = gameObject()->GetComponent<engine::Animator>();
    startPosition = transform()->position();
    if (DiceMat) DiceMat->SetColor("_EmissionColor", engine::Color::black());
}

void Dice::OnPointerDown(engine::PointerEventData&) { Tap(); }

void Dice::Tap() {
    // Despite its name, this flag is what lets taps through: while it is false the dice ignores
    // them.
    if (!blockRayCasts) return;
    if (PS_Charge) PS_Charge->Play();
    if (DiceAnimator) DiceAnimator->SetTrigger("rotation");
    diceRollEvent.Invoke();
    StartCoroutine(Glow());
}

// Raises the emission from black to about three times the base colour in steps of 0.15 every tenth
// of a second, roughly two seconds in all, then returns it to black.
engine::Task Dice::Glow() {
    float factor = 0;
    while (factor <= 3) {
        if (DiceMat)
            DiceMat->SetColor("_EmissionColor", {DiceEmissionColor.r * factor, DiceEmissionColor.g * factor,
                                                 DiceEmissionColor.b * factor, DiceEmissionColor.a * factor});
        co_await engine::WaitSeconds{0.1f};
        factor += 0.15f;
    }
    if (DiceMat) DiceMat->SetColor("_EmissionColor", engine::Color::black());
}

void Dice::DiceThrow(int number, std::shared_ptr<engine::Event<>> onFinished) {
    if (number < 1 || number > highestThrow) {
        engine::Log::Write("Dice: no throw shows " + std::to_string(number) + "; the walk starts without it");
        if (onFinished) onFinished->Invoke();
        return;
    }
    // Stored before the trigger fires, so the event is in place whenever the animation reports its
    // end.
    diceRollEndEvent = std::move(onFinished);
    if (DiceAnimator) DiceAnimator->SetTrigger(std::to_string(number));
    engine::Log::Write(std::to_string(number));
}

void Dice::AnimationDone() {
    // Cleared first: the throw's event runs once, and it may start the next throw.
    auto done = std::move(diceRollEndEvent);
    diceRollEndEvent = nullptr;
    if (done) done->Invoke();
}

void Dice::OnIdle() { diceIdleEvent.Invoke(); }

void Dice::Reset() {
    if (DiceAnimator) DiceAnimator->SetTrigger("idle");
}

// --- Cameras ------------------------------------------------------------------------------

void CameraManager::Start() {
    FreeLook = false;
    HoldingFinger = false;
    CameraDelta = {};
    FreeCameraPosition = {};
}

void CameraManager::Update() {
    if (engine::Input::touchCount() < 1) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    if (engine::EventSystem::Current().IsPointerOverGameObject(touch.fingerId)) return;
    // A touch that has only just begun or is ending does not count, so a quick tap leaves the hero
    // camera live.
    if (touch.phase != engine::TouchPhase::Stationary && touch.phase != engine::TouchPhase::Moved) return;
    if (!FreeLook) GoToFreeCamera();
    HoldingFinger = true;
    if (touch.phase == engine::TouchPhase::Moved && FreeLookCamera) {
        engine::Transform* t = FreeLookCamera->transform();
        engine::Vector3 p = t->position();
        // The camera moves against the finger, so the map seems to follow it: a drag of 100 to the
        // right shifts x by -1, and 100 upwards shifts z by -2. Height stays the same.
        t->SetPosition({p.x + touch.deltaPosition.x / -100.0f, p.y, p.z + touch.deltaPosition.y / -50.0f});
    }
}

void CameraManager::GoToFreeCamera() {
    // Starts free look from where the hero camera is, so the view does not jump to an old
    // position.
    if (FreeLookCamera && HeroCamera) FreeLookCamera->transform()->SetPosition(HeroCamera->transform()->position());
    FreeLook = true;
    // A fresh count: the last idle check ended at the limit, and would otherwise end this one at once.
    SecondsAfk = 0;
    if (FreeLookCamera) FreeLookCamera->Priority = 15;
    StartCoroutine(IdleCheck());
}

void CameraManager::GoToHeroCamera() {
    if (FreeLookCamera) FreeLookCamera->Priority = 13;
    FreeLook = false;
}

engine::Task CameraManager::IdleCheck() {
    while (true) {
        if (HoldingFinger) {
            engine::Log::Write("Camera: finger held");
            SecondsAfk = 0;
            HoldingFinger = false;
        } else {
            engine::Log::Write("Camera: idle " + std::to_string(SecondsAfk + 1));
            ++SecondsAfk;
            // With the default of 5, the fifth check in a row without a finger returns to the hero
            // camera. A held finger resets the count, and Update has to set HoldingFinger again
            // before the next check.
            if (SecondsAfk >= SecondsToHeroCamera) {
                GoToHeroCamera();
                co_return;
            }
        }
        co_await engine::WaitSeconds{1.0f};
    }
}
