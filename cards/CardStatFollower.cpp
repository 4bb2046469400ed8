/*
 * Writes one stat onto a text label: the number, a colour that tells which side of the base it is
 * on, and an optional scale pulse. The template's body is here, so it links only for the label
 * types instantiated at the end.
 */
#include "cards/CardStatFollower.h"

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

namespace Kestrune {

template <class Label>
void CardStatFollower::Show(Label* label, const Stat& stat, const Look& look, bool pulse) {
    if (!label) return;
    const int effective = stat.EffectiveValue();
    label->SetText(look.format ? look.format->Format(effective) : std::to_string(effective));
    // Read before the colour is overwritten: green or red counts as an earlier preview's tint, so
    // even a label with keepOwnColour goes back to white at the base.
    const bool previewed = label->color == engine::Color::green() || label->color == engine::Color::red();
    if (effective != stat.BaseValue())
        label->color = effective > stat.BaseValue() ? engine::Color::green() : engine::Color::red();
    else if (!look.keepOwnColour || previewed)
        label->color = engine::Color::white();

    auto* place = label->transform();
    if (!pulse || (!look.pulseOverPulse && engine::Tweens::IsTweening(place))) return;
    auto sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::Scale(place, look.peak, look.up))
        .Append(engine::Tweens::Scale(place, engine::Vector3(1, 1, 1), look.down))
        .SetTarget(label);
    if (!look.id.empty()) sequence.SetId(look.id);
}

template void CardStatFollower::Show(engine::Text*, const Stat&, const Look&, bool);
template void CardStatFollower::Show(engine::TextMesh*, const Stat&, const Look&, bool);

}  // namespace Kestrune
