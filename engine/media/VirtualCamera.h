#pragma once
// A virtual camera: a place the main camera can be driven to. Among the enabled virtual cameras,
// the one with the highest Priority is live (on a tie, the one enabled last) and places the main
// camera at its world position and rotation once a frame, in the Scene phase (after LateUpdate, so
// it sees where tweens and scripts put it). With no enabled virtual camera, or no main camera,
// nothing is moved; nor is it when the live one sits on or under the main camera's object.
#include <cstdint>

#include "engine/object/Behaviour.h"

namespace engine {

class VirtualCamera : public Behaviour {
public:
    int Priority = 10;

    // The live virtual camera, or null.
    static VirtualCamera* Live();
    bool IsLive() const { return Live() == this; }
    // Places the main camera from the live virtual camera now (the frame does it by itself).
    static void ApplyToMainCamera();

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t enableOrder_ = 0;
};

}  // namespace engine
