/*
 * Reads the device's tilt each frame and shifts a background object sideways between two limits.
 */
#include "battle/effects/AccelScript.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/Transform.h"

void AccelScript::Start() {
    if (Back) BackPosition = Back->transform()->position();
}

void AccelScript::Update() {
    Tilt = engine::Input::acceleration();
    engine::Log::Write("(" + std::to_string(Tilt.x) + ", " + std::to_string(Tilt.y) + ", " + std::to_string(Tilt.z) + ")");
    engine::GameObject* back = Back.Get();
    if (!back) return;
    engine::Vector3 p = back->transform()->position();
    // Zero tilt counts as left. From x 44 with MoveSpeed 2, a positive tilt gives min(46, 45) =
    // 45.
    p.x = Tilt.x > 0 ? std::min(p.x + MoveSpeed, kLimit) : std::max(p.x - MoveSpeed, -kLimit);
    back->transform()->SetPosition(p);
}
