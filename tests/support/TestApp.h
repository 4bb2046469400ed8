#pragma once
// The test harness: an Application on a manual clock, stepped frame by frame.
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/loop/Application.h"
#include "engine/loop/Clock.h"

namespace engine::testing {

class TestApp {
public:
    static constexpr double kFrame = 1.0 / 30.0;

    TestApp();
    ~TestApp();

    Application& app() { return *app_; }
    ManualClock& clock() { return *clock_; }
    ManualWallClock& wallClock() { return *wall_; }
    // A fresh folder for this test, removed afterwards.
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // One frame of `dt` seconds.
    void Step(double dt = kFrame);
    // Frames of kFrame until `seconds` have passed (the last frame is shortened to land exactly).
    void Advance(double seconds);
    // Steps until pred() holds; false when it still does not after maxFrames frames.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 600, double dt = kFrame);
    // RunUntil for work that waits on a loopback transfer: between frames the transfer gets a
    // millisecond of real time.
    bool RunUntilLoopback(const std::function<bool()>& pred, int maxFrames = 5000);

private:
    std::shared_ptr<ManualClock> clock_;
    std::shared_ptr<ManualWallClock> wall_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Application> app_;
};

}  // namespace engine::testing
