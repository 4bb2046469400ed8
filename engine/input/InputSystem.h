#pragma once
// Write side of the device input: the platform layer (or a test) reports touches, mouse and
// sensor values at any time; they take effect at the start of the next frame, in the Input phase,
// before the EventSystem reads them. A touch that goes down and up between two frames is reported
// as Began in one frame and Ended in the next, so no press is lost.
//
// A per-application service: `Application::Current().Service<InputSystem>()`.
#include <array>
#include <deque>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class Application;

class InputSystem {
public:
    explicit InputSystem(Application& app);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem& Current();  // the current application's

    // Touches by finger id. A down for a finger that is already down, or a move/up for one that is
    // not, is ignored.
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId);
    void TouchCancel(int fingerId);

    void MouseMove(Vector2 position);
    void MouseButton(int button, bool down);

    void SetAcceleration(Vector3 a) { acceleration_ = a; }

    // Read side (see Input).
    const std::vector<Touch>& touches() const { return touches_; }
    Vector2 mousePosition() const { return mousePos_; }
    bool mouseHeld(int b) const { return b >= 0 && b < kButtons && mouseHeld_[size_t(b)]; }
    bool mouseDown(int b) const { return b >= 0 && b < kButtons && mouseDown_[size_t(b)]; }
    bool mouseUp(int b) const { return b >= 0 && b < kButtons && mouseUp_[size_t(b)]; }
    bool mousePresent() const { return mousePresent_; }
    Vector3 acceleration() const { return acceleration_; }
    Gyroscope& gyro() { return gyro_; }

    // Applies the reports queued since the last frame. Runs from the Input phase; public for tools.
    void BeginFrame();

private:
    static constexpr int kButtons = 3;
    enum class Kind { Down, Move, Up, Cancel, MouseMove, MouseButton };
    struct Report { Kind kind; int id; Vector2 pos; bool down; };

    void ApplyTouchReports(float dt);
    void ApplyMouseReports();
    Touch* FindTouch(int fingerId);

    Application& app_;
    int hook_ = 0;
    double lastTime_ = -1;
    std::deque<Report> pending_;
    std::vector<Touch> touches_;
    Vector2 mousePos_;
    std::array<bool, kButtons> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    bool mousePresent_ = false;
    Vector3 acceleration_{0, 0, -1};
    Gyroscope gyro_;
};

}  // namespace engine
