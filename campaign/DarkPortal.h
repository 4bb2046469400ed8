#pragma once
// The dark portal building of the city: a building whose portal image fades in with its particle
// effect while the "REGION" game event runs. Main loop only.
#include "campaign/CityButton.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace Kestrune {

class DarkPortal : public CityButton {
public:
    engine::Ref<engine::Image> Portal;
    engine::Ref<engine::ParticleSystem> ActivateEffects;

    // Fades the portal image to full opacity over 2 seconds and plays the effect.
    void ActivatePortal();
    // Fades it to transparent over 2 seconds and stops the effect.
    void DeactivatePortal();
};

}  // namespace Kestrune
