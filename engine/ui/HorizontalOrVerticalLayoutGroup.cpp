/*
 * Lays children out in one line, treating the two axes separately: along the main axis they share
 * the room one after another, across it each is sized and aligned alone. An axis is 0 for x and 1
 * for y, and vertical_ only selects which of them is the main one. PreferredSize applies the same
 * split, summing along the line and taking the largest child across it.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/object/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    int main = vertical_ ? 1 : 0;
    SetAlongMainAxis(main);
    SetAlongCrossAxis(1 - main);
}

void HorizontalOrVerticalLayoutGroup::SetAlongCrossAxis(int axis) {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Rect r = rectTransform()->rect();
    float inner = (axis == 0 ? r.width - float(padding.horizontal()) : r.height - float(padding.vertical()));
    for (RectTransform* child : RectChildren()) {
        ChildSizes s = LayoutChildSizes(child, axis, control, expand);
        // A flexible child fills the inner size, others stop at their preferred size, and none
        // goes below its minimum. With minimum 50 and preferred 120, an inner size of 200 gives
        // 200 if flexible and 120 if not; an inner size of 30 gives 50.
        float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(inner, s.min) : s.preferred);
        if (control) {
            SetChildAlongAxis(child, axis, StartOffset(axis, required), required);
        } else {
            float own = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
            // The child keeps its own size and is aligned within the room it would have been
            // given.
            float offsetInCell = (required - own) * AlignmentOnAxis(axis);
            SetChildAlongAxis(child, axis, StartOffset(axis, required) + offsetInCell);
        }
    }
}

void HorizontalOrVerticalLayoutGroup::SetAlongMainAxis(int axis) {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    auto children = RectChildren();
    std::vector<ChildSizes> sizes;
    float totalPreferred = 0, totalFlexible = 0;
    for (RectTransform* child : children) {
        sizes.push_back(LayoutChildSizes(child, axis, control, expand));
        totalPreferred += sizes.back().preferred;
        totalFlexible += sizes.back().flexible;
    }
    // The check also keeps size() - 1 from wrapping around when there are no children.
    if (!children.empty()) totalPreferred += spacing * float(children.size() - 1);
    Rect r = rectTransform()->rect();
    float inner = axis == 0 ? r.width - float(padding.horizontal()) : r.height - float(padding.vertical());
    float surplus = inner - totalPreferred;
    // Spare room is shared only if some child is flexible. When room is short nothing shrinks:
    // slots stay at their preferred size and run past the inner edge.
    bool spread = totalFlexible > 0 && surplus > 0;
    // Spread slots fill the whole inner size, so they start at the padding; otherwise the block is
    // aligned as a whole.
    float pos = spread ? float(axis == 0 ? padding.left : padding.top) : StartOffset(axis, totalPreferred);
    for (size_t i = 0; i < children.size(); ++i) {
        // Preferred sizes 100 and 50 with spacing 10 in 300 leave 140; with equal flexibility the
        // slots become 170 and 120.
        float slot = sizes[i].preferred + (spread ? surplus * sizes[i].flexible / totalFlexible : 0);
        if (control) {
            SetChildAlongAxis(children[i], axis, pos, slot);
        } else {
            float own = axis == 0 ? children[i]->sizeDelta.x : children[i]->sizeDelta.y;
            SetChildAlongAxis(children[i], axis, pos + (slot - own) * AlignmentOnAxis(axis));
        }
        pos += slot + spacing;
    }
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    bool main = axis == (vertical_ ? 1 : 0);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float total = 0;
    auto children = RectChildren();
    for (RectTransform* child : children) {
        // Expand is passed as false because force-expand only hands out spare room and must not
        // raise the preferred size.
        float p = LayoutChildSizes(child, axis, control, false).preferred;
        total = main ? total + p : std::max(total, p);
    }
    if (main && !children.empty()) total += spacing * float(children.size() - 1);
    return total + float(axis == 0 ? padding.horizontal() : padding.vertical());
}

}  // namespace engine
