#pragma once
// A page or round stepper: the current value, " / " and the maximum, with + and - buttons, a
// lower bound and an optional upper limit below the maximum (plusLimit; equal to the maximum
// means no limit). While a limit is in force the limit, not the range, decides the value and
// every setting raises limitReached. Main loop only.
#include <functional>
#include <string>

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orvenna_Main::Scripts::GUI {

class Pages : public engine::Behaviour {
public:
    int minValue = 0;
    int maxValue = 0;
    int plusLimit = 0;  // set to maxValue when the component is created
    engine::Ref<engine::Button> plusButton;
    engine::Ref<engine::Button> minusButton;
    engine::Ref<engine::Text> text;
    engine::Event<> onValueChanged;  // raised on every setting, before the text is updated
    engine::Event<> limitReached;

    void Awake() override;

    int currentValue() const { return _currentValue; }
    // Clamps to the range (or takes the limit), shows the buttons that can still move, logs,
    // raises onValueChanged and writes "current / max".
    void SetCurrentValue(int v);

    // noLimit: the limit becomes the maximum; otherwise it keeps its value.
    void PopulateWithInfo(int current, int max, int min, bool noLimit);
    // A non-empty onLimitReached replaces the listeners of limitReached.
    void SetLimit(int lim, std::function<void()> onLimitReached);
    void PlusValue() { SetCurrentValue(_currentValue + 1); }
    void MinusValue() { SetCurrentValue(_currentValue - 1); }

private:
    int _currentValue = 0;
};

// A stepper at `position` in `parent`: "MinusButton", the label "Text" and "PlusButton", the
// buttons bound to MinusValue and PlusValue.
Pages* BuildPages(engine::GameObject* parent, std::string name, engine::Vector2 position);

}  // namespace Orvenna_Main::Scripts::GUI
