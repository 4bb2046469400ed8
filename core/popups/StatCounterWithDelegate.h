#pragma once
// A counter that shows one property of a stat and moves one property in steps paid for by its
// connected counters (plus takes a step from the first connected counter's shown value). It works
// on the stat itself or, with CreateVirtual, on a copy; nothing it changes goes to the server.
// Main loop only; the plus and minus listeners hold a weak handle to the counter.
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/player/Stat.h"

class StatCounterWithDelegate : public engine::Behaviour {
public:
    enum StatProps : int { baseValue = 1, effectiveValue = 2, minValue = 3, maxValue = 4 };

    std::function<void(int, int)> ChangeValueDelegate;  // nothing calls it
    int ChangingBy = 1;
    StatProps ChangingValue = baseValue;  // the property the buttons change
    std::vector<engine::Ref<StatCounterWithDelegate>> ConnectedStats;  // they pay for a step
    bool CreateVirtual = false;   // work on a copy of the stat
    bool LockOnMinValue = false;  // the copy cannot go below the changed property's start
    engine::Ref<engine::Button> MinusButon;
    engine::Ref<engine::Button> PlusButon;
    bool PlusMinusButtons = false;  // the buttons get their listeners
    std::shared_ptr<Kestrune::Stat> ReceivedStat;  // null until bound
    StatProps ShowValueFrom = baseValue;  // the property shown
    engine::Ref<engine::Text> ValueTextField;

    // Binds the counter to the stat (or its copy), shows the value in green and, with
    // PlusMinusButtons, adds the plus and minus listeners beside any already there.
    void PopulateWithDelegate(std::shared_ptr<Kestrune::Stat> changingStat);
    // ReceivedStat = the source, or with CreateVirtual a copy (may not exceed) with the source's
    // name, base and maximum and minimum 0, raised by LockOnMinValue to the changed property.
    void SetStat(std::shared_ptr<Kestrune::Stat> source);
    // The property ShowValueFrom names; 0 without a stat or for an unknown property.
    int ShowValue() const;
    // Shows ShowValue() with a short scale punch of the label.
    void UpdateStatText();
    // Moves the property ChangingValue names by changingBy, then UpdateStatText().
    void ChangeValue(int changingBy);

    void OnPlus();
    void OnMinus();

    // A counter under parent (label "ValueTextField", buttons "PlusButon" and "MinusButon").
    static StatCounterWithDelegate* Build(engine::GameObject* parent, const std::string& name,
                                          engine::Vector2 position);
};
