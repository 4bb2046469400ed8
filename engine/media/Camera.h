#pragma once
// A camera: projection settings and its place (its transform). Camera::main() is the enabled
// camera tagged "MainCamera" (the first one enabled), else the first enabled camera, else null;
// "enabled" means active in the hierarchy and the component enabled. Its viewport is the whole
// screen (engine::Screen); screen positions are pixels, origin lower-left.
#include <vector>

#include "engine/media/Ray.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Camera : public Behaviour {
public:
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height, in world units
    float fieldOfView = 60;      // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    static Camera* main();
    // Enabled cameras, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    // Width / height of the view: the screen's unless set.
    float aspect() const;
    void SetAspect(float value) { aspect_ = value; }
    void ResetAspect() { aspect_ = 0; }
    int pixelWidth() const;
    int pixelHeight() const;

    // The ray from the near plane through a screen point (z is ignored).
    Ray ScreenPointToRay(Vector3 screenPosition) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float aspect_ = 0;  // 0: follow the screen
};

}  // namespace engine
