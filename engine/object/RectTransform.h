#pragma once
// Placement of a UI element: a rectangle anchored inside its parent's rectangle. The anchored
// position is the pivot's offset from the anchor reference point (localPosition x and y).
#include "engine/object/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 anchoredPosition() const { return {localPosition.x, localPosition.y}; }
    void SetAnchoredPosition(Vector2 p) { localPosition.x = p.x; localPosition.y = p.y; }

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 out[4]) const;
    // Axis-aligned bounds of the world corners in the x-y plane (screen space for overlay canvases).
    Rect WorldRect() const;
    // Stretches to fill the parent (anchors 0..1, no size delta, centred pivot, no offset).
    void Stretch();

    Vector3 LocalOrigin() const override;
};

}  // namespace engine
