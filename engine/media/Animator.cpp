/*
 * Stores animation parameters by name and relays animation events to listeners and sibling
 * components. Reading a name that was never set gives false or zero and adds no entry. An event
 * reaches the listeners first and then the receivers, and either may destroy objects on the way,
 * so delivery holds Ref handles and checks them again before use.
 */
#include "engine/media/Animator.h"

#include "engine/object/GameObject.h"

namespace engine {
namespace {
template <class M, class V>
V Lookup(const M& m, const std::string& key, V fallback) {
    auto it = m.find(key);
    return it == m.end() ? fallback : it->second;
}
}  // namespace

void Animator::SetTrigger(const std::string& name) {
    triggers_[name] = true;
    // Setting a trigger twice leaves one flag but two history entries, and ResetTrigger leaves the
    // history alone.
    fired_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

bool Animator::GetTrigger(const std::string& name) const { return Lookup(triggers_, name, false); }
bool Animator::GetBool(const std::string& name) const { return Lookup(bools_, name, false); }
float Animator::GetFloat(const std::string& name) const { return Lookup(floats_, name, 0.0f); }
int Animator::GetInteger(const std::string& name) const { return Lookup(ints_, name, 0); }

bool Animator::RaiseAnimationEvent(const std::string& name) {
    if (!isActiveAndEnabled()) return false;
    Ref<Animator> self(this);
    onAnimationEvent.Invoke(name);
    // A listener may have destroyed this animator, so no member is touched after this point.
    if (!self) return true;
    // A receiver may add or destroy components: walk a snapshot of handles.
    std::vector<Ref<Component>> receivers;
    for (auto& c : gameObject()->Components())
        if (dynamic_cast<IAnimationEventReceiver*>(c.get())) receivers.push_back(c.get());
    for (auto& ref : receivers)
        if (auto* r = dynamic_cast<IAnimationEventReceiver*>(ref.Get())) r->OnAnimationEvent(name);
    return true;
}

}  // namespace engine
