/*
 * Finds pressable 3D objects by projecting each collider's position to the screen and casting a
 * ray back through that point. ScreenLog prints the resulting list, and PlayerActions presses the
 * stored point of the entry that FindTappable picks by name.
 */
#include "app/Tappables.h"

#include <algorithm>
#include <cmath>

#include "engine/media/Camera.h"
#include "engine/media/Collider.h"
#include "engine/media/PhysicsWorld.h"
#include "engine/media/Physics.h"
#include "engine/object/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"

namespace Kestrune::App {
namespace {

// Where a world point shows on the camera's screen; z: its depth in front of the camera.
engine::Vector3 ScreenPointOf(const engine::Camera& camera, engine::Vector3 world) {
    // At least 1, so a camera without a size yet still gives a usable scale.
    float w = float(std::max(1, camera.pixelWidth())), h = float(std::max(1, camera.pixelHeight()));
    const engine::Transform* t = camera.transform();
    // Undoing the camera's position and rotation makes local.z the depth along its view.
    engine::Vector3 local = t->rotation().Inverse() * (world - t->position());
    float nx = 0, ny = 0;
    if (camera.orthographic) {
        nx = local.x / (camera.orthographicSize * camera.aspect());
        ny = local.y / camera.orthographicSize;
    } else if (local.z > 1e-6f) {
        // Half the view height at depth 1; multiplied by the depth it gives the half height there.
        // A point with no depth skips this and keeps nx = ny = 0, and the caller drops it when z
        // is not positive.
        float tanHalf = std::tan(camera.fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
        nx = local.x / (local.z * tanHalf * camera.aspect());
        ny = local.y / (local.z * tanHalf);
    }
    // Maps -1..1 to pixels: with w = 1080, nx = 0 gives 540 and nx = 0.5 gives 810.
    return {(nx + 1) * 0.5f * w, (ny + 1) * 0.5f * h, local.z};
}

}  // namespace

std::vector<Tappable> VisibleTappables() {
    std::vector<Tappable> out;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return out;
    for (engine::Collider* c : engine::PhysicsWorld::Current().Colliders(engine::kAllLayers)) {
        engine::GameObject* go = c->gameObject();
        bool handles = false;
        for (auto* component : go->GetComponents<engine::Component>())
            handles = handles || dynamic_cast<engine::IPointerDownHandler*>(component) ||
                      dynamic_cast<engine::IPointerClickHandler*>(component);
        // Either a pointer-down or a click handler on the collider's own object is enough.
        if (!handles) continue;
        engine::Vector3 screen = ScreenPointOf(*camera, c->transform()->position());
        if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x > camera->pixelWidth() ||
            screen.y > camera->pixelHeight())
            continue;
        auto hits = engine::EventSystem::Current().RaycastAll({screen.x, screen.y});
        // The first hit must be this very object; anything else in front would take the tap.
        if (hits.empty() || hits.front().gameObject.Get() != go) continue;
        out.push_back({go, {screen.x, screen.y}});
    }
    return out;
}

Tappable FindTappable(const std::string& name) {
    for (const Tappable& t : VisibleTappables())
        if (t.object->name == name) return t;
    // With several objects of one name, the loop returns the first; here none matched and object
    // is null.
    return {};
}

}  // namespace Kestrune::App
