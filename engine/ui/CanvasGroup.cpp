#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"

namespace engine {

namespace {
// Visits the active, enabled groups from `go` upwards until one ignores its parents; stops early
// when `visit` returns false.
template <class F> void WalkGroups(const GameObject* go, F&& visit) {
    for (const GameObject* g = go; g; g = g->parent())
        for (auto* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            if (group->ignoreParentGroups) return;
        }
}
}  // namespace

float CanvasGroup::EffectiveAlpha() const {
    float a = 1;
    WalkGroups(gameObject(), [&](const CanvasGroup& g) { a *= g.alpha; return true; });
    return a;
}

bool GroupsAllowInteraction(const GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](const CanvasGroup& g) { ok = g.interactable; return ok; });
    return ok;
}

bool GroupsBlockRaycasts(const GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](const CanvasGroup& g) { ok = g.blocksRaycasts; return ok; });
    return ok;
}

}  // namespace engine
