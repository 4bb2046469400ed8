#pragma once
// Hit testing of the UI: which graphics lie under a screen point, top first. Counts the root
// canvases that are active and enabled (world-space canvases excluded: they are 3D objects) and,
// inside them, graphics that are active, enabled and raycast targets, inside every mask above
// them and not under a canvas group that lets hits through. Order: canvas sorting order, then
// drawing order (hierarchy order of the canvases, then parents before children and later
// siblings on top). Alpha never matters.
#include <cstdint>
#include <vector>

#include "engine/object/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class UiRaycaster {
public:
    static void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& out);
    // Sibling indices from the scene roots (`roots` as ObjectRuntime::AllRoots gives them) down to
    // `go`: within one sorting order, a smaller path is drawn first.
    static std::vector<int> HierarchyPath(const GameObject* go, const std::vector<GameObject*>& roots);
};

// One hit-test pass for many points (describing a whole screen): the raycast targets as they are
// when it is made, top first and filed by screen area, so that each point costs the targets filed
// where it lies instead of a walk over the whole UI. Valid until the UI changes.
class UiHitTest {
public:
    UiHitTest();
    // The object Raycast would give first at `p`; null when no UI element is hit there.
    GameObject* TopAt(Vector2 p) const;

private:
    struct Target {
        Rect rect;
        Rect clip;     // the masks above, intersected
        bool clipped;  // there is a mask above
        GameObject* object;
    };
    int CellOf(float v, float cell, int count) const;
    std::vector<Target> targets_;  // top first
    std::vector<std::vector<uint32_t>> cells_;
    float width_ = 0, height_ = 0, cellWidth_ = 1, cellHeight_ = 1;
};

}  // namespace engine
