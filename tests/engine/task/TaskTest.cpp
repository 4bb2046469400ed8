// Frame-driven tasks: waits, nesting, ownership, stopping, failures.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/task/TaskScheduler.h"
#include "tests/support/TestApp.h"

using engine::CoroutineHandle;
using engine::GameObject;
using engine::Task;
using engine::TaskScheduler;
using engine::Time;

namespace {

using CallLog = std::vector<std::string>;

// Counts the task frames that hold one: a stopped task must destroy its locals.
struct Alive {
    explicit Alive(int* c) : count(c) { ++*count; }
    ~Alive() { --*count; }
    // A copy would lower the counter twice for one increase, so copying is ruled out.
    Alive(const Alive&) = delete;
    int* count;
};

// Adds nothing to Behaviour; it only gives the tests a component to start tasks on.
struct Owner : engine::Behaviour {};

class TaskTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the app exists before the first object
    // is created.
    TaskTest() { owner = GameObject::Create("owner")->AddComponent<Owner>(); }
    CallLog log;
    int alive = 0;
    int other = 0;  // a second task's locals; outlives tasks that run to the end of the test
    // Declared after the log and the counters, so it is destroyed before them. Tasks that end with
    // the app still run ~Alive, which writes through pointers to those counters.
    engine::testing::TestApp app;
    Owner* owner;
};

Task Steps(CallLog* log) {
    log->push_back("before wait");
    co_await engine::NextFrame{};
    log->push_back("after wait");
}

TEST_F(TaskTest, StartRunsAtOnceUpToTheFirstWait) {
    // The task runs inside this call up to its first co_await, so the log has an entry before any
    // frame has passed.
    CoroutineHandle h = owner->StartCoroutine(Steps(&log));
    EXPECT_EQ(log, CallLog{"before wait"});
    EXPECT_TRUE(TaskScheduler::Current().IsRunning(h));
    app.Step();
    EXPECT_EQ(log, (CallLog{"before wait", "after wait"}));
    EXPECT_FALSE(TaskScheduler::Current().IsRunning(h));
    EXPECT_EQ(TaskScheduler::Current().RunningCount(), 0u);
}

TEST_F(TaskTest, TaskWithoutWaitsEndsInsideStart) {
    // The log comes in as a parameter because parameters are copied into the coroutine frame. A
    // capture would stay in the lambda object, which the frame does not own.
    auto body = [](CallLog* l) -> Task {
        l->push_back("ran");
        // This makes the lambda a coroutine even though it awaits nothing.
        co_return;
    };
    CoroutineHandle h = owner->StartCoroutine(body(&log));
    EXPECT_EQ(log, CallLog{"ran"});
    EXPECT_FALSE(TaskScheduler::Current().IsRunning(h));
}

// Counts after the wait, so starting the task adds nothing and each resume adds one. It never ends
// by itself.
Task CountFrames(int* frames) {
    for (;;) {
        co_await engine::NextFrame{};
        ++*frames;
    }
}

TEST_F(TaskTest, NextFrameResumesOncePerFrame) {
    int frames = 0;
    owner->StartCoroutine(CountFrames(&frames));
    for (int i = 0; i < 3; ++i) app.Step();
    EXPECT_EQ(frames, 3);
}

Task NoteResumeFrame(int64_t* startedIn, int64_t* resumedIn) {
    *startedIn = Time::frameCount;
    co_await engine::NextFrame{};
    *resumedIn = Time::frameCount;
}

struct StartsTaskInUpdate : engine::Behaviour {
    int64_t startedIn = -1, resumedIn = -1;
    void Update() override {
        // StartCoroutine runs the task up to its wait, which sets startedIn before this call
        // returns. The next Update therefore sees a frame number and does not start a second task.
        if (startedIn < 0) StartCoroutine(NoteResumeFrame(&startedIn, &resumedIn));
    }
};

TEST_F(TaskTest, NextFrameAwaitedDuringUpdateWaitsForTheNextFrame) {
    auto* b = owner->gameObject()->AddComponent<StartsTaskInUpdate>();
    app.Step();
    EXPECT_EQ(b->startedIn, 1);
    // The wait began in the middle of frame 1, so a scheduler that resumes tasks after Update in
    // that same frame would fail here.
    EXPECT_EQ(b->resumedIn, -1) << "resumed in the frame that started it";
    app.Step();
    EXPECT_EQ(b->resumedIn, 2);
}

