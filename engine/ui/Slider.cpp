/*
 * Holds a clamped value and mirrors it in the anchors of the fill and handle rectangles. Pointer
 * input becomes a fraction of the slider's length, then a value, and ends in Set like values set
 * from code. Set is the one place that stores the value and notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/object/RectTransform.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // NaN fails both range comparisons below and would otherwise be stored.
    if (std::isnan(v)) v = min_;
    if (v < min_) v = min_;
    else if (v > max_) v = max_;
    // Halves go to the even neighbour, as the platform's rounding does.
    if (whole_) v = std::nearbyint(v);
    return v;
}

void Slider::Set(float v, bool sendCallback) {
    float next = ClampValue(v);
    // An unchanged value skips the redraw as well as the callback, so callers that alter the range
    // must redraw themselves.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (max_ == min_) return 0;
    return Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(min_, max_, Mathf::Clamp01(t))); }

void Slider::SetMinValue(float v) {
    if (v == min_) return;
    min_ = v;
    Set(value_, true);
    // The fraction can change while the value does not: 5 in 0 to 10 is 0.5, but in 0 to 20 it is
    // 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (v == max_) return;
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    if (on == whole_) return;
    whole_ = on;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    auto setAxis = [&](Vector2& v, float x) { (vertical ? v.y : v.x) = x; };
    if (RectTransform* fill = fillRect.Get()) {
        // A reversed fill grows from the far end: t = 0.25 spans 0.75 to 1.
        setAxis(fill->anchorMin, reverse ? 1 - t : 0);
        setAxis(fill->anchorMax, reverse ? 1 : t);
    }
    if (RectTransform* handle = handleRect.Get()) {
        setAxis(handle->anchorMin, reverse ? 1 - t : t);
        setAxis(handle->anchorMax, reverse ? 1 - t : t);
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->WorldRect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float len = vertical ? r.height : r.width;
    if (len <= 0) return;
    float t = Mathf::Clamp01(((vertical ? screen.y - r.y : screen.x - r.x)) / len);
    // For a rectangle starting at x = 100 with width 200, a pointer at 150 gives 0.25, or 0.75
    // when reversed.
    SetNormalizedValue(reverse ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable()) return;
    SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable()) return;
    SetFromPointer(eventData.position);
}

}  // namespace engine
