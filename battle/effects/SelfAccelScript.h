#pragma once
// Reads the tilt and the gyroscope every frame and keeps its object at the rotation it started
// with. Template-set: nothing it reads.
#include "engine/input/Input.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

class SelfAccelScript : public engine::Behaviour {
public:
    engine::Vector3 StartPosition;
    engine::Quaternion StartQuater;
    engine::Vector3 Tilt;
    engine::Quaternion TiltQuater;
    engine::Gyroscope* Gyro = nullptr;  // the device gyroscope, taken at start
    // Carried, not used.
    engine::Ref<engine::GameObject> Back;
    engine::Vector3 NewPosition;
    float OffsetModifier = 0;

    void Start() override;
    void Update() override;
};
