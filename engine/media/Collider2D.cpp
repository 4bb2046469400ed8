/*
 * Enters 2D colliders in the physics world while they are enabled and answers point and ray
 * queries against boxes and circles. Each ray query first asks its own OverlapPoint, so an origin
 * inside or on the edge is reported at distance 0 and the later steps deal only with outside
 * origins. Boxes are tested in local space, so they may be rotated, and circles in world space.
 * Distance and normal are written only on a hit.
 */
#include "engine/media/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/media/PhysicsWorld.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {
namespace {
float& At(Vector2& v, int i) { return i == 0 ? v.x : v.y; }
float At(const Vector2& v, int i) { return i == 0 ? v.x : v.y; }
}  // namespace

GameObject* RaycastHit2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

void Collider2D::OnEnable() { PhysicsWorld::Current().colliders2D.push_back(this); }
void Collider2D::OnDisable() { Unlist(PhysicsWorld::Current().colliders2D, this); }

bool BoxCollider2D::OverlapPoint(Vector2 p) const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    if (std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f) return false;
    // Taking the collider's own z puts the point in its plane, so depth does not affect the x-y
    // result.
    Vector3 local = t->InverseTransformPoint({p.x, p.y, t->position().z});
    return std::fabs(local.x - offset.x) <= std::fabs(size.x) * 0.5f &&
           std::fabs(local.y - offset.y) <= std::fabs(size.y) * 0.5f;
}

bool BoxCollider2D::IntersectRay(Vector2 origin, Vector2 direction, float& distance, Vector2& normal) const {
    if (OverlapPoint(origin)) {
        distance = 0;
        // No surface was crossed, so the normal simply faces back along the ray.
        normal = direction * -1.0f;
        return true;
    }
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    // OverlapPoint also returns false for a flattened box, so the scale has to be checked again
    // before the inverse matrix is used.
    if (std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f) return false;
    Matrix4x4 toLocal = t->worldToLocalMatrix();
    Vector3 o3 = toLocal.MultiplyPoint({origin.x, origin.y, t->position().z});
    // Left at its local length so that the ray parameter stays a world distance under scaling.
    Vector3 d3 = toLocal.MultiplyVector({direction.x, direction.y, 0});
    Vector2 o{o3.x - offset.x, o3.y - offset.y}, d{d3.x, d3.y};
    float tMin = -std::numeric_limits<float>::infinity(), tMax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 1;
    for (int i = 0; i < 2; ++i) {
        float half = std::fabs(At(size, i)) * 0.5f, oi = At(o, i), di = At(d, i);
        if (std::fabs(di) < 1e-12f) {
            if (std::fabs(oi) > half) return false;
            continue;
        }
        float t1 = (-half - oi) / di, t2 = (half - oi) / di;
        float sg = -1;
        if (t1 > t2) { std::swap(t1, t2); sg = 1; }
        if (t1 > tMin) { tMin = t1; axis = i; sign = sg; }
        tMax = std::min(tMax, t2);
        // The ray left one slab before entering the other. For a 2 by 1 box, origin (-3, 0) and
        // direction (0.6, 0.8), x spans 3.33 to 6.67 but y ends at 0.625, so it misses.
        if (tMin > tMax) return false;
    }
    // Inside origins were handled above, so a negative entry here means the box is behind the ray.
    if (axis < 0 || tMin < 0) return false;
    distance = tMin;
    Vector2 n;
    At(n, axis) = sign;
    Vector3 w = t->TransformDirection({n.x, n.y, 0});
    normal = Vector2{w.x, w.y};
    float m = normal.Magnitude();
    if (m > 1e-6f) normal = normal * (1.0f / m);
    return true;
}

// The z scale is ignored because it does not change the shape in the plane.
static float CircleRadius(const CircleCollider2D& c) {
    Vector3 s = c.transform()->lossyScale();
    return std::fabs(c.radius) * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 p) const {
    Vector3 c = transform()->TransformPoint({offset.x, offset.y, 0});
    float r = CircleRadius(*this);
    Vector2 d{p.x - c.x, p.y - c.y};
    // Comparing squares avoids a root, and points exactly on the rim count as inside.
    return d.x * d.x + d.y * d.y <= r * r;
}

bool CircleCollider2D::IntersectRay(Vector2 origin, Vector2 direction, float& distance, Vector2& normal) const {
    if (OverlapPoint(origin)) {
        distance = 0;
        normal = direction * -1.0f;
        return true;
    }
    Vector3 c3 = transform()->TransformPoint({offset.x, offset.y, 0});
    Vector2 c{c3.x, c3.y}, oc = origin - c;
    float r = CircleRadius(*this);
    float b = oc.x * direction.x + oc.y * direction.y;
    // With a unit direction the quadratic's leading factor is 1 and drops out. Radius 2 seen from
    // 5 units away gives b = -5, disc = 25 - 21 = 4 and distance 5 - 2 = 3.
    float disc = b * b - (oc.x * oc.x + oc.y * oc.y - r * r);
    if (b > 0 || disc < 0) return false;
    distance = -b - std::sqrt(disc);
    Vector2 p = origin + direction * distance, n = p - c;
    float m = n.Magnitude();
    // A circle shrunk to almost a point has no usable outward direction, so the normal faces back
    // along the ray instead of dividing by nearly zero.
    normal = m > 1e-6f ? n * (1.0f / m) : direction * -1.0f;
    return true;
}

}  // namespace engine
