/*
 * Keeps a per-application list of enabled cameras and turns screen points into world rays.
 * Enabling appends a camera and disabling removes it, so the list order decides which camera
 * main() picks. Rays are built in camera space from the screen size and the projection settings,
 * then placed by the transform's rotation and position.
 */
#include "engine/media/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

// Enabled cameras of the current application, in enabling order.
struct CameraRegistry {
    std::vector<Ref<Camera>> cameras;
};

CameraRegistry& Registry() { return Application::Current().Service<CameraRegistry>(); }

}  // namespace

Camera* Camera::main() {
    if (!Application::Exists()) return nullptr;
    Camera* first = nullptr;
    for (auto& ref : Registry().cameras) {
        Camera* c = ref.Get();
        if (!c) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        // Remembered as the fallback while the search for a tagged camera goes on.
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (!Application::Exists()) return out;
    for (auto& ref : Registry().cameras)
        if (Camera* c = ref.Get()) out.push_back(c);
    return out;
}

// A camera that is disabled and enabled again goes to the end, which can change the result of
// main().
void Camera::OnEnable() { Registry().cameras.push_back(this); }

void Camera::OnDisable() {
    auto& list = Registry().cameras;
    // Handles whose camera is gone are dropped in the same pass.
    std::erase_if(list, [this](const Ref<Camera>& r) { return !r || r.Get() == this; });
}

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    return pixelHeight() > 0 ? float(pixelWidth()) / float(pixelHeight()) : 1.0f;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Ray Camera::ScreenPointToRay(Vector3 screenPosition) const {
    // At least one pixel, so an empty screen causes no division by zero.
    float w = float(std::max(1, pixelWidth())), h = float(std::max(1, pixelHeight()));
    float nx = screenPosition.x / w * 2 - 1;  // -1..1 across the view
    float ny = screenPosition.y / h * 2 - 1;
    Transform* t = transform();
    Quaternion rot = t->rotation();
    Vector3 pos = t->position();
    if (orthographic) {
        // Orthographic rays share one direction and differ in origin. With size 5 and aspect 2,
        // the right edge (nx = 1) starts 10 units to the side.
        Vector3 local{nx * orthographicSize * aspect(), ny * orthographicSize, nearClipPlane};
        return Ray(pos + rot * local, rot * Vector3::forward());
    }
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Depth is 1 here, so scaling by nearClipPlane puts the origin exactly on the near plane.
    Vector3 dir{nx * tanHalf * aspect(), ny * tanHalf, 1};
    return Ray(pos + rot * (dir * nearClipPlane), rot * dir);
}

}  // namespace engine
