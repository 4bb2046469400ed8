#pragma once
// A pointer arrow that keeps nudging left and snapping back: an endless sequence of a slow move
// to local x -100 (Duration / 2) and a quick one back to 0 (Duration / 6).
#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"

class ArrowScript : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> Arrow;
    float Duration = 1;
    engine::Sequence PunchSequence;  // the running sequence
    // Carried, not used.
    float Distance = 0;
    float Elasticity = 0;
    float jumpPower = 0;

    void Start() override;
};
