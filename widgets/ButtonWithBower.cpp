/*
 * Keeps a number badge on a button in step with a value, hiding label and particles unless it is
 * above 0. AddBower builds both parts hidden, matching the starting value of 0, and UpdateBower
 * then shows or hides them together.
 */
#include "widgets/ButtonWithBower.h"

#include "core/controller/UiBuild.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/RectTransform.h"

void ButtonWithBower::Awake() {
    if (Bower) Bower->gameObject()->SetActive(value > 0);
}

void ButtonWithBower::UpdateBower(int newValue) {
    value = newValue;
    bool shown = value > 0;
    if (Bower) {
        Bower->text = value == 0 ? std::string() : std::to_string(value);
        Bower->color = shown ? engine::Color{0, 1, 0, 1} : engine::Color::white();
        Bower->gameObject()->SetActive(shown);
    }
    if (ParticlesSystem) ParticlesSystem->SetActive(shown);
}

namespace Kestrune::BowerBuild {

ButtonWithBower* AddBower(engine::GameObject* button) {
    auto* badge = button->AddComponent<ButtonWithBower>();
    engine::Vector2 corner{0, 0};
    // Half the button's size less 30 on each axis: a 200 by 100 button puts the badge at (70, 20).
    // Without a rect it stays at (0, 0).
    if (auto* rect = button->rectTransform()) corner = {rect->sizeDelta.x / 2 - 30, rect->sizeDelta.y / 2 - 30};
    auto* label = UiBuild::AddText(UiBuild::Child(button, "Bower", corner, {90, 70}), "", 44);
    label->fontWeight = 700;
    label->gameObject()->SetActive(false);  // 0 until filled
    badge->Bower = label;
    auto* particles = UiBuild::Child(button, "Particles", corner, {120, 120});
    particles->AddComponent<engine::ParticleSystem>();
    particles->SetActive(false);
    badge->ParticlesSystem = particles;
    return badge;
}

}  // namespace Kestrune::BowerBuild
