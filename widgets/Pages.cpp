/*
 * Steps a number and keeps its label and buttons in line with it. Both button clicks and
 * PopulateWithInfo end in SetCurrentValue, the one place that stores the value. PopulateWithInfo
 * sets the bounds before it goes there, while SetLimit leaves the value and buttons alone, so a
 * new limit takes effect with the next setting.
 */
#include "widgets/Pages.h"

#include "core/controller/UiBuild.h"
#include "engine/log/Log.h"
#include "engine/object/ObjectRuntime.h"

namespace Orvenna_Main::Scripts::GUI {

void Pages::Awake() { plusLimit = maxValue; }

void Pages::SetCurrentValue(int v) {
    int current = v < minValue ? minValue : (v > maxValue ? maxValue : v);
    bool limited = plusLimit != maxValue;
    // The limit is applied to v itself, not to the clamped value: with a range of 1 to 10 and a
    // limit of 5, 8 gives 5 and 0 stays 0.
    if (limited) current = plusLimit < v ? plusLimit : v;
    // Stored before either event, so a listener that reads currentValue() gets the new value.
    _currentValue = current;
    if (limited) limitReached.Invoke();
    if (plusButton) plusButton->gameObject()->SetActive(current < plusLimit);
    if (minusButton) minusButton->gameObject()->SetActive(minValue < current);
    engine::Log::Write("CURRENT ROUND " + std::to_string(current) + " Instanse Round " + std::to_string(v));
    onValueChanged.Invoke();
    if (text) text->text = std::to_string(current) + " / " + std::to_string(maxValue);
}

void Pages::PopulateWithInfo(int current, int max, int min, bool noLimit) {
    maxValue = max;
    // Without noLimit a kept value can turn into a limit: 10, equal to the old maximum, is in
    // force once the maximum is 20.
    if (noLimit) plusLimit = max;
    minValue = min;
    SetCurrentValue(current);
}

void Pages::SetLimit(int lim, std::function<void()> onLimitReached) {
    plusLimit = lim;
    // An empty callback leaves the listeners of an earlier call in place.
    if (!onLimitReached) return;
    limitReached.RemoveAllListeners();
    limitReached.AddListener(std::move(onLimitReached));
}

Pages* BuildPages(engine::GameObject* parent, std::string name, engine::Vector2 position) {
    namespace ui = Kestrune::UiBuild;
    auto& runtime = engine::ObjectRuntime::Current();
    runtime.BeginConstruction();
    auto* go = ui::Child(parent, std::move(name), position, {600, 140});
    auto* pages = go->AddComponent<Pages>();
    engine::Ref<Pages> self(pages);
    auto makeButton = [go](const char* name, const char* label, float x) {
        auto* b = ui::Child(go, name, {x, 0}, {140, 140});
        ui::AddImage(b, {0.55f, 0.36f, 0.12f, 1});
        ui::AddText(ui::Stretched(b, "Text"), label, 72);
        return b->AddComponent<engine::Button>();
    };
    pages->minusButton = makeButton("MinusButton", "-", -230);
    pages->text = ui::AddText(ui::Child(go, "Text", {0, 0}, {300, 120}), "", 60);
    pages->plusButton = makeButton("PlusButton", "+", 230);
    pages->minusButton->onClick.AddPersistentListener([self] {
        if (self) self->MinusValue();
    });
    pages->plusButton->onClick.AddPersistentListener([self] {
        if (self) self->PlusValue();
    });
    runtime.EndConstruction();
    return pages;
}

}  // namespace Orvenna_Main::Scripts::GUI
