/*
 * Holds the lists of enabled colliders and bodies and connects them to the rest of the engine.
 * Queries read the lists through Colliders and Colliders2D, a frame hook steps the bodies, and the
 * EventSystem calls Raycast to find what lies under a pointer. The constructor registers both
 * connections and the destructor undoes them, since both keep a pointer to this world.
 */
#include "engine/media/PhysicsWorld.h"

#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/media/Camera.h"
#include "engine/media/Physics.h"
#include "engine/media/Rigidbody2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
// The mask holds one bit per layer: layer 3 is bit 8. Masking with 31 keeps the shift in range, so
// layer 33 counts as layer 1. An object without a scene never matches.
template <class T>
bool Queryable(const T* c, int layerMask) {
    GameObject* go = c->gameObject();
    return go->scene() && go->scene()->isLoaded() && ((1u << (go->layer & 31)) & unsigned(layerMask));
}
}  // namespace

PhysicsWorld::PhysicsWorld(Application& app) : app_(app) {
    // The EventSystem made here goes away after this world, which unregisters first.
    events_ = &app.Service<EventSystem>();
    events_->AddRaycaster(this);
    hook_ = app.AddFrameHook(FramePhase::Tweens, [this] { StepBodies(); });
}

PhysicsWorld::~PhysicsWorld() {
    events_->RemoveRaycaster(this);
    app_.RemoveFrameHook(hook_);
}

PhysicsWorld& PhysicsWorld::Current() { return Application::Current().Service<PhysicsWorld>(); }

std::vector<Collider*> PhysicsWorld::Colliders(int layerMask) const {
    std::vector<Collider*> out;
    for (auto& r : colliders)
        if (Collider* c = r.Get(); c && Queryable(c, layerMask)) out.push_back(c);
    return out;
}

std::vector<Collider2D*> PhysicsWorld::Colliders2D(int layerMask) const {
    std::vector<Collider2D*> out;
    for (auto& r : colliders2D)
        if (Collider2D* c = r.Get(); c && Queryable(c, layerMask)) out.push_back(c);
    return out;
}

void PhysicsWorld::StepBodies() {
    float dt = Time::deltaTime;
    // While time stands still no body is stepped, so forces added meanwhile stay stored until the
    // next real step.
    if (dt <= 0) return;
    // Bodies enabled during the loop wait for the next frame, while one disabled during it still
    // gets this step.
    auto snapshot = bodies;  // a body's move may enable or disable others
    for (auto& r : snapshot)
        if (Rigidbody2D* b = r.Get()) b->Step(dt);
}

// Appends to out, nearest hit first, and leaves the entries already there alone.
void PhysicsWorld::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    Camera* cam = Camera::main();
    if (!cam) return;
    for (const ScreenHit& h : Physics::RaycastAllFromScreen(eventData.position)) {
        RaycastResult r;
        r.gameObject = h.gameObject();
        r.distance = h.distance;
        r.screenPosition = eventData.position;
        r.worldPosition = h.point;
        r.worldNormal = h.normal;
        r.eventCamera = cam;
        out.push_back(r);
    }
}

}  // namespace engine
