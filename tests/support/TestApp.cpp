/*
 * Builds an Application on a hand-moved clock and wall clock with a fixed random seed, then steps
 * it frame by frame. Step moves the clock before running the frame, and Advance and RunUntil are
 * loops over it.
 */
#include "tests/support/TestApp.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <unistd.h>

namespace engine::testing {

TestApp::TestApp()
    : clock_(std::make_shared<ManualClock>()),
      wall_(std::make_shared<ManualWallClock>(std::chrono::system_clock::time_point(std::chrono::seconds(1798761600)))) {
    // The process id keeps parallel test processes apart; the counter does so for harnesses within
    // one process.
    static std::atomic<int> counter{0};
    dataDir_ = std::filesystem::temp_directory_path() /
               ("kestrune-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    ApplicationOptions opts;
    opts.clock = clock_;
    opts.wallClock = wall_;
    opts.random = std::make_shared<SeededRandom>(12345);
    app_ = std::make_unique<Application>(opts);
}

TestApp::~TestApp() {
    app_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void TestApp::Step(double dt) {
    clock_->Advance(dt);
    app_->Step();
}

void TestApp::Advance(double seconds) {
    double left = seconds;
    // The tolerance keeps a rounding residue from becoming an extra frame; 0.05 seconds gives
    // steps of 1/30 and 1/60.
    while (left > 1e-9) {
        double dt = left < kFrame ? left : kFrame;
        Step(dt);
        left -= dt;
    }
}

bool TestApp::RunUntil(const std::function<bool()>& pred, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step(dt);
    }
    // Checked once more, since the last frame may have made it true.
    return pred();
}

bool TestApp::RunUntilLoopback(const std::function<bool()>& pred, int maxFrames) {
    return RunUntil(
        [&] {
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return false;
        },
        maxFrames);
}

}  // namespace engine::testing
