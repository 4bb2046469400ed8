#pragma once
// Internal to engine/media: the per-application lists of enabled colliders and bodies, the frame
// hook that integrates bodies and the EventSystem raycaster for taps on colliders.
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/IRaycaster.h"

namespace engine {

class Application;
class Collider;
class Collider2D;
class EventSystem;
class Rigidbody2D;

class PhysicsWorld final : public IRaycaster {
public:
    explicit PhysicsWorld(Application& app);
    ~PhysicsWorld() override;
    static PhysicsWorld& Current();

    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<Collider2D>> colliders2D;
    std::vector<Ref<Rigidbody2D>> bodies;

    // Live entries whose object is in a loaded scene and whose layer is in the mask.
    std::vector<Collider*> Colliders(int layerMask) const;
    std::vector<Collider2D*> Colliders2D(int layerMask) const;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) override;

private:
    void StepBodies();
    Application& app_;
    EventSystem* events_ = nullptr;
    int hook_ = 0;
};

template <class T, class U>
void Unlist(std::vector<Ref<T>>& list, const U* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.Get() == item; });
}

}  // namespace engine
