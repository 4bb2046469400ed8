#pragma once
// Drags the town of the city sideways under a finger; the town's 2D body glides on after the
// finger lifts and stops at the bounds (MaxScrollRange × ScrollSpeedModifier either side of where
// it started). While a finger drags, and until 0.15 seconds after it lifts, the buildings take no
// taps. Touches are ignored while a popup is open over the city. Main loop only.
#include "core/controller/BaseScene.h"
#include "engine/media/Rigidbody2D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"

namespace Kestrune {

class CityScrollManager : public engine::Behaviour {
public:
    float ScrollSpeedModifier = 1;
    engine::Ref<engine::CanvasGroup> BuildingsGroup;
    bool NeedCanvasBlock = true;
    engine::Ref<BaseScene> BaseSceneComponent;
    engine::Vector3 CurrentPosition;
    float ScrollSpeed = 50;
    engine::Vector3 StartPosition;
    engine::Ref<engine::Rigidbody2D> RigBody;
    float MinX = 0;
    float MaxX = 0;
    float MaxScrollRange = 670;

    void Start() override;
    void Update() override;
    void OnDisable() override;  // the frame-rate target goes back to 30

    // After 0.1 seconds the buildings take no taps.
    engine::Task DisableCanvasGroup();
    // After 0.15 seconds they take taps again.
    engine::Task EnableCanvasGroup();

private:
    void SetBuildings(bool on);
};

}  // namespace Kestrune
