/*
 * Moves a content rectangle over a view rectangle, either by pointer drag or by normalized
 * position. Both paths compare the two rectangles in world space through Bounds and end in
 * MoveContentWorld, which converts the offset to the parent's units and raises the event. A drag
 * needs OnBeginDrag first, since it records the pointer and content positions that OnDrag measures
 * from.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"

namespace engine {

namespace {
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// World units per local unit of the content's parent (the content moves in its parent's space).
Vector2 ParentScale(const RectTransform* content) {
    Transform* p = content->parent();
    Vector3 s = p ? p->lossyScale() : Vector3::one();
    // A zero scale counts as 1 because callers divide by the result.
    return {s.x != 0 ? s.x : 1, s.y != 0 ? s.y : 1};
}
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject()->rectTransform();
}

void ScrollRect::Bounds(Rect& c, Rect& v) const {
    v = ViewRect() ? ViewRect()->WorldRect() : Rect{};
    RectTransform* rt = content.Get();
    c = rt ? rt->WorldRect() : v;
    Vector2 pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
    if (c.width < v.width) {
        float excess = v.width - c.width;
        // Content 60 wide in a view of 100 with pivot 0.5 is treated as 100 wide, starting 20
        // further left. After this the content is never smaller than the view, which ClampOffset
        // relies on.
        c.x -= excess * pivot.x;
        c.width = v.width;
    }
    if (c.height < v.height) {
        float excess = v.height - c.height;
        c.y -= excess * pivot.y;
        c.height = v.height;
    }
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Rect c, v;
    Bounds(c, v);
    float hidden = Size(c, axis) - Size(v, axis);
    // With nothing hidden there is no range to divide by, so the result is just one end or the
    // other.
    if (hidden <= 0) return Min(v, axis) > Min(c, axis) ? 1.0f : 0.0f;
    return (Min(v, axis) - Min(c, axis)) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    if (!content) return;
    Rect c, v;
    Bounds(c, v);
    float hidden = Size(c, axis) - Size(v, axis);
    // Inverse of NormalizedOnAxis. For a view starting at 0 with 200 hidden, value 0.25 puts the
    // content's start at -50.
    float wanted = Min(v, axis) - value * hidden;
    float delta = wanted - Min(c, axis);
    if (delta == 0) return;
    MoveContentWorld(axis == 0 ? Vector2{delta, 0} : Vector2{0, delta});
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    // Each axis moves separately, so listeners may be called twice, the first time with the old
    // vertical position.
    SetNormalizedOnAxis(p.x, 0);
    SetNormalizedOnAxis(p.y, 1);
}

void ScrollRect::MoveContentWorld(Vector2 d) {
    RectTransform* rt = content.Get();
    if (!rt || (d.x == 0 && d.y == 0)) return;
    Vector2 s = ParentScale(rt);
    rt->SetAnchoredPosition(rt->anchoredPosition() + Vector2{d.x / s.x, d.y / s.y});
    onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::ClampOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect c, v;
    Bounds(c, v);
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        float d = axis == 0 ? delta.x : delta.y;
        float cmin = Min(c, axis) + d, cmax = cmin + Size(c, axis);
        float vmin = Min(v, axis), vmax = vmin + Size(v, axis);
        // At most one end can show a gap. If a view of 0 to 100 has content of 0 to 300 moved by
        // 30, the start lies at 30 and the offset is -30.
        float o = cmin > vmin ? vmin - cmin : (cmax < vmax ? vmax - cmax : 0);
        (axis == 0 ? offset.x : offset.y) = o;
    }
    return offset;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content) return;
    dragging_ = true;
    pointerStart_ = eventData.position;
    contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* rt = content.Get();
    if (!dragging_ || !isActiveAndEnabled() || !rt) return;
    Vector2 s = ParentScale(rt);
    Vector2 moved = eventData.position - pointerStart_;
    // The target is measured from the drag's start, not the last event. A clamped drag that ran
    // past the end must therefore bring the pointer back by the excess before the content moves
    // again.
    Vector2 target = contentStart_ + Vector2{horizontal ? moved.x / s.x : 0, vertical ? moved.y / s.y : 0};
    Vector2 cur = rt->anchoredPosition();
    Vector2 world{(target.x - cur.x) * s.x, (target.y - cur.y) * s.y};
    if (movementType == MovementType::Clamped) world = world + ClampOffset(world);
    MoveContentWorld(world);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (!dragging_) return;
    dragging_ = false;
    // The content has already moved, so a zero delta asks only for the correction of its present
    // overshoot.
    if (movementType == MovementType::Elastic) MoveContentWorld(ClampOffset({}));
}

}  // namespace engine
