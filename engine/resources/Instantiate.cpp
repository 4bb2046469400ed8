/*
 * Turns a template into a live object tree. The builder, the accept check and the parenting run
 * inside one construction scope, so the tree's hooks run only when it is complete and in its
 * place. A rejected root is destroyed within that scope, before any hook has run.
 */
#include "engine/resources/Instantiate.h"

#include <boost/core/demangle.hpp>

#include "engine/log/Log.h"
#include "engine/object/ObjectRuntime.h"
#include "engine/object/Transform.h"

namespace engine {
namespace detail {

GameObject* InstantiateTemplate(const Template& tpl, Transform* parent, bool worldPositionStays,
                                const std::function<bool(GameObject*)>& accept, const char* componentType) {
    if (!tpl) {
        Log::Write("Instantiate: the template is empty (Resources::Load found nothing at its path)");
        return nullptr;
    }
    auto& rt = ObjectRuntime::Current();
    rt.BeginConstruction();
    // A weak handle, because hooks run by EndConstruction may destroy the tree; Get() then returns
    // null instead of a dangling pointer.
    Ref<GameObject> root;
    try {
        root = tpl.entry_->builder ? tpl.entry_->builder() : nullptr;
        if (!root) {
            Log::Write("Instantiate: the builder of '" + tpl.path() + "' made no object");
        } else if (accept && !accept(root.Get())) {
            Log::Write("Instantiate: template '" + tpl.path() + "' has no " + boost::core::demangle(componentType) +
                       " on its root; nothing was created (ask for the class its root carries)");
            Object::DestroyImmediate(root.Get());
        } else if (parent) {
            root->transform()->SetParent(parent, worldPositionStays);
        }
    } catch (...) {
        // Closes the scope before rethrowing, so a throwing builder does not leave it open.
        rt.EndConstruction();
        throw;
    }
    rt.EndConstruction();  // Awake/OnEnable of the whole tree; they may destroy it
    return root.Get();
}

}  // namespace detail

GameObject* Instantiate(const Template& tpl, Transform* parent, bool worldPositionStays) {
    return detail::InstantiateTemplate(tpl, parent, worldPositionStays, nullptr, nullptr);
}

}  // namespace engine
