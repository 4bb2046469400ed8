/*
 * Enters 3D colliders in the physics world while they are enabled and computes where a ray first
 * enters a box or a sphere. The box test moves the ray into local space and intersects three
 * slabs, while the sphere test solves a quadratic in world space. Both write distance and normal
 * only on a hit, and both rely on a unit direction for the distance to be in world units.
 */
#include "engine/media/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/media/PhysicsWorld.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {
namespace {
float& At(Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
float At(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
bool Degenerate(Vector3 s) { return std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f || std::fabs(s.z) < 1e-9f; }
}  // namespace

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

void Collider::OnEnable() { PhysicsWorld::Current().colliders.push_back(this); }
void Collider::OnDisable() { Unlist(PhysicsWorld::Current().colliders, this); }

bool BoxCollider::IntersectRay(const Ray& ray, float& distance, Vector3& normal) const {
    const Transform* t = transform();
    // A scale of zero on an axis has no inverse, so the local-space test below could not work.
    if (Degenerate(t->lossyScale())) return false;
    // In the box's own space the ray parameter stays the world distance (the map is affine).
    Matrix4x4 toLocal = t->worldToLocalMatrix();
    Vector3 o = toLocal.MultiplyPoint(ray.origin) - center;
    // This must not be normalized. At scale 2, a unit box seen from 5 units away has local origin
    // -2.5 and direction 0.5, giving (-0.5 + 2.5) / 0.5 = 4, the true world distance.
    Vector3 d = toLocal.MultiplyVector(ray.direction);
    float tMin = -std::numeric_limits<float>::infinity(), tMax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 1;
    for (int i = 0; i < 3; ++i) {
        float half = std::fabs(At(size, i)) * 0.5f, oi = At(o, i), di = At(d, i);
        if (std::fabs(di) < 1e-12f) {
            // A ray parallel to this slab misses if it lies outside it; otherwise the slab sets no
            // limit.
            if (std::fabs(oi) > half) return false;
            continue;
        }
        float t1 = (-half - oi) / di, t2 = (half - oi) / di;
        float s = -1;  // entering through the negative face
        if (t1 > t2) { std::swap(t1, t2); s = 1; }
        // The latest entry over the axes is where the ray enters the box, and its axis gives the
        // face.
        if (t1 > tMin) { tMin = t1; axis = i; sign = s; }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    // A negative entry also covers a box lying wholly behind the origin.
    if (axis < 0 || tMin < 0) return false;  // parallel inside, or starting inside
    distance = tMin;
    Vector3 n;
    At(n, axis) = sign;
    normal = (t->rotation() * n).Normalized();
    return true;
}

bool SphereCollider::IntersectRay(const Ray& ray, float& distance, Vector3& normal) const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    float r = std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    Vector3 c = t->TransformPoint(center);
    Vector3 oc = ray.origin - c;
    float b = Vector3::Dot(oc, ray.direction);
    float cc = Vector3::Dot(oc, oc) - r * r;
    if (cc <= 0) return false;  // starts inside
    float disc = b * b - cc;
    // A positive b means the ray is heading away from the centre, and a negative discriminant
    // means it passes by.
    if (b > 0 || disc < 0) return false;
    // The smaller root is the near side: radius 1 seen from 5 units away gives b = -5, disc = 1
    // and distance 4.
    distance = -b - std::sqrt(disc);
    normal = (ray.GetPoint(distance) - c).Normalized();
    return true;
}

}  // namespace engine
