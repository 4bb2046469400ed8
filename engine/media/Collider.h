#pragma once
// 3D colliders for ray casts (there is no collision response). A collider takes part in queries
// while it is active and enabled and its scene is loaded. Shapes follow their transform: position,
// rotation and scale (a sphere's radius scales with the largest axis).
#include "engine/media/Ray.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    GameObject* gameObject() const;
    Transform* transform() const;
};

class Collider : public Behaviour {
public:
    // Where `ray` (unit direction) first enters the shape: true with the distance along the ray and
    // the surface normal. A ray that starts inside the shape does not hit it.
    virtual bool IntersectRay(const Ray& ray, float& distance, Vector3& normal) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();
    bool IntersectRay(const Ray& ray, float& distance, Vector3& normal) const override;
};

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    bool IntersectRay(const Ray& ray, float& distance, Vector3& normal) const override;
};

}  // namespace engine
