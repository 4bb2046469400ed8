#pragma once
// Fits an orthographic camera to the screen: one world unit per pixel.
#include "engine/media/Camera.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class CameraSize : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Cam;

    void Start() override;
};
