/*
 * Answers ray and point queries by testing the enabled colliders that PhysicsWorld lists for a
 * layer mask, one by one. The 3D and 2D queries can be used alone; the screen queries turn a
 * screen point into a ray of the main camera, run both kinds and merge the hits by distance.
 * Without an application the queries find nothing.
 */
#include "engine/media/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Application.h"
#include "engine/media/Camera.h"
#include "engine/media/PhysicsWorld.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {
namespace {
// The sort is stable, so hits at equal distance keep the order in which they were added.
template <class H>
void SortByDistance(std::vector<H>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const H& a, const H& b) { return a.distance < b.distance; });
}
}  // namespace

GameObject* ScreenHit::gameObject() const {
    if (collider) return collider->gameObject();
    return collider2D ? collider2D->gameObject() : nullptr;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& rayIn, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    if (!Application::Exists()) return hits;
    // The constructor normalizes the direction, so distances are world units: a direction of (0,
    // 0, 2) still reports a collider 4 units away as 4, and maxDistance compares correctly.
    Ray ray(rayIn.origin, rayIn.direction);  // unit direction
    for (Collider* c : PhysicsWorld::Current().Colliders(layerMask)) {
        RaycastHit h;
        if (!c->IntersectRay(ray, h.distance, h.normal) || h.distance > maxDistance) continue;
        h.collider = c;
        h.point = ray.GetPoint(h.distance);
        hits.push_back(h);
    }
    SortByDistance(hits);
    return hits;
}

// Costs as much as RaycastAll, since it gathers and sorts every hit before taking the first.
std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<ScreenHit> Physics::RaycastAllFromScreen(Vector2 screenPosition) {
    std::vector<ScreenHit> out;
    Camera* cam = Camera::main();
    if (!cam) return out;
    Ray ray = cam->ScreenPointToRay(Vector3(screenPosition));
    // Hits count up to the depth between the clip planes, measured along the ray: planes at 0.3
    // and 1000 give 999.7.
    float reach = cam->farClipPlane - cam->nearClipPlane;
    for (const RaycastHit& h : RaycastAll(ray, reach)) out.push_back({h.collider, nullptr, h.point, h.normal, h.distance});
    for (const ScreenHit& h : Physics2D::GetRayIntersectionAll(ray, reach)) out.push_back(h);
    // Each list comes sorted, but joined they are not. On equal distance the 3D hit stays ahead of
    // the 2D one, having been added first.
    SortByDistance(out);
    return out;
}

std::optional<ScreenHit> Physics::RaycastFromScreen(Vector2 screenPosition) {
    auto hits = RaycastAllFromScreen(screenPosition);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    if (!Application::Exists()) return std::nullopt;
    float m = direction.Magnitude();
    // A direction without length cannot be normalized, so it hits nothing. Otherwise (3, 4) has
    // length 5 and becomes (0.6, 0.8), which keeps distance in world units.
    if (m < 1e-9f) return std::nullopt;
    Vector2 dir = direction * (1.0f / m);
    std::optional<RaycastHit2D> best;
    for (Collider2D* c : PhysicsWorld::Current().Colliders2D(layerMask)) {
        RaycastHit2D h;
        if (!c->IntersectRay(origin, dir, h.distance, h.normal) || h.distance > distance) continue;
        // On a tie the collider listed first stays the best.
        if (best && best->distance <= h.distance) continue;
        h.collider = c;
        h.point = origin + dir * h.distance;
        best = h;
    }
    return best;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    if (!Application::Exists()) return nullptr;
    for (Collider2D* c : PhysicsWorld::Current().Colliders2D(layerMask))
        if (c->OverlapPoint(point)) return c;
    return nullptr;
}

std::vector<ScreenHit> Physics2D::GetRayIntersectionAll(const Ray& rayIn, float distance, int layerMask) {
    std::vector<ScreenHit> out;
    if (!Application::Exists()) return out;
    Ray ray(rayIn.origin, rayIn.direction);
    // A ray that runs parallel to the colliders' planes never crosses them, and the division below
    // needs a z part.
    if (std::fabs(ray.direction.z) < 1e-9f) return out;
    for (Collider2D* c : PhysicsWorld::Current().Colliders2D(layerMask)) {
        // From z -10 with direction z 1, a collider at z 0 is met at t = 10. A negative t lies
        // behind the origin.
        float t = (c->transform()->position().z - ray.origin.z) / ray.direction.z;
        if (t < 0 || t > distance) continue;
        Vector3 p = ray.GetPoint(t);
        if (!c->OverlapPoint({p.x, p.y})) continue;
        // The reported normal simply faces back along the ray.
        out.push_back({nullptr, c, p, -ray.direction, t});
    }
    SortByDistance(out);
    return out;
}

}  // namespace engine
