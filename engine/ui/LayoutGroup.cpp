/*
 * Supplies what concrete layout groups share: a per-application registry of groups, the choice of
 * children that take part, their size wishes and the arithmetic for placing them. OnEnable and
 * OnDisable maintain the registry, which ActiveGroups reads. A group's SetLayout can draw on
 * RectChildren, LayoutChildSizes, StartOffset and SetChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

namespace {
struct ActiveLayoutGroups {
    std::vector<Ref<LayoutGroup>> groups;
};
ActiveLayoutGroups& Registry() { return Application::Current().Service<ActiveLayoutGroups>(); }

float RectSize(const RectTransform* rt, int axis) {
    Rect r = rt->rect();
    return axis == 0 ? r.width : r.height;
}

const LayoutElement* ElementOf(const RectTransform* rt) {
    auto* e = rt->GetComponent<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}
}  // namespace

RectTransform* LayoutGroup::rectTransform() const { return gameObject()->rectTransform(); }

void LayoutGroup::OnEnable() { Registry().groups.push_back(this); }

void LayoutGroup::OnDisable() {
    auto& g = Registry().groups;
    // Also drops handles whose group is already gone, so the list does not collect dead entries.
    std::erase_if(g, [this](const Ref<LayoutGroup>& r) { return !r || r.Get() == this; });
}

std::vector<LayoutGroup*> LayoutGroup::ActiveGroups() {
    std::vector<LayoutGroup*> out;
    auto& g = Registry().groups;
    std::erase_if(g, [](const Ref<LayoutGroup>& r) { return !r; });
    for (auto& r : g)
        if (r->isActiveAndEnabled()) out.push_back(r.Get());
    return out;
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    GameObject* go = gameObject();
    for (size_t i = 0; i < go->childCount(); ++i) {
        GameObject* ch = go->child(i);
        RectTransform* rt = ch->rectTransform();
        // A child awaiting destruction is still listed by its parent, but it must no longer take
        // up space.
        if (!rt || !ch->activeSelf() || ch->IsDestroyRequested()) continue;
        if (auto* e = ElementOf(rt); e && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = int(childAlignment);
    // The anchor value counts row by row through a 3 x 3 grid. Value 5 is column 2, row 1, giving
    // 1 on the x axis and 0.5 on the y axis; the division must stay an integer one to yield the
    // row.
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    float pad = float(axis == 0 ? padding.horizontal() : padding.vertical());
    float surplus = RectSize(rectTransform(), axis) - (requiredSpace + pad);
    // With width 100, padding 10 on each side and content 40, the surplus is 40, so centred
    // content starts at 10 + 20 = 30. Content that is too large gives a negative surplus and,
    // unless aligned left or upper, starts before the padding edge.
    return float(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->anchorMin = {0, 1};
    child->anchorMax = {0, 1};
    Vector2 sd = child->sizeDelta;
    if (size >= 0) (axis == 0 ? sd.x : sd.y) = size;
    child->sizeDelta = sd;
    float s = axis == 0 ? sd.x : sd.y;
    Vector2 p = child->anchoredPosition();
    // Local y grows upwards while pos counts down from the top, hence the negation. With pos 10,
    // size 20 and pivot 0.5, y becomes -20.
    if (axis == 0) p.x = pos + s * child->pivot.x;
    else p.y = -pos - s * (1 - child->pivot.y);
    child->SetAnchoredPosition(p);
}

ChildSizes LayoutChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand) {
    ChildSizes s;
    const LayoutElement* e = ElementOf(child);
    if (!controlSize) {
        // An uncontrolled child keeps its own size, so its LayoutElement is not consulted, not
        // even for flexible size.
        s.min = s.preferred = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
    } else {
        float own = RectSize(child, axis);
        if (auto* g = child->GetComponent<LayoutGroup>(); g && g->enabled()) own = g->PreferredSize(axis);
        float min = e ? (axis == 0 ? e->minWidth : e->minHeight) : -1;
        float pref = e ? (axis == 0 ? e->preferredWidth : e->preferredHeight) : -1;
        s.min = min >= 0 ? min : 0;
        // Preferred never falls below the minimum: min 50 with preferred 30 yields 50.
        s.preferred = std::max(s.min, pref >= 0 ? pref : own);
        float flex = e ? (axis == 0 ? e->flexibleWidth : e->flexibleHeight) : -1;
        s.flexible = flex > 0 ? flex : 0;
    }
    if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

}  // namespace engine
