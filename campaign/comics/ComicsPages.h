#pragma once
// The animations of the story pages, each run once when its page object starts. The values are
// the template's. Main loop only.
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

namespace Kestrune {

// The wolf walks in.
class Page2 : public engine::Behaviour {
public:
    float Duration = 1;
    engine::Vector3 Position;
    bool Snapping = false;
    engine::Ref<engine::Transform> Volf;
    void Start() override;
};

// The arrow, Skadi and Loki move to their places.
class Page3 : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Arrow;
    float ArrowDuration = 1;
    engine::Vector3 ArrowPosition;
    engine::Ref<engine::Transform> Loki;
    float LokiDuration = 1;
    engine::Vector3 LokiPosition;
    engine::Ref<engine::Transform> Skadi;
    float SkadiDuration = 1;
    engine::Vector3 SkadiPosition;
    bool Snapping = false;
    void Start() override;
};

// Loki and the staff move and turn.
class Page4 : public engine::Behaviour {
public:
    float Duration = 1;
    engine::Ref<engine::Transform> Loki;
    engine::Vector3 PositionLoki;
    engine::Vector3 PositionStaff;
    engine::Vector3 RotationLoki;
    engine::Vector3 RotationStaff;
    bool Snapping = false;
    engine::Ref<engine::Transform> Staff;
    void Start() override;
};

// The spear shakes in a loop: a pause of Interval, then a punch of its position by Position.
class Page6 : public engine::Behaviour {
public:
    float Duration = 1;
    float Interval = 1;
    engine::Vector3 Position;
    engine::Ref<engine::Transform> Spear;
    engine::Sequence SpearSecuence;
    void Start() override;
    void OnDestroy() override;
    void SpearAnimation();
    // Loops that nothing starts: up to Position's height and back, and a spiral of Duration seconds.
    void UpDownAnimation();
    void SpiralAnimation();
};

}  // namespace Kestrune
