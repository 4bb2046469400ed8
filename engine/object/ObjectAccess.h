/*
 * Hands out references into private object state, so runtime code can read and write flags, links
 * and owning lists in place.
 */
#pragma once
// Internal access to object state for the runtime's own files.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace engine {
struct ObjectAccess {
    static bool& Destroying(Object* o) { return o->destroying_; }
    static bool& DestroyRequested(Object* o) { return o->destroyRequested_; }
    static Scene*& SceneOf(GameObject* g) { return g->scene_; }
    static GameObject*& ParentOf(GameObject* g) { return g->parent_; }
    static std::vector<std::unique_ptr<GameObject>>& Children(GameObject* g) { return g->children_; }
    static std::vector<std::unique_ptr<Component>>& ComponentsOf(GameObject* g) { return g->components_; }
    // Writing this flag runs no hooks; OnHierarchyActiveChanged collects the objects that flipped
    // and refreshes their behaviours afterwards.
    static bool& ActiveInHierarchy(GameObject* g) { return g->activeInHierarchy_; }
    static void Attach(GameObject* g, std::unique_ptr<Component> c) { g->Attach(std::move(c)); }
};
}  // namespace engine
