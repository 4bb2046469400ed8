// The frame loop: phase order, time keeping, posted callbacks, frame hooks, services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/task/TaskScheduler.h"
#include "tests/support/TestApp.h"

using engine::Application;
using engine::FramePhase;
using engine::GameObject;
using engine::Time;

namespace {

using CallLog = std::vector<std::string>;

// Writes each lifecycle call into a log owned by the test. The log must outlive the object, since
// OnDestroy writes to it as well; the tests therefore declare the log before the application.
struct Recorder : engine::Behaviour {
    explicit Recorder(CallLog* l) : log(l) {}
    CallLog* log;
    void Start() override { log->push_back("Start"); }
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
    void OnDestroy() override { log->push_back("destroyed"); }
};

// Logs once after each wait, which shows where in the frame the two kinds of wait resume. The log
// is passed by pointer, so the suspended coroutine still writes to the test's own vector.
engine::Task FrameWaits(CallLog* log) {
    co_await engine::NextFrame{};
    log->push_back("task: next frame");
    co_await engine::EndOfFrame{};
    log->push_back("task: end of frame");
}

TEST(FrameLoop, OneFrameRunsItsPhasesInOrder) {
    CallLog log;
    engine::testing::TestApp t;
    Application& app = t.app();
    // Added in reverse, to show the order comes from the phase.
    app.AddFrameHook(FramePhase::Scene, [&] { log.push_back("hook: scene"); });
    app.AddFrameHook(FramePhase::Tweens, [&] { log.push_back("hook: tweens"); });
    app.AddFrameHook(FramePhase::Network, [&] { log.push_back("hook: network"); });
    app.AddFrameHook(FramePhase::Input, [&] { log.push_back("hook: input"); });
    GameObject* go = GameObject::Create("go");
    auto* rec = go->AddComponent<Recorder>(&log);
    // Started before the first step, but its first log line comes after Update, when the wait for
    // the next frame ends.
    rec->StartCoroutine(FrameWaits(&log));
    app.Post([&] {
        log.push_back("posted");
        // Destroy takes effect only at the end of the frame. The object is marked early, among the
        // posted callbacks, yet still gets Start, Update and LateUpdate, and "destroyed" is logged
        // last.
        engine::Object::Destroy(go);
    });
    EXPECT_TRUE(log.empty()) << "Post runs nothing inside the call";
    t.Step();
    EXPECT_EQ(log, (CallLog{"hook: input", "posted", "hook: network", "Start", "Update", "task: next frame",
                            "hook: tweens", "LateUpdate", "hook: scene", "task: end of frame", "destroyed"}));
}

TEST(FrameLoop, PostFromAPostedCallbackWaitsForTheNextFrame) {
    engine::testing::TestApp t;
    CallLog log;
    t.app().Post([&] {
        log.push_back("first");
        // Posted while the queue is being run, so it belongs to the next frame. If the same frame
        // ran it too, a callback that keeps posting itself would never let the frame end.
        t.app().Post([&] { log.push_back("second"); });
    });
    t.Step();
    EXPECT_EQ(log, CallLog{"first"});
    t.Step();
    EXPECT_EQ(log, (CallLog{"first", "second"}));
    // A third step adds nothing: a posted callback runs once.
    t.Step();
    EXPECT_EQ(log.size(), 2u);
}

TEST(FrameLoop, TimeKeepsScaledAndUnscaledClocks) {
    engine::testing::TestApp t;
    EXPECT_EQ(Time::frameCount, 0);
    t.Step(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.1f);
    EXPECT_EQ(Time::frameCount, 1);
    // Half speed: a step of 0.2 s counts as 0.1 s of scaled time. Scaled time is then 0.1 + 0.1 =
    // 0.2, and unscaled time 0.1 + 0.2 = 0.3.
    Time::timeScale = 0.5f;
    t.Step(0.2);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.2f);
    EXPECT_NEAR(Time::time, 0.2, 1e-9);
    EXPECT_NEAR(Time::unscaledTime, 0.3, 1e-9);
    // Scale zero freezes scaled time at 0.2, while unscaled time goes on to 0.3 + 0.5 = 0.8 and
    // frames are still counted.
    Time::timeScale = 0;
    t.Step(0.5);
    EXPECT_EQ(Time::deltaTime, 0);
    EXPECT_NEAR(Time::time, 0.2, 1e-9);
    EXPECT_NEAR(Time::unscaledTime, 0.8, 1e-9);
    EXPECT_EQ(Time::frameCount, 3);
}

