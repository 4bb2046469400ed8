#pragma once
// A hidden joke on a boss model: the fifth tap on it burns it away; later taps only count.
#include "battle/effects/BurnMaterial.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

class OdinBurn : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<BurnMaterial> burnMaterial;  // the one beside it, found at start
    int Click = 0;

    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
};
