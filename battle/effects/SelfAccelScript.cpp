/*
 * Start remembers the object's pose and switches the gyroscope on; Update samples both sensors,
 * logs the attitude as Euler angles and writes the remembered rotation back.
 */
#include "battle/effects/SelfAccelScript.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/object/Transform.h"

void SelfAccelScript::Start() {
    StartPosition = transform()->position();
    StartQuater = transform()->rotation();
    Gyro = &engine::Input::gyro();
    Gyro->enabled = true;
}

void SelfAccelScript::Update() {
    Tilt = engine::Input::acceleration();
    TiltQuater = engine::Input::gyro().attitude;
    const engine::Vector3 e = TiltQuater.EulerAngles();
    engine::Log::Write("(" + std::to_string(e.x) + ", " + std::to_string(e.y) + ", " + std::to_string(e.z) + ")");
    // The sampled tilt never reaches the transform.
    transform()->SetRotation(StartQuater);
}
