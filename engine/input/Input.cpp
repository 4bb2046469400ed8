/*
 * Answers each static query from the current application's InputSystem and keeps no state of its
 * own, so results change as that service applies its queued reports.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace engine {

int Input::touchCount() { return int(InputSystem::Current().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& all = InputSystem::Current().touches();
    // A negative index is refused here, before the cast to size_t would turn it into a huge one.
    if (index < 0 || index >= int(all.size())) {
        Log::Write("Input::GetTouch: index " + std::to_string(index) + " out of range; check touchCount first");
        return {};
    }
    return all[size_t(index)];
}

// This refers to the service's own list, which BeginFrame edits in place; copy a touch to keep it
// beyond the frame.
const std::vector<Touch>& Input::touches() { return InputSystem::Current().touches(); }
Vector3 Input::mousePosition() { return Vector3(InputSystem::Current().mousePosition()); }
bool Input::GetMouseButton(int b) { return InputSystem::Current().mouseHeld(b); }
bool Input::GetMouseButtonDown(int b) { return InputSystem::Current().mouseDown(b); }
bool Input::GetMouseButtonUp(int b) { return InputSystem::Current().mouseUp(b); }
bool Input::mousePresent() { return InputSystem::Current().mousePresent(); }
Vector3 Input::acceleration() { return InputSystem::Current().acceleration(); }
Gyroscope& Input::gyro() { return InputSystem::Current().gyro(); }

}  // namespace engine
