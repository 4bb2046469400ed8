#pragma once
// A click test: its label reads "!" once it starts, and a press on its collider is logged.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace Kestrune {

class TestClick : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Text> text;

    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace Kestrune
