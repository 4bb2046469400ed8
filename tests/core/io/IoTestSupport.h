#pragma once
// Shared by the game-server client suites: a loopback game server, an application on a manual
// clock whose settings point at that server and at the test's own data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/net/IOManager.h"
#include "engine/net/HttpPump.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "tests/support/GameTest.h"

namespace io_test {

class IoTest : public engine::testing::GameTest<engine::testing::ServerFirst> {
protected:
    IoTest() { UseServer(server); }
    ~IoTest() override { Kestrune::GameConfiguration::staticDataTransport = nullptr; }

    Kestrune::IOManager& Io() { return Kestrune::IOManager::Instance(); }

    // Frames on the manual clock; between frames the loopback transfer gets a millisecond.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 5000) {
        return app.RunUntilLoopback(done, maxFrames);
    }
    // Steps until no transfer runs any more: every answer has been delivered and handled.
    bool StepUntilIdle() {
        app.Step();
        return StepUntil([] { return engine::net::HttpPump::Current().ActiveCount() == 0; });
    }
};

}  // namespace io_test
