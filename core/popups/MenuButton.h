#pragma once
// A pointer button with a hover glow and overlay: a click raises onClickEvent (the alert popups'
// callers add their action to it); pointer enter fades the glow to glowIntensity and the overlay
// to 1 in 0.5 s, pointer exit fades both to 0 in 0.25 s, each first stopping the running fades of
// those images where they are. It is not a Selectable: like any pointer handler it is reached
// unless a canvas group above lets hits through. Main loop only.
//
// Header-only: the core's alert popups build it. MenuButtonNoGlow (widgets/MenuButtonNoGlow.h) is
// the same button with the overlay alone.
#include "core/controller/UiFade.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

class MenuButton : public engine::Behaviour,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerClickHandler {
public:
    engine::UiEvent<> onClickEvent;
    engine::Ref<engine::Image> onHoverGlow;     // may be absent
    engine::Ref<engine::Image> onHoverOverlay;  // may be absent
    float glowIntensity = 0.3f;

    void OnPointerEnter(engine::PointerEventData&) override {
        StopHoverFades();
        if (onHoverGlow) Kestrune::FadeGraphic(onHoverGlow.Get(), glowIntensity, 0.5f);
        if (onHoverOverlay) Kestrune::FadeGraphic(onHoverOverlay.Get(), 1.0f, 0.5f);
    }
    void OnPointerExit(engine::PointerEventData&) override {
        StopHoverFades();
        if (onHoverGlow) Kestrune::FadeGraphic(onHoverGlow.Get(), 0.0f, 0.25f);
        if (onHoverOverlay) Kestrune::FadeGraphic(onHoverOverlay.Get(), 0.0f, 0.25f);
    }
    void OnPointerClick(engine::PointerEventData&) override { onClickEvent.Invoke(); }

private:
    void StopHoverFades() {
        if (onHoverGlow) Kestrune::KillTweens(onHoverGlow.Get());
        if (onHoverOverlay) Kestrune::KillTweens(onHoverOverlay.Get());
    }
};
