#pragma once
// The base of the game's fixtures: an application on a manual clock whose client settings point
// at its own data folder; the settings in use before come back once the test is gone.
#include <gtest/gtest.h>

#include "model/config/ClientSettings.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestGameServer.h"

namespace engine::testing {

struct NothingFirst {};

// A loopback game server that outlives the app: the client lets go of its connections first.
struct ServerFirst {
    TestGameServer server;
};

// First holds what must outlive the app (servers the client keeps connections to, records its
// listeners write to): as a base it is made before the app and destroyed after it.
template <class First = NothingFirst>
class GameTest : public ::testing::Test, protected First {
protected:
    static constexpr const char* kRequestSalt = "0123456789abcdefghij";

    GameTest() { Kestrune::ClientSettings::Current().dataDir = app.dataDir(); }

    // Requests go to that server, signed with the test salt.
    static void UseServer(const TestGameServer& server) {
        auto& settings = Kestrune::ClientSettings::Current();
        settings.server = server.baseUrl();
        settings.requestSalt = kRequestSalt;
    }

private:
    // Declared before the app, so the settings come back only after the app and all it made.
    struct SavedSettings {
        Kestrune::ClientSettings saved = Kestrune::ClientSettings::Current();
        ~SavedSettings() { Kestrune::ClientSettings::Current() = saved; }
    };
    SavedSettings saved_;

protected:
    TestApp app;
};

}  // namespace engine::testing
