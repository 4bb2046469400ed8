/*
 * Wires and builds a slider with minus and plus buttons for picking an amount. BuildAmountSlider
 * lays out the parts with empty labels and no listeners, so SetUpAmountSlider has to run before
 * they do anything. From then on the buttons move the slider, and the slider's listener writes the
 * amount into the chosen stat.
 */
#include "widgets/AmountSlider.h"

#include <cmath>

#include "core/controller/UiBuild.h"
#include "engine/object/RectTransform.h"

namespace Kestrune::GUI {

void SetUpAmountSlider(const AmountSliderParts& parts, std::function<std::shared_ptr<Stat>()> chosenOf) {
    const auto chosen = chosenOf();
    // With nothing chosen, labels, range and listeners all stay as an earlier set-up left them.
    if (!chosen) return;
    if (parts.SliderStart) parts.SliderStart->SetText(std::to_string(chosen->BaseValue()));
    if (parts.SliderEnd) parts.SliderEnd->SetText(std::to_string(chosen->MaxValue()));
    if (parts.SliderCurrent) parts.SliderCurrent->SetText(std::to_string(chosen->EffectiveValue()));
    auto* slider = parts.slider.Get();
    // Without a slider the range labels are still filled, but the plus and minus buttons get no
    // listeners.
    if (!slider) return;
    slider->SetValue(1);
    slider->SetMaxValue(float(chosen->MaxValue()));
    slider->SetMinValue(1);
    slider->onValueChanged.RemoveAllListeners();
    // Added after the value and range are set, so those changes never reach this listener. It
    // takes over chosenOf by move, so nothing below may call it.
    slider->onValueChanged.AddListener([label = parts.SliderCurrent, chosenOf = std::move(chosenOf)](float value) {
        auto amount = chosenOf();
        if (!amount) return;
        const int count = int(std::ceil(value));
        if (label) label->SetText(std::to_string(count));
        // Clearing first keeps one move's modifier from adding to the last. With a base of 1, a
        // slider at 4.2 gives a count of 5 and a modifier of 4.
        amount->modifiers.clear();
        amount->AddModifier(Modifier(count - amount->BaseValue(), Modifier::PERMANENT));
    });
    const engine::Ref<engine::Slider> moved(slider);
    if (auto* plus = parts.PlusButton.Get()) {
        plus->onClick.RemoveAllListeners();
        plus->onClick.AddListener([moved] {
            if (moved) moved->SetValue(moved->value() + 1);
        });
    }
    if (auto* minus = parts.MinusButton.Get()) {
        minus->onClick.RemoveAllListeners();
        minus->onClick.AddListener([moved] {
            if (moved) moved->SetValue(moved->value() - 1);
        });
    }
}

namespace {

engine::Button* StepButton(engine::GameObject* parent, const char* name, engine::Vector2 position, const char* label) {
    auto* go = UiBuild::Child(parent, name, position, {110, 110});
    UiBuild::AddImage(go, {0.55f, 0.36f, 0.12f, 1});
    UiBuild::AddText(UiBuild::Child(go, "Text", {0, 0}, {100, 100}), label, 60);
    return go->AddComponent<engine::Button>();
}

}  // namespace

AmountSliderParts BuildAmountSlider(engine::GameObject* parent, engine::Vector2 position) {
    namespace ui = UiBuild;
    AmountSliderParts parts;
    auto* area = ui::Child(parent, "AmountSlider", position, {900, 200});
    // The 600-wide track puts its ends at -300 and 300, where the range labels sit.
    auto* track = ui::Child(area, "Slider", {0, 30}, {600, 60});
    ui::AddImage(track, {0.1f, 0.1f, 0.1f, 1});
    auto* slider = track->AddComponent<engine::Slider>();
    auto* fill = ui::Stretched(track, "Fill");
    ui::AddImage(fill, {0.2f, 0.7f, 0.2f, 1}, false);
    slider->fillRect = fill->rectTransform();
    auto* handle = ui::Child(track, "Handle", {0, 0}, {60, 80});
    ui::AddImage(handle, engine::Color::white(), false);
    slider->handleRect = handle->rectTransform();
    parts.slider = slider;
    parts.MinusButton = StepButton(area, "MinusButton", {-390, 30}, "-");
    parts.PlusButton = StepButton(area, "PlusButton", {390, 30}, "+");
    parts.SliderStart = ui::AddText(ui::Child(area, "SliderStart", {-300, -60}, {120, 50}), "", 34);
    parts.SliderEnd = ui::AddText(ui::Child(area, "SliderEnd", {300, -60}, {120, 50}), "", 34);
    parts.SliderCurrent = ui::AddText(ui::Child(area, "SliderCurrent", {0, -60}, {160, 50}), "", 36);
    return parts;
}

}  // namespace Kestrune::GUI
