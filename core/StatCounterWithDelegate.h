#pragma once
// A counter that shows one property of a stat and moves it in steps. This is its least form: the
// settings the level-up popup's openers write. Binding to a stat, the value label and the plus
// and minus buttons are not part of the client yet.
#include "engine/object/Behaviour.h"

class StatCounterWithDelegate : public engine::Behaviour {
public:
    enum StatProps : int { baseValue = 1, effectiveValue = 2, minValue = 3, maxValue = 4 };

    int ChangingBy = 1;
    StatProps ChangingValue = baseValue;  // the property the buttons change
    StatProps ShowValueFrom = baseValue;  // the property shown
};
