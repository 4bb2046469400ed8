#pragma once
// A value between minValue and maxValue, set from code or by pressing/dragging along the slider's
// rectangle. Every value set is clamped to the range (and rounded to a whole number with
// wholeNumbers); onValueChanged is raised only when the stored value actually changes. Changing
// the range or wholeNumbers re-applies the rule to the current value.
#include "engine/event/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;    // stretched from the start to the value
    Ref<RectTransform> handleRect;  // placed at the value
    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool on);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screen);
    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
};

}  // namespace engine
