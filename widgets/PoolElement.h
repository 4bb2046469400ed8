#pragma once
// The marker on every copy a pool made: the template and asset name it was made for, its owning
// pool, whether a caller holds it, and its scale as made. Main loop only.
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Template.h"

namespace Pool {

class PoolInstance;

// A view that holds state from its last use (a card, click listeners) implements this; the pool
// calls it on every component of a copy it takes back, so a reused copy never shows or opens
// what it showed before.
class IPooledView {
public:
    virtual ~IPooledView() = default;
    virtual void OnBackToPool() = 0;
};

class PoolElement : public engine::Behaviour {
public:
    std::string AssetName;  // "" for copies made without one
    engine::Template Prefab;
    engine::Ref<PoolInstance> ParentPool;  // null once the pool is destroyed

    // Filled by the subsystem of the card-drag and drop-swap handlers when it lands: switches
    // them off on a returned copy (the caller switches them on when it places the copy again).
    static inline std::function<void(engine::GameObject* copy)> DisableDragHandlers;

    bool InUse() const { return inUse_; }
    void SetInUse(bool value) { inUse_ = value; }

    void Awake() override;
    // Taken by a caller: in use and shown.
    void Use();
    // Without a pool the copy is destroyed. Otherwise it moves under the pool's container (its
    // world placement kept), is hidden, its views reset and drag handlers switched off, its
    // scale set back to the one it was made with, and it is free.
    void BackToPool();

private:
    bool inUse_ = false;
    engine::Vector3 _stockScale = engine::Vector3::one();
    engine::Ref<engine::Transform> _transform;
};

}  // namespace Pool
