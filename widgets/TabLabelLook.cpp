/*
 * Sets a tab label's case, weight and alpha directly and passes its scale to one helper, which
 * tweens it or writes it at once.
 */
#include "widgets/TabLabelLook.h"

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

namespace Kestrune::GUI {
namespace {

void ScaleTo(engine::Text* label, float scale, float seconds) {
    engine::Transform* t = label->transform();
    // Needed on both paths: a tween left over from an earlier look would go on changing the scale.
    engine::Tweens::Kill(t);
    if (seconds <= 0) {
        t->localScale = {scale, scale, scale};
        return;
    }
    engine::Tweens::Scale(t, scale, seconds);
}

}  // namespace

void ApplyActiveLook(engine::Text* label) {
    if (!label) return;
    label->upperCase = true;
    label->smallCaps = false;
    label->fontWeight = 700;
    label->SetAlpha(1);
    ScaleTo(label, 1.1f, 0.4f);
}

// Leaves the font weight alone, so a label that was active keeps 700.
void ApplyInactiveLook(engine::Text* label) {
    if (!label) return;
    label->upperCase = false;
    label->smallCaps = true;
    label->SetAlpha(0.6f);
    ScaleTo(label, 0.8f, 0.4f);
}

void ApplyNeutralLook(engine::Text* label) {
    if (!label) return;
    label->upperCase = true;
    label->smallCaps = false;
    label->fontWeight = 400;
    label->SetAlpha(1);
    ScaleTo(label, 1, 0);
}

}  // namespace Kestrune::GUI