struct LateRecorder : engine::Behaviour {
    CallLog* log = nullptr;
    // The log has no null check, so it must be set before the first frame runs.
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

Task AtEndOfFrame(CallLog* log) {
    co_await engine::EndOfFrame{};
    log->push_back("end of frame 1");
    // This wait begins while frame 1 is being ended. It must last until the end of frame 2 and not
    // be served in the same pass.
    co_await engine::EndOfFrame{};
    log->push_back("end of frame 2");
}

TEST_F(TaskTest, EndOfFrameResumesAfterLateUpdateOncePerFrame) {
    owner->gameObject()->AddComponent<LateRecorder>()->log = &log;
    owner->StartCoroutine(AtEndOfFrame(&log));
    app.Step();
    app.Step();
    EXPECT_EQ(log, (CallLog{"LateUpdate", "end of frame 1", "LateUpdate", "end of frame 2"}));
}

// The wait is taken by value and lives in the coroutine frame, so it is still there when the task
// is resumed. Predicates inside it may refer to locals of the test, which must outlive the task.
template <class Wait>
Task WaitThenMark(Wait wait, bool* done) {
    co_await wait;
    *done = true;
}

TEST_F(TaskTest, WaitSecondsFollowsScaledTime) {
    bool done = false;
    owner->StartCoroutine(WaitThenMark(engine::WaitSeconds{1.0f}, &done));
    app.Advance(0.9);
    EXPECT_FALSE(done);
    // 0.9 + 0.2 = 1.1 seconds, past the wait of 1.0.
    app.Advance(0.2);
    EXPECT_TRUE(done);

    done = false;
    Time::timeScale = 0.5f;
    owner->StartCoroutine(WaitThenMark(engine::WaitSeconds{1.0f}, &done));
    // At half speed 1.5 seconds count as 0.75, still short of 1.0; the further 0.6 bring it to
    // 1.05.
    app.Advance(1.5);
    EXPECT_FALSE(done);
    app.Advance(0.6);
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, TimeScaleZeroPausesWaitSecondsButNotWaitSecondsRealtime) {
    bool scaled = false, realtime = false;
    owner->StartCoroutine(WaitThenMark(engine::WaitSeconds{0.5f}, &scaled));
    owner->StartCoroutine(WaitThenMark(engine::WaitSecondsRealtime{0.5f}, &realtime));
    Time::timeScale = 0;
    // Two seconds pass in real time but none in scaled time, so only the realtime wait of 0.5
    // ends.
    app.Advance(2);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(realtime);
    Time::timeScale = 1;
    // The scaled wait starts counting only now, and 0.6 is enough for its 0.5.
    app.Advance(0.6);
    EXPECT_TRUE(scaled);
}

TEST_F(TaskTest, WaitUntilGoesOnAtOnceOrWhenThePredicateHolds) {
    bool ready = true, done = false;
    owner->StartCoroutine(WaitThenMark(engine::WaitUntil{[&] { return ready; }}, &done));
    EXPECT_TRUE(done) << "an already true predicate does not wait";

    ready = false;
    done = false;
    int checks = 0;
    owner->StartCoroutine(WaitThenMark(engine::WaitUntil{[&] { ++checks; return ready; }}, &done));
    app.Step();
    app.Step();
    EXPECT_FALSE(done);
    ready = true;
    app.Step();
    EXPECT_TRUE(done);
    // The checks are one at the await, two false ones in the first two frames and the true one in
    // the third.
    EXPECT_EQ(checks, 4);  // once at the await, then once per frame

    // WaitWhile is the reverse case: it holds the task as long as its predicate is true.
    bool busy = true;
    done = false;
    owner->StartCoroutine(WaitThenMark(engine::WaitWhile{[&] { return busy; }}, &done));
    app.Step();
    EXPECT_FALSE(done);
    busy = false;
    app.Step();
    EXPECT_TRUE(done);
}

// With 0 frames it ends without ever suspending, which gives the callers an instant nested task.
Task Inner(CallLog* log, int frames) {
    log->push_back("inner start");
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    log->push_back("inner end");
}

Task Outer(CallLog* log) {
    log->push_back("outer start");
    co_await Inner(log, 0);
    log->push_back("after instant inner");
    co_await Inner(log, 2);
    log->push_back("outer end " + std::to_string(Time::frameCount));
}

TEST_F(TaskTest, NestedTasksRunInsideTheirCaller) {
    owner->StartCoroutine(Outer(&log));
    // A single StartCoroutine call gets this far: the first inner task ends at once, the outer one
    // goes on, and the second inner one stops at its first wait.
    EXPECT_EQ(log, (CallLog{"outer start", "inner start", "inner end", "after instant inner", "inner start"}));
    app.Step();
    app.Step();
    // The inner task ends in frame 2 and the outer one goes on in that same frame, so a nested
    // task costs no extra frame.
    EXPECT_EQ(log.back(), "outer end 2");
    EXPECT_EQ(TaskScheduler::Current().RunningCount(), 0u);
}

// Awaits the handle of a task that was started on its own, unlike co_await Inner(...), which runs
// the inner task as part of the caller. The Alive lets tests see when this frame is destroyed.
Task AwaitHandle(CoroutineHandle other, CallLog* log, int* alive) {
    Alive a(alive);
    co_await other;
    log->push_back("other ended in frame " + std::to_string(Time::frameCount));
}

TEST_F(TaskTest, AwaitingAnotherTasksHandleResumesWhenItEnds) {
    CoroutineHandle first = owner->StartCoroutine(Inner(&log, 2));
    owner->StartCoroutine(AwaitHandle(first, &log, &alive));
    app.Step();
    app.Step();
    EXPECT_EQ(log, (CallLog{"inner start", "inner end", "other ended in frame 2"}));
    // A handle that has ended already does not wait.
    owner->StartCoroutine(AwaitHandle(first, &log, &alive));
    EXPECT_EQ(log.back(), "other ended in frame 2");
    // The text equals the entry before it, so the size is what proves that the new task logged at
    // once, without a Step.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TaskTest, TaskAwaitingAStoppedTaskEndsToo) {
    CoroutineHandle first = owner->StartCoroutine(Inner(&log, 5));
    CoroutineHandle waiter = owner->StartCoroutine(AwaitHandle(first, &log, &alive));
    EXPECT_EQ(alive, 1);
    owner->StopCoroutine(first);
    // The waiter is ended inside StopCoroutine itself, before the next frame, and its line after
    // the co_await never runs.
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(TaskScheduler::Current().IsRunning(waiter));
    app.Step();
    EXPECT_EQ(log, CallLog{"inner start"});
}

Task HoldForever(int* alive, CallLog* log) {
    Alive a(alive);
    for (;;) {
        co_await engine::NextFrame{};
        log->push_back("tick");
    }
}

// Holds an Alive in the outer frame and, through HoldForever, one in the inner frame. A counter of
// 2 means both exist, and stopping has to bring it down to 0.
Task NestedHold(int* alive, CallLog* log) {
    Alive a(alive);
    co_await HoldForever(alive, log);
}

TEST_F(TaskTest, DeactivatingTheOwnerStopsItsTasksAndDestroysTheirLocals) {
    owner->StartCoroutine(NestedHold(&alive, &log));
    EXPECT_EQ(alive, 2);
    owner->gameObject()->SetActive(false);
    EXPECT_EQ(alive, 0);
    // Reactivating the object does not bring its stopped tasks back, so the log stays empty.
    owner->gameObject()->SetActive(true);
    app.Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(TaskTest, DeactivatingAParentStopsTasksOfBehavioursBelow) {
    GameObject* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->transform())->AddComponent<Owner>();
    child->StartCoroutine(HoldForever(&alive, &log));
    // Only the parent is switched off here; the child's task must stop because an object above it
    // went inactive.
    parent->SetActive(false);
    EXPECT_EQ(alive, 0);
}

TEST_F(TaskTest, DestroyingTheOwnerStopsItsTasksAtEndOfFrame) {
    owner->StartCoroutine(HoldForever(&alive, &log));
    engine::Object::Destroy(owner->gameObject());
    // Destroy only marks the object: the task is still held and ticks once more in the frame that
    // follows.
    EXPECT_EQ(alive, 1);
    app.Step();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(log, CallLog{"tick"});  // the object lived to the end of that frame
    EXPECT_EQ(TaskScheduler::Current().RunningCount(), 0u);
}

TEST_F(TaskTest, DisablingOnlyTheBehaviourKeepsItsTasks) {
    owner->StartCoroutine(HoldForever(&alive, &log));
    // Differs from deactivating the object: a disabled behaviour on an active object keeps its
    // tasks running.
    owner->SetEnabled(false);
    app.Step();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(log, CallLog{"tick"});
}

TEST_F(TaskTest, StopCoroutineByHandleAndStopAll) {
    CoroutineHandle a = owner->StartCoroutine(HoldForever(&alive, &log));
    owner->StartCoroutine(HoldForever(&alive, &log));
    auto* second = GameObject::Create("second")->AddComponent<Owner>();
    // Counted in other, so that alive covers the owner's two tasks alone.
    second->StartCoroutine(HoldForever(&other, &log));
    owner->StopCoroutine(a);
    EXPECT_EQ(alive, 1);
    owner->StopCoroutine(a);  // twice: nothing
    // An empty handle is accepted and stops nothing.
    owner->StopCoroutine({});
    owner->StopAllCoroutines();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(other, 1) << "another behaviour's task is not touched";
}

struct SelfStopper : engine::Behaviour {
    CoroutineHandle handle;
    CallLog* log = nullptr;
    // A member coroutine whose frame keeps only a pointer to this component, so the component must
    // live as long as the task does.
    Task Body(int* alive) {
        Alive a(alive);
        // The handle is assigned after StartCoroutine returns, which happens at this wait.
        // Stopping before it would use a handle that is still empty.
        co_await engine::NextFrame{};
        StopCoroutine(handle);
        log->push_back("still running until the next wait");
        co_await engine::NextFrame{};
        log->push_back("never");
    }
};

TEST_F(TaskTest, TaskStoppingItselfEndsAtItsNextWait) {
    auto* s = owner->gameObject()->AddComponent<SelfStopper>();
    s->log = &log;
    s->handle = s->StartCoroutine(s->Body(&alive));
    app.Step();
    // One Step resumes the task, lets it stop itself and log, and destroys its frame when it
    // reaches the second wait.
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(TaskScheduler::Current().IsRunning(s->handle));
    app.Step();
    EXPECT_EQ(log, CallLog{"still running until the next wait"});
}

Task Throws(int* alive) {
    Alive a(alive);
    // Waiting first makes the exception come out while the frame loop resumes the task, not inside
    // StartCoroutine.
    co_await engine::NextFrame{};
    throw std::runtime_error("card data missing");
}

TEST_F(TaskTest, ExceptionInATaskIsLoggedAndTheLoopGoesOn) {
    engine::LogCapture logs;
    owner->StartCoroutine(Throws(&alive));
    owner->StartCoroutine(HoldForever(&other, &log));
    app.Step();
    EXPECT_TRUE(logs.Contains("card data missing"));
    EXPECT_EQ(alive, 0);
    app.Step();
    // Two ticks in two frames: the neighbouring task also ran in the frame where the other one
    // threw.
    EXPECT_EQ(log, (CallLog{"tick", "tick"}));
}

Task CatchesNested(CallLog* log, int* alive) {
    try {
        co_await Throws(alive);
    } catch (const std::exception& e) {
        log->push_back(std::string("caught: ") + e.what());
    }
    // Placed after the try block because C++ does not allow co_await inside a catch handler.
    co_await engine::NextFrame{};
    log->push_back("went on");
}

TEST_F(TaskTest, ExceptionInANestedTaskReachesItsCaller) {
    engine::LogCapture logs;
    owner->StartCoroutine(CatchesNested(&log, &alive));
    app.Step();
    app.Step();
    EXPECT_EQ(log, (CallLog{"caught: card data missing", "went on"}));
    // An exception that the caller catches is handled, so nothing may be logged for it.
    EXPECT_TRUE(logs.Lines().empty());
}

Task ThrowsThroughOuter(int* alive) { co_await Throws(alive); }

TEST_F(TaskTest, UncaughtNestedExceptionIsLoggedOnce) {
    engine::LogCapture logs;
    owner->StartCoroutine(ThrowsThroughOuter(&alive));
    app.Step();
    // The exception passes through two task frames but must be logged only where it leaves the
    // outermost one.
    EXPECT_EQ(logs.Lines().size(), 1u);
    EXPECT_TRUE(logs.Contains("card data missing"));
    EXPECT_EQ(TaskScheduler::Current().RunningCount(), 0u);
}

Task WaitOnThrowingPredicate(int* alive, int* checks) {
    Alive a(alive);
    co_await engine::WaitUntil{[checks] {
        // The first check happens at the await and returns false. The second comes from the
        // scheduler's check in the next frame, so the throw starts there and not in the task's own
        // code.
        if (++*checks > 1) throw std::runtime_error("board not loaded");
        return false;
    }};
}

TEST_F(TaskTest, ThrowingWaitUntilPredicateIsLoggedAndTheLoopGoesOn) {
    engine::LogCapture logs;
    int checks = 0;
    CoroutineHandle h = owner->StartCoroutine(WaitOnThrowingPredicate(&alive, &checks));
    CoroutineHandle waiter = owner->StartCoroutine(AwaitHandle(h, &log, &other));
    owner->StartCoroutine(HoldForever(&other, &log));
    EXPECT_NO_THROW(app.Step());
    EXPECT_TRUE(logs.Contains("board not loaded"));
    EXPECT_EQ(alive, 0);
    // A task that awaits a failed one ends as well, without running on: the log below holds ticks
    // and no "other ended" line.
    EXPECT_FALSE(TaskScheduler::Current().IsRunning(waiter));
    app.Step();
    // Still 2 after a second frame, so the failed predicate is not asked again.
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(log, (CallLog{"tick", "tick"}));
}

TEST_F(TaskTest, StartOnAnInactiveObjectIsRefused) {
    engine::LogCapture logs;
    owner->gameObject()->SetActive(false);
    CoroutineHandle h = owner->StartCoroutine(HoldForever(&alive, &log));
    // A refused start gives back an empty handle, and no locals of the task remain.
    EXPECT_FALSE(h);
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(logs.Contains("inactive"));
}

TEST(TaskOwnerless, StopsWhenTheApplicationEnds) {
    // Both stand outside the block below because the task writes to them until the app is gone.
    int alive = 0;
    CallLog log;
    {
        engine::testing::TestApp app;
        // With a null owner no behaviour can stop this task, so only the end of the app does.
        CoroutineHandle h = TaskScheduler::Current().Start(HoldForever(&alive, &log), nullptr);
        app.Step();
        EXPECT_TRUE(TaskScheduler::Current().IsRunning(h));
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

// An awaiter of another module: hands out its token and is resumed from outside later.
struct External {
    engine::ResumeToken* slot;
    bool await_ready() const noexcept { return false; }
    // Stores the token and returns nothing, so the task stays suspended until someone passes that
    // token to Resume. The slot is filled before StartCoroutine returns.
    void await_suspend(Task::Handle h) { *slot = engine::ResumeToken::From(h); }
    void await_resume() const noexcept {}
};

Task AwaitExternal(engine::ResumeToken* slot, CallLog* log, int* alive) {
    Alive a(alive);
    co_await External{slot};
    log->push_back("resumed");
}

TEST_F(TaskTest, ResumeTokenResumesALiveTaskAndIgnoresAStoppedOne) {
    engine::ResumeToken token;
    owner->StartCoroutine(AwaitExternal(&token, &log, &alive));
    ASSERT_TRUE(token);
    // Resume runs the task at once, here to its end, so the log and the counter can be checked
    // without a Step.
    EXPECT_TRUE(TaskScheduler::Current().Resume(token));
    EXPECT_EQ(log, CallLog{"resumed"});
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(TaskScheduler::Current().Resume(token)) << "the task has ended";

    // The new task overwrites the same token, which then refers to this second task.
    CoroutineHandle h = owner->StartCoroutine(AwaitExternal(&token, &log, &alive));
    owner->StopCoroutine(h);
    EXPECT_EQ(alive, 0);
    // The frame is already destroyed, so Resume has to notice that from the token and return false
    // without running anything.
    EXPECT_FALSE(TaskScheduler::Current().Resume(token));
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
