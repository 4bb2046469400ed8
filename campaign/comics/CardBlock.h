#pragma once
// One card place of the hero choice. A press zooms its card, plays its particles and shows its
// confirm button after the zoom; every other place shrinks back. While its hit area is off after a
// reset the place takes no press. Main loop only.
#include "engine/media/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Card3D;

namespace Kestrune {

class CardSelection;

class CardBlock : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Image> col;  // the place's hit area
    engine::Ref<engine::Button> ConfirmButton;
    engine::ParticleSystem::EmissionModule* EmissionParticles = nullptr;  // of Particles
    engine::ParticleSystem::ShapeModule* ShapeParticles = nullptr;        // of Particles
    engine::Ref<CardSelection> MainScript;
    engine::Ref<engine::ParticleSystem> Particles;
    bool Selected = false;
    engine::Ref<Card3D> ShowingCard;
    engine::Ref<engine::Text> WayText;  // may be absent

    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDestroy() override;
    void ShowConfirmButton();
    void ColliderEnabler();
    void ShowParticles();
    void CardChossed() {}

private:
    void Reset();
    engine::Task Later(float seconds, void (CardBlock::*step)());

    engine::ListenerHandle resetListener_{};
    bool listening_ = false;
};

}  // namespace Kestrune
