#pragma once
// The object pool: one pool per template, so that screens reuse heavy views (card views, combo
// icons, reward rows) instead of making and destroying them at every list rebuild. A copy is
// reused only for the same template and the same asset name (the art it shows), so a reused copy
// already carries its art. The table lives as long as the application; a pool whose container
// went with its application counts as absent. Main loop only.
#include <map>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "widgets/PoolElement.h"
#include "widgets/PoolInstance.h"

namespace Pool {

class Pool {
public:
    static inline std::map<engine::Template, engine::Ref<PoolInstance>> Links;

    // A copy in use and shown, made for the asset name "".
    template <class T>
    static T* Create(const engine::Template& prefab) {
        return Create<T>(prefab, "");
    }
    template <class T>
    static T* Create(const engine::Template& prefab, const std::string& assetName) {
        PoolInstance* pool = FindOrCreatePool(prefab);
        return pool ? pool->GetObject<T>(prefab, assetName, true) : nullptr;
    }
    // A copy that stays hidden and free in the pool (pre-filling a list over frames).
    template <class T>
    static T* PreWarm(const engine::Template& prefab, const std::string& assetName) {
        PoolInstance* pool = FindOrCreatePool(prefab);
        return pool ? pool->GetObject<T>(prefab, assetName, false) : nullptr;
    }
    // The template's pool; a new one (its container living across scenes) when there is none.
    // Null for an empty template.
    static PoolInstance* FindOrCreatePool(const engine::Template& prefab);
    // A pooled copy goes back to its pool; any other object is destroyed.
    static void Destruct(engine::GameObject* gameObject);
    // Every pooled copy on the container or below it that is active in the hierarchy goes back;
    // inactive copies stay where they are.
    static void ClearTransform(engine::GameObject* contentContainer);
    // Removes the template's pool and destroys its container with the copies parked in it. Copies
    // in use elsewhere stay; given back later, they find no pool and are destroyed.
    static void DestroyPool(const engine::Template& prefab);
};

// Gives the scene change the pool's give-back; called once when the widgets register.
void RegisterPool();

}  // namespace Pool
