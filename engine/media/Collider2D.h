#pragma once
// 2D colliders in the x-y plane, for point and ray queries (there is no collision response). They
// take part while active and enabled in a loaded scene, and follow their transform (a circle's
// radius scales with the larger of x and y).
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"

namespace engine {

class Collider2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    GameObject* gameObject() const;
    Transform* transform() const;
};

class Collider2D : public Behaviour {
public:
    Vector2 offset;

    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    // Where the ray (unit direction) meets the shape; a ray starting inside hits at distance 0.
    virtual bool IntersectRay(Vector2 origin, Vector2 direction, float& distance, Vector2& normal) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    bool OverlapPoint(Vector2 worldPoint) const override;
    bool IntersectRay(Vector2 origin, Vector2 direction, float& distance, Vector2& normal) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool OverlapPoint(Vector2 worldPoint) const override;
    bool IntersectRay(Vector2 origin, Vector2 direction, float& distance, Vector2& normal) const override;
};

}  // namespace engine
