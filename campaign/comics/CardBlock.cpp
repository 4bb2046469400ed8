/*
 * Handles choosing one card among several: a click broadcasts CardChoosingClick, which puts each
 * listening block back to its unselected look, then enlarges and highlights the clicked card. The
 * clicked block hears its own broadcast too, so its selection steps must come after the Invoke.
 * Steps that wait for the zoom to end run through the Later coroutine.
 */
#include "campaign/comics/CardBlock.h"

#include "campaign/comics/CardSelection.h"
#include "cards/Card3D.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

namespace Kestrune {

void CardBlock::Start() {
    if (engine::ParticleSystem* particles = Particles.Get()) {
        EmissionParticles = &particles->emission;
        ShapeParticles = &particles->shape;
        EmissionParticles->rateOverTime = 0;
        ShapeParticles->radius = 0.57f;
    }
    if (CardSelection* main = MainScript.Get()) {
        // The listener holds a Ref and tests it, so a call after this block is destroyed does
        // nothing.
        engine::Ref<CardBlock> self(this);
        resetListener_ = main->CardChoosingClick.AddListener([self] {
            if (self) self->Reset();
        });
        listening_ = true;
    }
}

void CardBlock::OnDestroy() {
    // resetListener_ is meaningful only if Start found a MainScript and subscribed.
    if (listening_)
        if (CardSelection* main = MainScript.Get()) main->CardChoosingClick.RemoveListener(resetListener_);
    listening_ = false;
}

engine::Task CardBlock::Later(float seconds, void (CardBlock::*step)()) {
    co_await engine::WaitSeconds{seconds};
    (this->*step)();
}

void CardBlock::Reset() {
    const CardSelection* main = MainScript.Get();
    // Without a MainScript the wait is zero seconds and the card keeps its scale.
    const float zoom = main ? main->ZoomDuration : 0;
    if (WayText) WayText->gameObject()->SetActive(true);
    if (ConfirmButton) ConfirmButton->gameObject()->SetActive(false);
    if (EmissionParticles) EmissionParticles->rateOverTime = 0;
    if (Card3D* card = ShowingCard.Get(); card && main)
        engine::Tweens::Scale(card->transform(), main->CardNormalScale, zoom);
    // Raycasts stay off until ColliderEnabler runs after the zoom time, the clicked block
    // included.
    if (col) col->raycastTarget = false;
    StartCoroutine(Later(zoom, &CardBlock::ColliderEnabler));
    Selected = false;
}

void CardBlock::OnPointerClick(engine::PointerEventData&) {
    CardSelection* main = MainScript.Get();
    if (!main) return;
    if (main->SifBlock) main->SifBlock->SetActive(false);
    if (Selected) return;
    // Runs this block's Reset as well, which clears Selected and starts a shrink.
    main->CardChoosingClick.Invoke();
    ShowParticles();
    if (Card3D* card = ShowingCard.Get()) {
        engine::Tweens::Kill(card->transform());  // the reset's shrink
        engine::Tweens::Scale(card->transform(), main->CardZoomScale, main->ZoomDuration);
    }
    StartCoroutine(Later(main->ZoomDuration, &CardBlock::ShowConfirmButton));
    Selected = true;
    if (WayText) WayText->gameObject()->SetActive(false);
}

void CardBlock::ShowConfirmButton() {
    if (ConfirmButton) ConfirmButton->gameObject()->SetActive(true);
}

void CardBlock::ColliderEnabler() {
    if (col) col->raycastTarget = true;
}

void CardBlock::ShowParticles() {
    if (EmissionParticles) EmissionParticles->rateOverTime = 70;
    if (engine::ParticleSystem* particles = Particles.Get()) particles->Play();
}

}  // namespace Kestrune
