#pragma once
// Scrolls its content (a child rectangle of the viewport) by dragging, on the enabled axes.
// Positions are read and set in normalized form: 0 is the left or bottom end, 1 the right or top
// end. Clamped movement keeps the content over the viewport during the drag; elastic movement
// lets it overshoot while dragging and puts it back when the drag ends (there is no animation).
// onValueChanged carries the normalized position after each change.
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: the scroll rect's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }
    void StopMovement() {}

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    RectTransform* ViewRect() const;
    // Content and view bounds in world space; content smaller than the view counts as the view's
    // size, spread around the content's pivot.
    void Bounds(Rect& contentBounds, Rect& viewBounds) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    // World offset that brings the content, moved by `delta`, back over the view.
    Vector2 ClampOffset(Vector2 delta) const;
    void MoveContentWorld(Vector2 worldDelta);
    Vector2 pointerStart_;
    Vector2 contentStart_;
    bool dragging_ = false;
};

}  // namespace engine
