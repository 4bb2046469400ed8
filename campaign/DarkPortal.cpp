/*
 * Fades the portal image in or out over a duration of 2 while starting or stopping its particles;
 * a missing image or effect is skipped separately.
 */
#include "campaign/DarkPortal.h"

#include "engine/tween/Tweens.h"

namespace Kestrune {

void DarkPortal::ActivatePortal() {
    if (engine::Image* image = Portal.Get()) engine::Tweens::Fade(image, 1, 2);
    if (engine::ParticleSystem* effect = ActivateEffects.Get()) effect->Play();
}

void DarkPortal::DeactivatePortal() {
    if (engine::Image* image = Portal.Get()) engine::Tweens::Fade(image, 0, 2);
    if (engine::ParticleSystem* effect = ActivateEffects.Get()) effect->Stop();
}

}  // namespace Kestrune
