/*
 * Sets the camera's size once, at start.
 */
#include "battle/effects/CameraSize.h"

void CameraSize::Start() {
    engine::Camera* cam = Cam.Get();
    if (!cam) return;
    // Orthographic size is half the view's height: 1080 pixels give 540.
    const float size = float(cam->pixelHeight() / 2);
    if (cam->orthographicSize != size) cam->orthographicSize = size;
}
