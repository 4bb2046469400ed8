#pragma once
// The slider, + and - buttons and range labels the amount pickers share.
#include <functional>
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/player/Stat.h"

namespace Kestrune::GUI {

struct AmountSliderParts {
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> PlusButton;
    engine::Ref<engine::Button> MinusButton;
    engine::Ref<engine::Text> SliderStart;
    engine::Ref<engine::Text> SliderEnd;
    engine::Ref<engine::Text> SliderCurrent;
};

// Labels the range of the chosen amount (its base to its maximum, and its effective value), sets
// the slider to 1 within 1 to the maximum, and replaces the slider's and buttons' listeners: the
// slider sets the chosen amount to the ceiling of its value (through a single modifier) and labels
// it; + and - move the slider by one, within its range. `chosen` gives the picker's chosen-amount
// stat, at set-up and at each move (null: nothing changes).
void SetUpAmountSlider(const AmountSliderParts& parts, std::function<std::shared_ptr<Stat>()> chosen);

// Hands the parts to a picker's fields of the same names.
template <class Picker>
void WireAmountSlider(Picker* picker, const AmountSliderParts& parts) {
    picker->slider = parts.slider;
    picker->PlusButton = parts.PlusButton;
    picker->MinusButton = parts.MinusButton;
    picker->SliderStart = parts.SliderStart;
    picker->SliderEnd = parts.SliderEnd;
    picker->SliderCurrent = parts.SliderCurrent;
}

// The parts laid out under `parent` (a slider between - and +, the range labels under it).
AmountSliderParts BuildAmountSlider(engine::GameObject* parent, engine::Vector2 position);

}  // namespace Kestrune::GUI
