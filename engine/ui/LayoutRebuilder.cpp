/*
 * Runs layout from the top of a tree downwards: an object's enabled groups place its children
 * before the walk enters them.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {
void Rebuild(GameObject* go) {
    // An inactive object ends the walk for its whole subtree.
    if (!go->activeInHierarchy()) return;
    for (auto* g : go->GetComponents<LayoutGroup>())
        if (g->enabled()) g->SetLayout();
    for (size_t i = 0; i < go->childCount(); ++i) Rebuild(go->child(i));
}

bool HasGroupAbove(const GameObject* go) {
    for (const GameObject* g = go->parent(); g; g = g->parent())
        for (auto* group : g->GetComponents<LayoutGroup>())
            if (group->enabled()) return true;
    return false;
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect) Rebuild(rect->gameObject());
}

void LayoutRebuilder::RebuildAll() {
    // Groups below another enabled group are skipped as starting points, because the walk from the
    // outer one covers them.
    for (LayoutGroup* g : LayoutGroup::ActiveGroups())
        if (!HasGroupAbove(g->gameObject())) Rebuild(g->gameObject());
}

}  // namespace engine
