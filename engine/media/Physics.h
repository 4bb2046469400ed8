#pragma once
// Ray casts against the 3D colliders (and, from the screen, the 2D ones too) of the loaded scenes.
// Taps reach colliders through the EventSystem: the first enabled collider installs a raycaster
// there that casts the main camera's ray, ranked below every UI hit.
#include <limits>
#include <optional>
#include <vector>

#include "engine/media/Collider.h"
#include "engine/media/Collider2D.h"

namespace engine {

constexpr int kAllLayers = ~0;

// A hit of a ray from the screen: a 3D collider or a 2D one (where the ray crosses its plane).
struct ScreenHit {
    Collider* collider = nullptr;
    Collider2D* collider2D = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    GameObject* gameObject() const;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance on objects whose layer is in layerMask.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
    // The nearest 3D or 2D collider under a screen point, seen by the main camera (none without one).
    static std::optional<ScreenHit> RaycastFromScreen(Vector2 screenPosition);
    static std::vector<ScreenHit> RaycastAllFromScreen(Vector2 screenPosition);
};

class Physics2D {
public:
    static inline Vector2 gravity{0, -9.81f};

    static std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction,
                                               float distance = Physics::kInfinity, int layerMask = kAllLayers);
    // The first collider (in enabling order) that contains the point, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
    // The 2D colliders a 3D ray meets where it crosses each one's plane (its world z), nearest first.
    static std::vector<ScreenHit> GetRayIntersectionAll(const Ray& ray, float distance = Physics::kInfinity,
                                                        int layerMask = kAllLayers);
};

}  // namespace engine
