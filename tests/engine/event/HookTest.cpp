// A slot a lower layer calls and a higher layer fills: its fallback, install, reset and a call that
// replaces the hook it runs in.
#include <gtest/gtest.h>

#include <string>

#include "engine/event/Hook.h"
#include "engine/log/Log.h"

namespace {

TEST(HookTest, UninstalledTextFallbackLogsAndReturnsTheDefault) {
    engine::LogCapture log;
    engine::Hook<int(int)> hook{"the doubling is not there"};
    EXPECT_EQ(hook(21), 0);
    EXPECT_TRUE(log.Contains("the doubling is not there"));
    EXPECT_FALSE(hook.Installed());
}

TEST(HookTest, InstalledReplacesTheFallbackUntilReset) {
    engine::Hook<int(int)> hook{[](int x) { return -x; }};
    EXPECT_EQ(hook(3), -3);
    hook.Install([](int x) { return 2 * x; });
    EXPECT_EQ(hook(3), 6);
    hook.Install([](int x) { return 3 * x; });
    EXPECT_EQ(hook(3), 9) << "installing again replaces";
    hook.Reset();
    EXPECT_EQ(hook(3), -3);
}

TEST(HookTest, ACallMayInstallItsOwnHook) {
    engine::Hook<std::string()> hook{"unused"};
    hook.Install([&hook] {
        hook.Install([] { return std::string("second"); });
        return std::string("first");
    });
    EXPECT_EQ(hook(), "first");
    EXPECT_EQ(hook(), "second");
}

}  // namespace
