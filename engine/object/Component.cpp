/*
 * Resolves a component's shortcuts through its owning object and carries out the destruction of a
 * single component: hooks first, then removal from the owner's list, then the free.
 */
#include "engine/object/Component.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectAccess.h"
#include "engine/object/Transform.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }

void Component::DestroyNow() {
    if (this == gameObject_->transform()) {
        Log::Write("Destroy: a Transform cannot be destroyed on its own; destroy its GameObject instead");
        // Withdraws the request, since the Transform lives on with its object.
        ObjectAccess::DestroyRequested(this) = false;
        return;
    }
    ObjectAccess::Destroying(this) = true;
    ObjectAccess::DestroyRequested(this) = true;
    // OnDisable or OnDestroy may free this component; the Ref then turns null and no member is
    // touched afterwards.
    Ref<Component> self(this);
    if (auto* b = dynamic_cast<Behaviour*>(this)) ObjectRuntime::Current().DestroyBehaviourHooks(b);
    if (!self) return;
    auto& comps = ObjectAccess::ComponentsOf(gameObject_);
    auto it = std::find_if(comps.begin(), comps.end(), [this](auto& c) { return c.get() == this; });
    if (it == comps.end()) return;
    // Taken out before the erase, so the destructor runs when the list no longer holds the
    // component.
    std::unique_ptr<Component> owned = std::move(*it);
    comps.erase(it);
    owned.reset();
}

}  // namespace engine