TEST(FrameLoop, ManualClockDrivesFrameTimeAndNeverRunsBackwards) {
    auto clock = std::make_shared<engine::ManualClock>();
    // Set before the application is built, so 100 is the starting point that its time is measured
    // from.
    clock->Set(100);
    engine::ApplicationOptions options;
    options.clock = clock;
    Application app(options);
    clock->Advance(0.25);
    app.Step();
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.25f);
    EXPECT_NEAR(Time::time, 0.25, 1e-9);  // from the application's start, not the clock's zero
    // The clock goes back from 100.25 to 99. The frame gets a delta of 0 instead of -1.25.
    clock->Set(99);
    app.Step();
    EXPECT_EQ(Time::deltaTime, 0);
    EXPECT_EQ(Time::unscaledDeltaTime, 0);
}

TEST(FrameLoop, NewApplicationStartsFromAFreshTimeAndWorld) {
    {
        // The inner block ends this application before the next one is built. It leaves behind a
        // changed time scale, a counted frame and an object, none of which may carry over.
        engine::testing::TestApp t;
        Time::timeScale = 0.25f;
        GameObject::Create("left over");
        t.Step();
    }
    EXPECT_FALSE(Application::Exists());
    engine::testing::TestApp t;
    EXPECT_TRUE(Application::Exists());
    EXPECT_EQ(&Application::Current(), &t.app());
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_EQ(GameObject::Find("left over"), nullptr);
}

TEST(FrameHooks, RemovedWhileRunningIsSkippedAndAddedWhileRunningWaitsAFrame) {
    engine::testing::TestApp t;
    Application& app = t.app();
    CallLog log;
    // Holds the id of the second hook, with 0 meaning there is nothing to remove. The first hook
    // captures it by reference, because the id is known only after the first hook has been added.
    int second = 0;
    app.AddFrameHook(FramePhase::Tweens, [&] {
        log.push_back("first");
        if (second) {
            // Removes a hook of the phase now running, before its turn comes, so "second" is never
            // logged, not even in this frame.
            app.RemoveFrameHook(second);
            // Clearing the id makes later frames skip this block; otherwise each frame would add
            // another hook.
            second = 0;
            app.AddFrameHook(FramePhase::Tweens, [&] { log.push_back("added"); });
        }
    });
    second = app.AddFrameHook(FramePhase::Tweens, [&] { log.push_back("second"); });
    t.Step();
    EXPECT_EQ(log, CallLog{"first"});
    t.Step();
    EXPECT_EQ(log, (CallLog{"first", "first", "added"}));
}

struct Counter {
    int value = 0;
};
struct NeedsApp {
    // Service builds this type by passing the application itself, while Counter is built without
    // arguments.
    explicit NeedsApp(Application& a) : app(&a) {}
    // The log is null until the test sets it, so a service that was never given one is destroyed
    // without logging.
    ~NeedsApp() { if (log) log->push_back("NeedsApp gone"); }
    Application* app;
    CallLog* log = nullptr;
};
struct Second {
    ~Second() { if (log) log->push_back("Second gone"); }
    CallLog* log = nullptr;
};

TEST(Services, OnePerApplicationDestroyedInReverseAfterObjects) {
    CallLog log;
    {
        engine::testing::TestApp t;
        // The first request creates the service and later ones return the same object, which is
        // why the 7 is still there on the next line.
        t.app().Service<Counter>().value = 7;
        EXPECT_EQ(t.app().Service<Counter>().value, 7);
        EXPECT_EQ(t.app().Service<NeedsApp>().app, &t.app());
        t.app().Service<NeedsApp>().log = &log;
        // The services were first requested in the order Counter, NeedsApp, Second, so they go in
        // reverse. Counter logs nothing.
        t.app().Service<Second>().log = &log;
        // No frame is run, so the log holds no Start. The object goes before the services, so they
        // still exist when OnDestroy runs.
        GameObject::Create("go")->AddComponent<Recorder>(&log);
    }
    EXPECT_EQ(log, (CallLog{"destroyed", "Second gone", "NeedsApp gone"}));
    engine::testing::TestApp fresh;
    EXPECT_EQ(fresh.app().Service<Counter>().value, 0);
}

}  // namespace
