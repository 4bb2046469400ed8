#pragma once
// Base of the layout groups: places the active rect children of its object (those without an
// ignoring LayoutElement) inside its rectangle less the padding. Children are anchored to the
// upper-left corner of the group. Layouts are applied at each canvas update and by
// LayoutRebuilder::ForceRebuildLayoutImmediate; outer groups first, so a nested group sees the
// size its parent gave it.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    RectTransform* rectTransform() const;
    // Places the children; the group's own size is left as it is.
    virtual void SetLayout() = 0;
    // The size the children need along axis 0 (width) or 1 (height), padding included.
    virtual float PreferredSize(int axis) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Every active, enabled layout group (for the canvas update).
    static std::vector<LayoutGroup*> ActiveGroups();

protected:
    std::vector<RectTransform*> RectChildren() const;
    // 0 for left/upper, 0.5 for centre/middle, 1 for right/lower.
    float AlignmentOnAxis(int axis) const;
    // Where content of `requiredSpace` (padding excluded) starts, from the left or top edge.
    float StartOffset(int axis, float requiredSpace) const;
    // Puts a child at `pos` from the left (axis 0) or top (axis 1) edge; size < 0 keeps its size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1);
};

// Layout sizes of one child along an axis, as groups see them.
struct ChildSizes {
    float min = 0, preferred = 0, flexible = 0;
};
ChildSizes LayoutChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand);

}  // namespace engine
