// Sequences: placement of tweens, intervals and callbacks on the timeline, and their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    Transform* Make(const char* name) { return GameObject::Create(name)->transform(); }
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    std::vector<std::string> log;
    engine::testing::TestApp app;
};

// The timeline below, stepped by frames of different sizes, must give the same order.
//   0    a: x 0->10 in 1 s (OnComplete "a done" at 1)
//   0    b: joined, y 0->5 in 0.5 s (OnComplete "b done" at 0.5)
//   0.3  "cb 0.3" (InsertCallback)
//   1    interval 0.5 s
//   1.5  "cb 1.5" (AppendCallback)
//   1.5  c: x 10->20 in 0.5 s, starting from where a left off
//   0.2  "cb 0.2", inserted last but due early
//   then everything shifts by a prepended 0.25 s
TEST_F(SequenceTest, CallbacksAndTweensRunInTimeOrderWhateverTheFrameSize) {
    for (double frame : {10.0, 0.5, 1.0 / 30}) {
        log.clear();
        Transform* t = Make("t");
        Tween a = Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete(Note("a done"));
        Tween b = Tweens::LocalMoveY(t, 5, 0.5f).OnComplete(Note("b done"));
        Tween c = Tweens::LocalMoveX(t, 20, 0.5f).SetEase(Ease::Linear).OnStart(Note("c start"));
        Sequence s = Tweens::NewSequence()
                         .Append(a)
                         .Join(b)
                         .InsertCallback(0.3f, Note("cb 0.3"))
                         .AppendInterval(0.5f)
                         .AppendCallback(Note("cb 1.5"))
                         .Append(c)
                         .InsertCallback(0.2f, Note("cb 0.2"))
                         .PrependInterval(0.25f)
                         .OnStart(Note("start"))
                         .OnComplete(Note("done"));
        EXPECT_FLOAT_EQ(s.Duration(), 2.25f);
        EXPECT_TRUE(app.RunUntil([&] { return !s.IsActive(); }, 1000, frame));
        EXPECT_EQ(log, (std::vector<std::string>{"start", "cb 0.2", "cb 0.3", "b done", "a done", "cb 1.5",
                                                 "c start", "done"}))
            << "frame " << frame;
        EXPECT_FLOAT_EQ(t->localPosition.x, 20);
        EXPECT_FLOAT_EQ(t->localPosition.y, 5);
    }
}

TEST_F(SequenceTest, NestedTweenStartsFromWhereThePreviousOneEnded) {
    Transform* t = Make("t");
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear));
    s.Append(Tweens::LocalMoveX(t, 0, 1).SetEase(Ease::Linear));
    app.Step(0.5);
    EXPECT_FLOAT_EQ(t->localPosition.x, 5);
    app.Step(1);
    EXPECT_FLOAT_EQ(t->localPosition.x, 5);  // half way back from 10
    app.Step(1);
    EXPECT_FLOAT_EQ(t->localPosition.x, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbacksOnlySequencePlaysAtOnceAndNothingCanBeAddedOnceStarted) {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback(Note("one")).AppendCallback(Note("two"));
    app.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(s.IsActive());

    LogCapture logs;
    Sequence late = Tweens::NewSequence().AppendInterval(1);
    app.Step(0.25);
    late.AppendCallback(Note("late"));
    EXPECT_TRUE(logs.Contains("build it right where it is made"));
    app.Step(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheFirstPassValuesAndRunCallbacksEachPass) {
    Transform* t = Make("card");
    int passes = 0, zeroCallbacks = 0;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([&] { ++zeroCallbacks; })
        .Append(Tweens::LocalMoveY(t, 4, 1).SetEase(Ease::Linear))
        .SetLoops(3)
        .OnStepComplete([&] {
            if (++passes < 3) t->localPosition.y = 100;  // ignored: the next pass starts from the first one's start
        });
    app.Step(0.5);
    EXPECT_FLOAT_EQ(t->localPosition.y, 2);
    app.Step(1);  // through the end of pass 1 into pass 2
    EXPECT_EQ(passes, 1);
    EXPECT_FLOAT_EQ(t->localPosition.y, 2);
    app.Step(5);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(zeroCallbacks, 3);
    EXPECT_FLOAT_EQ(t->localPosition.y, 4);
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwardsWithoutCallbacks) {
    Transform* t = Make("t");
    int calls = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(t, 8, 1).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; }).SetLoops(2, LoopType::Yoyo);
    app.Step(0.75);
    EXPECT_FLOAT_EQ(t->localPosition.x, 6);
    app.Step(0.5);
    EXPECT_FLOAT_EQ(t->localPosition.x, 6);  // on the way back
    EXPECT_EQ(calls, 1);
    app.Step(1);
    EXPECT_FLOAT_EQ(t->localPosition.x, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, DelayedSequenceWaitsBeforeItsFirstCallback) {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback(Note("go")).SetDelay(0.5f);
    app.Step(0.25);
    EXPECT_TRUE(log.empty());
    app.Step(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"go"}));
}

}  // namespace
