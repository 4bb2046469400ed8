#pragma once
// Hit testing of the UI: which graphics lie under a screen point, top first. Counts the root
// canvases that are active and enabled (world-space canvases excluded: they are 3D objects) and,
// inside them, graphics that are active, enabled and raycast targets, inside every mask above
// them and not under a canvas group that lets hits through. Order: canvas sorting order, then
// drawing order (hierarchy order of the canvases, then parents before children and later
// siblings on top). Alpha never matters.
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace engine {

class UiRaycaster {
public:
    static void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& out);
    // Sibling indices from the scene roots (`roots` as ObjectRuntime::AllRoots gives them) down to
    // `go`: within one sorting order, a smaller path is drawn first.
    static std::vector<int> HierarchyPath(const GameObject* go, const std::vector<GameObject*>& roots);
};

}  // namespace engine
