#pragma once
// Delivery of handler calls to the components of an object. Only active and enabled behaviours
// (and plain components) receive them; components are visited over a snapshot, so a handler may
// add or destroy components.
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ExecuteEvents {

namespace detail {
inline bool ShouldSend(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
    return c->gameObject()->activeInHierarchy();
}
}  // namespace detail

// True when `go` has a component that would receive H.
template <class H> bool CanHandle(const GameObject* go) {
    if (!go) return false;
    for (auto& c : go->Components())
        if (dynamic_cast<H*>(c.get()) && detail::ShouldSend(c.get())) return true;
    return false;
}

// Calls `fn` on every receiving H of `go`; true when at least one ran.
template <class H> bool Execute(GameObject* go, PointerEventData& data, void (H::*fn)(PointerEventData&)) {
    if (!go) return false;
    std::vector<Ref<Component>> snapshot;
    for (auto& c : go->Components())
        if (dynamic_cast<H*>(c.get())) snapshot.emplace_back(c.get());
    bool ran = false;
    for (auto& ref : snapshot) {
        Component* c = ref.Get();
        if (!c || !detail::ShouldSend(c)) continue;
        (dynamic_cast<H*>(c)->*fn)(data);
        ran = true;
    }
    return ran;
}

// The first object from `go` upwards that can handle H, or null.
template <class H> GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
        if (CanHandle<H>(g)) return g;
    return nullptr;
}

// Executes on the first object from `go` upwards that can handle H; returns it, or null.
template <class H> GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data, void (H::*fn)(PointerEventData&)) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, data, fn);
    return target;
}

}  // namespace engine::ExecuteEvents
