#pragma once
// Lays out children in a row (horizontal) or a column (vertical, top to bottom) with `spacing`
// between them. With childControl* the group sets the children's sizes (preferred sizes, plus
// a share of the spare room for flexible or force-expanded children); without it, children keep
// their sizes and force-expand only spreads their slots.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayout() override;
    float PreferredSize(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void SetAlongMainAxis(int axis);
    void SetAlongCrossAxis(int axis);
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
