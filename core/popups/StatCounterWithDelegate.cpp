/*
 * Shows one property of a stat and moves one in steps that connected counters pay for or get back.
 * PopulateWithDelegate binds the stat through SetStat and wires the buttons; a click then runs
 * OnPlus or OnMinus, which check the limit, call ChangeValue on this counter and the opposite
 * change on the connected ones. The option fields are read while binding, so they must be set
 * before it.
 */
#include "core/popups/StatCounterWithDelegate.h"

#include <climits>
#include <cstdint>
#include <string>

#include "core/controller/UiBuild.h"
#include "core/controller/UiFade.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "model/player/Modifier.h"

namespace {

// The callers add in 64 bits and narrow here, so INT_MAX plus 1 stays at INT_MAX instead of
// overflowing, which is undefined for int.
int Clamped(std::int64_t value) { return int(value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : value)); }

}  // namespace

void StatCounterWithDelegate::PopulateWithDelegate(std::shared_ptr<Kestrune::Stat> changingStat) {
    SetStat(std::move(changingStat));
    if (ValueTextField) {
        ValueTextField->SetText(std::to_string(ShowValue()));
        ValueTextField->color = engine::Color::green();
    }
    // Read only now: setting PlusMinusButtons after this call wires nothing until the counter is
    // populated again.
    if (!PlusMinusButtons) return;
    engine::Ref<StatCounterWithDelegate> self(this);
    if (PlusButon) PlusButon->onClick.AddListener([self] {
        if (self) self->OnPlus();
    });
    if (MinusButon) MinusButon->onClick.AddListener([self] {
        if (self) self->OnMinus();
    });
}

void StatCounterWithDelegate::SetStat(std::shared_ptr<Kestrune::Stat> source) {
    if (!CreateVirtual || !source) {
        ReceivedStat = std::move(source);
        return;
    }
    auto copy = std::make_shared<Kestrune::Stat>(source->BaseValue(), 0, source->MaxValue(), false);
    copy->name = source->name;
    // With ChangingValue at baseValue and a source base of 7, the copy's minimum becomes 7, so
    // points added later can be taken back only down to 7. For effectiveValue the minimum stays 0.
    if (LockOnMinValue) {
        if (ChangingValue == maxValue) copy->SetMinValue(source->MaxValue());
        else if (ChangingValue == minValue) copy->SetMinValue(source->MinValue());
        else if (ChangingValue == baseValue) copy->SetMinValue(source->BaseValue());
    }
    ReceivedStat = std::move(copy);
}

int StatCounterWithDelegate::ShowValue() const {
    if (!ReceivedStat) return 0;
    switch (ShowValueFrom) {
        case baseValue: return ReceivedStat->BaseValue();
        case effectiveValue: return ReceivedStat->EffectiveValue();
        case minValue: return ReceivedStat->MinValue();
        case maxValue: return ReceivedStat->MaxValue();
    }
    return 0;
}

void StatCounterWithDelegate::UpdateStatText() {
    if (!ValueTextField) return;
    ValueTextField->SetText(std::to_string(ShowValue()));
    engine::Transform* label = ValueTextField->transform();
    Kestrune::NewSequence()
        .Append(engine::Tweens::Scale(label, engine::Vector3{1.4f, 1.4f, 1}, 0.2f))
        .Append(engine::Tweens::Scale(label, engine::Vector3::one(), 0.1f))
        .SetTarget(label);
}

void StatCounterWithDelegate::ChangeValue(int changingBy) {
    Kestrune::Stat* stat = ReceivedStat.get();
    if (!stat) return;
    switch (ChangingValue) {
        case baseValue: stat->SetBaseValue(Clamped(std::int64_t(stat->BaseValue()) + changingBy)); break;
        // Each step adds one more permanent modifier, so plus 2 and then minus 2 leaves two of
        // them; the other cases overwrite the property with the clamped sum.
        case effectiveValue: stat->AddModifier(Kestrune::Modifier(changingBy, Kestrune::Modifier::PERMANENT)); break;
        case minValue: stat->SetMinValue(Clamped(std::int64_t(stat->MinValue()) + changingBy)); break;
        case maxValue: stat->SetMaxValue(Clamped(std::int64_t(stat->MaxValue()) + changingBy)); break;
        default: return;
    }
    UpdateStatText();
}

void StatCounterWithDelegate::OnPlus() {
    // Without a connected counter nobody pays for the step: nothing moves.
    if (ConnectedStats.empty() || !ConnectedStats.front()) return;
    // With a step of 2 and a first counter that shows 3 and pays from the same value, one plus
    // leaves it at 1 and the next is refused.
    if (ConnectedStats.front()->ShowValue() < ChangingBy) return;
    ChangeValue(ChangingBy);
    // The others are moved by ChangeValue, not by their own OnMinus, so their connected counters
    // stay untouched and two counters linked to each other do not loop.
    for (auto& connected : ConnectedStats)
        if (connected) connected->ChangeValue(-ChangingBy);
}

void StatCounterWithDelegate::OnMinus() {
    // With minimum 7 and a shown base of 9, steps of 1 go to 8 and 7, and the third click does
    // nothing.
    if (!ReceivedStat || ReceivedStat->MinValue() >= ShowValue()) return;
    ChangeValue(-ChangingBy);
    UpdateStatText();
    for (auto& connected : ConnectedStats)
        if (connected) connected->ChangeValue(ChangingBy);
}

StatCounterWithDelegate* StatCounterWithDelegate::Build(engine::GameObject* parent, const std::string& name,
                                                        engine::Vector2 position) {
    namespace ui = Kestrune::UiBuild;
    auto* go = ui::Child(parent, name, position, {520, 130});
    // The new counter has no stat and an empty label, and its buttons do nothing until
    // PopulateWithDelegate runs with PlusMinusButtons set.
    auto* counter = go->AddComponent<StatCounterWithDelegate>();
    counter->ValueTextField = ui::AddText(ui::Child(go, "ValueTextField", {0, 0}, {300, 120}), "", 48);
    auto* minus = ui::Child(go, "MinusButon", {-200, 0}, {110, 110});
    ui::AddImage(minus, {0.55f, 0.36f, 0.12f, 1});
    counter->MinusButon = minus->AddComponent<engine::Button>();
    ui::AddText(ui::Child(minus, "Text", {0, 0}, {100, 100}), "-", 56);
    auto* plus = ui::Child(go, "PlusButon", {200, 0}, {110, 110});
    ui::AddImage(plus, {0.55f, 0.36f, 0.12f, 1});
    counter->PlusButon = plus->AddComponent<engine::Button>();
    ui::AddText(ui::Child(plus, "Text", {0, 0}, {100, 100}), "+", 56);
    return counter;
}
