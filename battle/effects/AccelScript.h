#pragma once
// Moves a background left and right with the phone's tilt, a fixed step per frame, never past
// x = ±45. Template-set: Back, MoveSpeed.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

class AccelScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Back;        // the object moved
    engine::Ref<engine::GameObject> Background;  // carried, not used
    engine::Vector3 BackPosition;                // Back's world position when the script starts
    float MoveSpeed = 0;
    engine::Vector3 Tilt;  // the device acceleration of this frame

    static constexpr float kLimit = 45;

    void Start() override;
    void Update() override;
};
