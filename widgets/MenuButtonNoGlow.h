#pragma once
// MenuButton with the hover overlay alone: a click raises onClickEvent; pointer enter fades the
// overlay to 1 in 0.5 s, pointer exit to 0 in 0.25 s, each first stopping its running fades. Not
// a Selectable (see MenuButton). Main loop only.
#include "core/controller/UiFade.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

class MenuButtonNoGlow : public engine::Behaviour,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler,
                         public engine::IPointerClickHandler {
public:
    engine::UiEvent<> onClickEvent;
    engine::Ref<engine::Image> onHoverOverlay;  // may be absent

    void OnPointerEnter(engine::PointerEventData&) override {
        if (!onHoverOverlay) return;
        Kestrune::KillTweens(onHoverOverlay.Get());
        Kestrune::FadeGraphic(onHoverOverlay.Get(), 1.0f, 0.5f);
    }
    void OnPointerExit(engine::PointerEventData&) override {
        if (!onHoverOverlay) return;
        Kestrune::KillTweens(onHoverOverlay.Get());
        Kestrune::FadeGraphic(onHoverOverlay.Get(), 0.0f, 0.25f);
    }
    void OnPointerClick(engine::PointerEventData&) override { onClickEvent.Invoke(); }
};
