#include "engine/input/Input.h"

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace engine {

int Input::touchCount() { return int(InputSystem::Get().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& all = InputSystem::Get().touches();
    if (index < 0 || index >= int(all.size())) {
        Log::Write("Input::GetTouch: index " + std::to_string(index) + " out of range; check touchCount first");
        return {};
    }
    return all[size_t(index)];
}

const std::vector<Touch>& Input::touches() { return InputSystem::Get().touches(); }
Vector3 Input::mousePosition() { return Vector3(InputSystem::Get().mousePosition()); }
bool Input::GetMouseButton(int b) { return InputSystem::Get().mouseHeld(b); }
bool Input::GetMouseButtonDown(int b) { return InputSystem::Get().mouseDown(b); }
bool Input::GetMouseButtonUp(int b) { return InputSystem::Get().mouseUp(b); }
bool Input::mousePresent() { return InputSystem::Get().mousePresent(); }
Vector3 Input::acceleration() { return InputSystem::Get().acceleration(); }
Gyroscope& Input::gyro() { return InputSystem::Get().gyro(); }

}  // namespace engine
