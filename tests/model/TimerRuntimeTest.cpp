/*
 * Checks countdown timers that GameController keeps in its InGameTimers list and ticks once a
 * second. Creating a timer registers it under its id, and reusing an id swaps the old timer out
 * while the new one takes over its listener object. The tests move time forward through TestApp
 * and compare the recorded old and new pairs. Several advance by slightly more than a second, so
 * that the tick has surely happened.
 */
#include "model/player/TimerRuntime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/controller/GameController.h"
#include "engine/object/ObjectRuntime.h"
#include "tests/support/TestApp.h"

namespace {

using Kestrune::GameController;
using Kestrune::TimerRuntime;
using Calls = std::vector<std::pair<std::int64_t, std::int64_t>>;

class TimerRuntimeTest : public ::testing::Test {
protected:
    // The controller ticks the registry; timers no longer bring it into being.
    TimerRuntimeTest() { GameController::Instance(); }

    engine::testing::TestApp app;
    Calls calls;

    void Follow(const std::shared_ptr<TimerRuntime>& timer) {
        timer->onValueChanged->AddListener([this](std::int64_t a, std::int64_t b) { calls.emplace_back(a, b); });
    }
    std::vector<std::shared_ptr<TimerRuntime>>& Registered() { return GameController::Instance().InGameTimers; }
};

TEST_F(TimerRuntimeTest, NewTimerWithAnIdInUseReplacesItAndKeepsItsListeners) {
    auto first = TimerRuntime::Create(10, "chest");
    auto other = TimerRuntime::Create(3, "arena");
    Follow(first);
    auto second = TimerRuntime::Create(20, "chest");

    ASSERT_EQ(Registered().size(), 2u);
    EXPECT_EQ(Registered()[0], other);
    // The replacement goes to the end of the list instead of taking the old slot, so "arena" moves
    // to the front.
    EXPECT_EQ(Registered()[1], second);
    // One listener object is shared, which is why the recorder attached to first hears second
    // below.
    EXPECT_EQ(second->onValueChanged, first->onValueChanged);

    second->DoTick();
    EXPECT_EQ(calls, (Calls{{20, 19}}));

    app.Advance(1.1);  // the replaced timer is no longer ticked
    EXPECT_EQ(first->TimeRemain(), 10);
    // 20 less the manual DoTick and one controller tick.
    EXPECT_EQ(second->TimeRemain(), 18);
}

TEST_F(TimerRuntimeTest, TimerReplacedDuringATickIsNotTickedAndItsListenersHearOnlyTheNewOne) {
    auto a = TimerRuntime::Create(5, "a");
    auto oldB = TimerRuntime::Create(5, "b");
    std::shared_ptr<TimerRuntime> newB;
    a->onValueChanged->AddListener([&](std::int64_t, std::int64_t) {
        // a is registered before oldB, so this runs inside the tick just before oldB's turn. The
        // guard matters because a changes again on the next tick and would otherwise replace newB.
        if (!newB) newB = TimerRuntime::Create(10, "b");
    });
    Follow(oldB);
    app.Advance(1.1);
    ASSERT_TRUE(newB);
    EXPECT_EQ(oldB->TimeRemain(), 5) << "replaced before its turn in the tick";
    EXPECT_EQ(newB->TimeRemain(), 10) << "made during the tick: ticked from the next one";
    EXPECT_TRUE(calls.empty()) << "no stale value reaches the shared listeners";
    app.Advance(1.0);
    EXPECT_EQ(newB->TimeRemain(), 9);
    EXPECT_EQ(calls, (Calls{{10, 9}}));
}

TEST_F(TimerRuntimeTest, TimeNeverGoesBelowZero) {
    auto timer = TimerRuntime::Create(-5, "late");
    EXPECT_EQ(timer->TimeRemain(), 0);
    Follow(timer);
    timer->DoTick();
    // A timer already at zero is not reported again when ticked.
    EXPECT_TRUE(calls.empty());

    timer->SetTimeRemain(10);
    timer->SetTimeRemain(-3);  // reports the value given, stores 0
    timer->SetTimeRemain(0);
    EXPECT_EQ(timer->TimeRemain(), 0);
    // The final SetTimeRemain(0) adds no pair, because the stored value is already 0.
    EXPECT_EQ(calls, (Calls{{0, 10}, {10, -3}}));
}

TEST_F(TimerRuntimeTest, ControllerTicksEveryTimerOnceASecond) {
    auto a = TimerRuntime::Create(3, "a");
    auto b = TimerRuntime::Create(100, "b");
    Follow(a);
    app.Advance(0.9);
    EXPECT_EQ(a->TimeRemain(), 3);
    app.Advance(0.2);
    EXPECT_EQ(a->TimeRemain(), 2);
    app.Advance(6.5);
    EXPECT_EQ(a->TimeRemain(), 0);
    // The advances add up to 7.6 seconds, hence seven ticks: 100 becomes 93, while a stops at 0
    // after three and falls silent.
    EXPECT_EQ(b->TimeRemain(), 93);
    EXPECT_EQ(calls, (Calls{{3, 2}, {2, 1}, {1, 0}}));
    EXPECT_EQ(Registered().size(), 2u);  // an expired timer stays registered
}

TEST_F(TimerRuntimeTest, TimerCreatedWhileObjectsAreUnderConstructionIsRegisteredAndTicks) {
    auto& objects = engine::ObjectRuntime::Current();
    // Registration must not be put off or lost while the object runtime is in its construction
    // phase.
    objects.BeginConstruction();
    auto timer = TimerRuntime::Create(2, "built");
    objects.EndConstruction();

    ASSERT_EQ(Registered().size(), 1u);
    EXPECT_EQ(Registered()[0], timer);
    app.Advance(1.1);
    EXPECT_EQ(timer->TimeRemain(), 1);
}

}  // namespace
