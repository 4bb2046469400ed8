#pragma once
// Group settings for a subtree: alpha multiplies the look only (never blocks hits); blocksRaycasts
// false lets hits pass through the whole subtree; interactable false makes the Selectables below
// non-interactable (they still block hits). ignoreParentGroups stops the walk up at this group.
#include "engine/object/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Alpha of this group times the groups above it (until one ignores its parents).
    float EffectiveAlpha() const;
};

// Whether the groups above `go` (active and enabled ones) allow interaction / block hits.
class GameObject;
bool GroupsAllowInteraction(const GameObject* go);
bool GroupsBlockRaycasts(const GameObject* go);

}  // namespace engine
