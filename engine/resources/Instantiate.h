#pragma once
// Instantiating built-in templates. The builder runs inside a construction scope: Awake and
// OnEnable of the whole tree run once it is complete, before Instantiate returns (when the
// tree ends up active); Start runs in the Start phase of a later frame, never inside Instantiate,
// so the caller can fill the new object first.
#include <typeinfo>

#include "engine/object/GameObject.h"
#include "engine/resources/Template.h"

namespace engine {

// The new root, placed under `parent` as its last child (null: a root of the active scene, or of
// the scene being built). With worldPositionStays the template root's own placement is kept as
// its world placement; otherwise as its placement relative to `parent`.
// Null, with a log line, for an empty template or a builder that made nothing.
GameObject* Instantiate(const Template& tpl, Transform* parent = nullptr, bool worldPositionStays = false);

// The component T on the new root. When the template's root has no T, the tree is removed before
// any of its hooks ran, a log line names the template and the class, and the result is null.
template <class T>
T* Instantiate(const Template& tpl, Transform* parent = nullptr, bool worldPositionStays = false) {
    GameObject* root = detail::InstantiateTemplate(
        tpl, parent, worldPositionStays, [](GameObject* g) { return g->GetComponent<T>() != nullptr; },
        typeid(T).name());
    return root ? root->GetComponent<T>() : nullptr;
}

}  // namespace engine
