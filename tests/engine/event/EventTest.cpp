// Multicast events: handles, snapshot invoke and changes made by listeners while they run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event/Event.h"

using engine::Event;
using engine::ListenerHandle;
using engine::UiEvent;

namespace {

using CallLog = std::vector<std::string>;

// A handle stands for one registration: removing a leaves b in place, and a second removal with
// the same handle reports false, as does an empty handle.
TEST(Event, ListenersRunInOrderWithTheArgumentsAndHandlesRemoveOne) {
    Event<int, const std::string&> e;
    CallLog log;
    ListenerHandle a = e.AddListener([&](int n, const std::string& s) { log.push_back("a" + std::to_string(n) + s); });
    ListenerHandle b = e.AddListener([&](int n, const std::string& s) { log.push_back("b" + std::to_string(n) + s); });
    EXPECT_TRUE(a);
    EXPECT_FALSE(a == b);
    e.Invoke(1, "x");
    EXPECT_TRUE(e.RemoveListener(a));
    EXPECT_FALSE(e.RemoveListener(a));
    EXPECT_FALSE(e.RemoveListener(ListenerHandle{}));
    // The call operator does the same as Invoke; only b is left to hear it.
    e(2, "y");
    EXPECT_EQ(log, (CallLog{"a1x", "b1x", "b2y"}));
    EXPECT_EQ(e.ListenerCount(), 1u);
    e.RemoveAllListeners();
    EXPECT_FALSE(e.HasListeners());
    e.Invoke(3, "z");
    EXPECT_EQ(log.size(), 3u);
}

TEST(Event, ListenerAddedDuringInvokeRunsFromTheNextRound) {
    Event<> e;
    CallLog log;
    // Without this flag the first listener would add one more late listener in each round.
    bool added = false;
    e.AddListener([&] {
        log.push_back("first");
        if (!added) {
            added = true;
            e.AddListener([&] { log.push_back("late"); });
        }
    });
    e.Invoke();
    // The new listener is already registered here but was not part of the round that was running
    // when it was added.
    EXPECT_EQ(log, CallLog{"first"});
    e.Invoke();
    EXPECT_EQ(log, (CallLog{"first", "first", "late"}));
}

TEST(Event, ListenerRemovedDuringInvokeBeforeItsTurnIsSkipped) {
    Event<> e;
    CallLog log;
    // Declared before the first listener, which captures it by reference; it gets its value only
    // once the second listener is added, and that must happen before Invoke.
    ListenerHandle second;
    e.AddListener([&] {
        log.push_back("first");
        e.RemoveListener(second);
    });
    second = e.AddListener([&] { log.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(log, CallLog{"first"});
}

// Unlike the removal of a single listener, removing all does not cut the running round short: c
// and d still run after b has emptied the event, and only the next Invoke finds nobody.
TEST(Event, RemoveAllDuringInvokeStillRunsTheRestOfTheRound) {
    Event<> e;
    CallLog log;
    e.AddListener([&] { log.push_back("a"); });
    e.AddListener([&] {
        log.push_back("b");
        e.RemoveAllListeners();
    });
    e.AddListener([&] { log.push_back("c"); });
    e.AddListener([&] { log.push_back("d"); });
    e.Invoke();
    EXPECT_EQ(log, (CallLog{"a", "b", "c", "d"}));
    e.Invoke();
    EXPECT_EQ(log.size(), 4u);
}

TEST(Event, ListenerReAddingItselfRunsOnceThisRoundAndOnceNext) {
    Event<> e;
    CallLog log;
    ListenerHandle self;
    // The function registers itself again through the captured fn, so fn must outlive the event's
    // rounds. It also goes on using its captures after removing its own registration, so Invoke
    // has to keep the running callable alive.
    std::function<void()> fn = [&] {
        log.push_back("self");
        e.RemoveListener(self);
        self = e.AddListener(fn);
    };
    self = e.AddListener(fn);
    e.AddListener([&] { log.push_back("other"); });
    e.Invoke();
    EXPECT_EQ(log, (CallLog{"self", "other"}));
    e.Invoke();
    // Adding again puts the listener at the end, so from the second round on other comes before
    // self.
    EXPECT_EQ(log, (CallLog{"self", "other", "other", "self"}));
}

TEST(Event, NestedInvokeFromAListenerRunsItsOwnRound) {
    Event<int> e;
    CallLog log;
    e.AddListener([&](int depth) {
        log.push_back("a" + std::to_string(depth));
        // Only the outer call invokes again, which ends the recursion. The inner round runs to its
        // end, a1 and b1, before the outer one goes on with b0.
        if (depth == 0) e.Invoke(1);
    });
    e.AddListener([&](int depth) { log.push_back("b" + std::to_string(depth)); });
    e.Invoke(0);
    EXPECT_EQ(log, (CallLog{"a0", "a1", "b1", "b0"}));
}

TEST(UiEvent, PersistentListenersRunFirstAndSwitchByIndex) {
    UiEvent<int> e;
    CallLog log;
    // Registered before the persistent listeners, yet it runs after them.
    e.AddListener([&](int v) { log.push_back("runtime" + std::to_string(v)); });
    EXPECT_EQ(e.AddPersistentListener([&](int v) { log.push_back("p0-" + std::to_string(v)); }), 0);
    EXPECT_EQ(e.AddPersistentListener([&](int v) { log.push_back("p1-" + std::to_string(v)); }), 1);
    EXPECT_EQ(e.GetPersistentEventCount(), 2);
    e.Invoke(7);
    EXPECT_EQ(log, (CallLog{"p0-7", "p1-7", "runtime7"}));

    log.clear();
    e.SetPersistentListenerState(0, false);
    e.SetPersistentListenerState(5, false);  // out of range: ignored
    EXPECT_FALSE(e.GetPersistentListenerState(0));
    EXPECT_TRUE(e.GetPersistentListenerState(1));
    // An index without a listener reads as switched off.
    EXPECT_FALSE(e.GetPersistentListenerState(5));
    e.Invoke(8);
    EXPECT_EQ(log, (CallLog{"p1-8", "runtime8"}));

    log.clear();
    e.SetPersistentListenerState(0, true);
    // Drops the runtime listeners only; the persistent ones stay, and index 0, switched on again,
    // runs once more.
    e.RemoveAllListeners();
    EXPECT_EQ(e.RuntimeListenerCount(), 0u);
    EXPECT_EQ(e.GetPersistentEventCount(), 2);
    e.Invoke(9);
    EXPECT_EQ(log, (CallLog{"p0-9", "p1-9"}));
}

TEST(UiEvent, RuntimeListenerHandlesRemoveOne) {
    UiEvent<> e;
    CallLog log;
    ListenerHandle a = e.AddListener([&] { log.push_back("a"); });
    e.AddListener([&] { log.push_back("b"); });
    EXPECT_TRUE(e.RemoveListener(a));
    e.Invoke();
    EXPECT_EQ(log, CallLog{"b"});
}

}  // namespace
