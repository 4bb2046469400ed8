#pragma once
// Read side of the device input, the way game code polls it: touches with their phases, the mouse
// as a single pointer, accelerometer and gyroscope. Values change only at the start of a frame
// (Input phase), so every reader in one frame sees the same state. Feed it through InputSystem.
#include <vector>

#include "engine/object/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;      // where the touch began
    Vector2 deltaPosition;    // since the previous frame
    float deltaTime = 0;      // since the previous frame
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

struct Gyroscope {
    bool enabled = false;
    Quaternion attitude;
    Vector3 rotationRate;
    Vector3 gravity{0, -1, 0};
    Vector3 userAcceleration;
};

class Input {
public:
    // Touches of this frame, in the order their fingers first touched; an ended or cancelled touch
    // is reported in the frame it ended and gone in the next one.
    static int touchCount();
    static Touch GetTouch(int index);  // a default touch (with a log line) when out of range
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }

    // The mouse: button 0 is the primary one. Down/Up hold only in the frame of the change.
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool mousePresent();  // a mouse has been used (no touch screen stand-in)

    static Vector3 acceleration();
    static Gyroscope& gyro();  // the app and tests may set its values
};

}  // namespace engine
