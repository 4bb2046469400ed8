// Kill, Complete, loops, ids and targets: how tweens end and how they are found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/media/TextMesh.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Drives tweens frame by frame through TestApp and checks when they end, which callbacks run and
// what value is left on the target. A test makes objects and tweens, advances time with
// app.Step(seconds), then reads the Tween handle, the target's fields and local counters that the
// callbacks capture by reference. Ending goes two ways, through the handle (Kill, Complete) or
// through the static Tweens calls, which look tweens up by target or id. Most durations and steps
// are binary fractions with linear easing, so the expected values can be worked out by hand.
class TweenControlTest : public ::testing::Test {
protected:
    Transform* Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
    engine::testing::TestApp app;
};

// One way of ending a tween, used as the parameter of TweenEndTest. A new way needs only another
// entry in the list of cases.
struct EndCase {
    const char* name;
    // Receives both the handle and the target, so a case can end the tween through either and
    // leave the other unnamed. It is a plain function pointer, so the lambdas given to it must
    // capture nothing.
    void (*end)(Tween&, Transform*);
    bool completed;  // end values reached and OnComplete run
};

// GoogleTest finds this by argument type and prints the case name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class TweenEndTest : public TweenControlTest, public ::testing::WithParamInterface<EndCase> {};

// Ends a linear 0 to 10 move a quarter of the way through, where x is 2.5. A completing end jumps
// to 10 and runs OnComplete once; a plain kill leaves 2.5 and runs nothing.
TEST_P(TweenEndTest, EndsWithOrWithoutCompleting) {
    const EndCase& c = GetParam();
    Transform* t = Make("t");
    int completes = 0;
    Tween tw = Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    app.Step(0.25);
    c.end(tw, t);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(completes, c.completed ? 1 : 0);
    EXPECT_FLOAT_EQ(t->localPosition.x, c.completed ? 10 : 2.5f);
    // A further full second would finish the move if the tween were still being stepped, so the
    // repeated checks prove that ending is final and that OnComplete does not run twice.
    app.Step(1);
    EXPECT_FLOAT_EQ(t->localPosition.x, c.completed ? 10 : 2.5f);
    EXPECT_EQ(completes, c.completed ? 1 : 0);
}

// The last argument turns the case name into the test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ends, TweenEndTest,
                         ::testing::Values(EndCase{"Complete", [](Tween& t, Transform*) { t.Complete(); }, true},
                                           EndCase{"KillCompleting", [](Tween& t, Transform*) { t.Kill(true); }, true},
                                           EndCase{"Kill", [](Tween& t, Transform*) { t.Kill(); }, false},
                                           EndCase{"KillByTarget", [](Tween&, Transform* t) { Tweens::Kill(t); }, false},
                                           EndCase{"CompleteByTarget", [](Tween&, Transform* t) { Tweens::Complete(t); },
                                                   true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenControlTest, KillByTargetLeavesOtherTargetsAlone) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    Tween ta = Tweens::LocalMoveX(a, 10, 1);
    Tween tb = Tweens::LocalMoveX(b, 10, 1);
    // Kill and Complete by target return how many tweens they acted on, here just the one on that
    // target.
    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_TRUE(tb.IsActive());
    EXPECT_EQ(Tweens::Complete(b), 1);
    EXPECT_FLOAT_EQ(b->localPosition.x, 10);
}

// The callbacks sit at 0, 1 and 2 s. After 0.5 s only "0" has run; Complete must then walk the
// rest of the timeline, running "1" and "2" and putting both nested tweens at their end values,
// before the sequence's own OnComplete.
TEST_F(TweenControlTest, CompletingASequenceRunsItsRemainingCallbacksInOrder) {
    Transform* t = Make("t");
    std::vector<std::string> log;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([&] { log.push_back("0"); })
        .Append(Tweens::LocalMoveX(t, 10, 1))
        .AppendCallback([&] { log.push_back("1"); })
        .Append(Tweens::Scale(t, 3, 1))
        .AppendCallback([&] { log.push_back("2"); })
        .OnComplete([&] { log.push_back("done"); });
    app.Step(0.5);
    s.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"0", "1", "2", "done"}));
    EXPECT_FLOAT_EQ(t->localPosition.x, 10);
    EXPECT_FLOAT_EQ(t->localScale.y, 3);
    EXPECT_FALSE(s.IsActive());
}

// With -1 loops there is no final value. Complete therefore changes nothing and the tween stays
// active, while Kill(true) does stop it but without OnComplete, leaving y where the last frame put
// it: 4 * 0.5 = 2.
TEST_F(TweenControlTest, EndlessTweenHasNoEndToCompleteTo) {
    Transform* t = Make("t");
    bool completed = false;
    Tween tw = Tweens::LocalMoveY(t, 4, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        completed = true;
    });
    app.Step(0.5);
    tw.Complete();
    EXPECT_TRUE(tw.IsActive());
    tw.Kill(true);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(t->localPosition.y, 2);
}

// Eight frames of 0.5 s cover the four one-second loops exactly. A forward or a backward pass
// counts as one loop, so OnStepComplete runs 4 times, and an even number of loops ends back at the
// start value 0.
TEST_F(TweenControlTest, YoyoLoopsGoBackAndForthCountingEachLoop) {
    Transform* t = Make("t");
    int steps = 0, completes = 0;
    Tweens::LocalMoveY(t, 4, 1)
        .SetEase(Ease::Linear)
        .SetLoops(4, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        app.Step(0.5);
        seen.push_back(t->localPosition.y);
    }
    // Exact comparison of floats works here because halves of 4 have no rounding error.
    EXPECT_EQ(seen, (std::vector<float>{2, 4, 2, 0, 2, 4, 2, 0}));
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(completes, 1);
    app.Step(3.25);  // several loops in one frame
    EXPECT_FLOAT_EQ(t->localPosition.y, 0);
}

// 1.125 s over loops of 0.25 s is 4.5 loops: four OnStepComplete calls within a single frame, and
// the leftover half loop puts x at 0.5.
TEST_F(TweenControlTest, OneFrameCrossingSeveralRestartLoopsCountsThemAll) {
    Transform* t = Make("t");
    int steps = 0;
    Tweens::LocalMoveX(t, 1, 0.25f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; });
    app.Step(1.125);
    EXPECT_EQ(steps, 4);
    EXPECT_FLOAT_EQ(t->localPosition.x, 0.5f);
}

// Destroy takes effect at the end of a frame, so the tween may still be stepped once more. After
// that it must end by itself; the last step goes past its 1 s duration to show that OnComplete
// does not run late.
TEST_F(TweenControlTest, DestroyedTargetKillsTheTweenSilently) {
    Transform* t = Make("t");
    bool completed = false;
    Tween tw = Tweens::LocalMoveX(t, 10, 1).OnComplete([&] { completed = true; });
    app.Step(0.25);
    Object::Destroy(t->gameObject());
    app.Step(0.25);  // still there until the end of this frame
    app.Step(1);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(completed);
}

// A callback in the middle of a frame destroys the target of a tween stepped after it in the
// same frame: that tween writes nothing more (the sanitizer build would see a write to the freed
// object) and ends, while a tween on a live target goes on.
TEST_F(TweenControlTest, TargetDestroyedByACallbackMidFrameIsNotWrittenAgain) {
    // The order of creation matters: `first` is made before `later`, so its OnComplete runs before
    // `later` has been stepped in the same frame.
    Transform* doomed = Make("doomed");
    Transform* kept = Make("kept");
    Tween first = Tweens::LocalMoveX(kept, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        // DestroyImmediate, unlike Destroy, does not wait for the end of the frame, so `doomed` is
        // gone by the time `later` has its turn.
        Object::DestroyImmediate(doomed->gameObject());
    });
    Tween later = Tweens::LocalMoveY(doomed, 5, 4).SetEase(Ease::Linear);
    Tween other = Tweens::LocalMoveZ(kept, 8, 4).SetEase(Ease::Linear);
    app.Step(0.25);
    app.Step(0.25);  // `first` completes and destroys `doomed` before `later` steps
    EXPECT_FALSE(later.IsActive());
    app.Step(1);
    EXPECT_FALSE(later.IsActive());
    EXPECT_TRUE(other.IsActive());
    // 0.25 + 0.25 + 1 = 1.5 s at 8 / 4 = 2 units per second gives 3, so `other` did not miss any
    // of the frames.
    EXPECT_FLOAT_EQ(kept->localPosition.z, 3);
}

// Losing one nested target must not end the sequence or shift its timeline. The tween on `kept`
// reaches 7.5 at 0.75 s as if nothing had happened, and the callback placed at 1 s runs in the
// frame that reaches 1.25 s, followed by OnComplete.
TEST_F(TweenControlTest, SequenceGoesOnWhenANestedTweensTargetIsDestroyed) {
    Transform* gone = Make("gone");
    Transform* kept = Make("kept");
    std::vector<std::string> log;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(gone, 10, 1))
        .Join(Tweens::LocalMoveX(kept, 10, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("applied"); })
        .OnComplete([&] { log.push_back("done"); });
    app.Step(0.25);
    Object::DestroyImmediate(gone->gameObject());
    app.Step(0.5);
    EXPECT_FLOAT_EQ(kept->localPosition.x, 7.5f);
    EXPECT_TRUE(Tweens::IsTweening(kept));
    app.Step(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"applied", "done"}));
}

// Lookup works by the exact component a tween writes to, by a string id or by an integer id. The
// fade belongs to the CanvasGroup, so asking for the popup's Transform finds nothing although both
// sit on the same object.
TEST_F(TweenControlTest, IsTweeningByTargetAndId) {
    GameObject* popup = GameObject::Create("popup");
    auto* group = popup->AddComponent<CanvasGroup>();
    Transform* label = Make("label");
    Tweens::Fade(group, 0, 0.5f).SetId("fade");
    Sequence punch = Tweens::NewSequence();
    punch.Append(Tweens::Scale(label, 1.4f, 0.4f)).Append(Tweens::Scale(label, 1, 0.2f)).SetId(7);

    EXPECT_TRUE(Tweens::IsTweening(group));
    EXPECT_TRUE(Tweens::IsTweening(label));  // seen inside the sequence
    EXPECT_TRUE(Tweens::IsTweening("fade"));
    EXPECT_TRUE(Tweens::IsTweening(7));
    EXPECT_FALSE(Tweens::IsTweening(8));
    EXPECT_FALSE(Tweens::IsTweening(popup->transform()));
    // IsTweening looks inside sequences but Kill by target does not: it returns 0 and the sequence
    // plays on, as the later check of id 7 shows.
    EXPECT_EQ(Tweens::Kill(label), 0);  // nested tweens belong to their sequence

    // The fade of 0.5 s is over now, while the sequence lasts 0.4 + 0.2 = 0.6 s and is still in
    // its second part.
    app.Step(0.5);
    EXPECT_FALSE(Tweens::IsTweening(group));
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_TRUE(Tweens::IsTweening(7));
    // The sequence counts as one, not as its two nested tweens. Completing it leaves the scale at
    // 1, the end value of the last tween.
    EXPECT_EQ(Tweens::Kill(7, true), 1);
    EXPECT_FLOAT_EQ(label->localScale.x, 1);
    EXPECT_FALSE(Tweens::IsTweening(label));
}

// The 5 tweens are the view's Transform and CanvasGroup, the direct child's Transform, and the
// Text and TextMesh two levels down. Text components are reached at that depth, but the Transform
// beside them is not, so `onDeep` keeps running.
TEST_F(TweenControlTest, CompleteAndKillAllCoversObjectChildrenAndLabels) {
    GameObject* view = GameObject::Create("view");
    GameObject* child = GameObject::Create("bar", view->transform());
    GameObject* deep = GameObject::Create("deep", child->transform());
    auto* label = deep->AddComponent<Text>();
    auto* number = deep->AddComponent<TextMesh>();
    auto* group = view->AddComponent<CanvasGroup>();

    Tween onView = Tweens::LocalMoveX(view->transform(), 5, 1);
    Tween onGroup = Tweens::Fade(group, 0, 1);
    Tween onChild = Tweens::Scale(child->transform(), 2, 1);
    Tween onLabel = Tweens::Fade(label, 0, 1);
    Tween onNumber = Tweens::TypeText(number, "450", 1);
    Tween onDeep = Tweens::LocalMoveY(deep->transform(), 9, 1);  // neither a child nor a label
    app.Step(0.25);

    EXPECT_EQ(Tweens::CompleteAndKillAll(view), 5);
    EXPECT_FLOAT_EQ(view->transform()->localPosition.x, 5);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(child->transform()->localScale.x, 2);
    EXPECT_FLOAT_EQ(label->color.a, 0);
    EXPECT_EQ(number->text, "450");
    for (Tween* t : {&onView, &onGroup, &onChild, &onLabel, &onNumber}) EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(onDeep.IsActive());
}

// The callback calls back into the manager for the very tween that is completing. Kill with
// completion must not run OnComplete again, which would recurse, so the count stays 1 even after
// the popup is destroyed and another frame passes.
TEST_F(TweenControlTest, KillingATargetsTweensFromItsOwnOnCompleteIsSafe) {
    GameObject* popup = GameObject::Create("popup");
    auto* group = popup->AddComponent<CanvasGroup>();
    int completes = 0;
    Tween fade = Tweens::Fade(group, 0, 0.3f).OnComplete([&] {
        ++completes;
        Tweens::Kill(group, true);
        Object::Destroy(popup);
    });
    app.Step(0.5);
    app.Step(0.5);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenControlTest, RestartFromOnCompleteLoopsUntilTheCallbackIsReplaced) {
    Transform* t = Make("picture");
    int passes = 0;
    Tween dig = Tweens::LocalMoveY(t, 1, 0.5f);
    // The lambda keeps its own copy of the handle, which refers to the same tween as the outer
    // one; `mutable` makes that copy non-const so that Restart can be called on it.
    dig.OnComplete([&, dig]() mutable {
        ++passes;
        dig.Restart();
    });
    app.Step(0.5);
    app.Step(0.5);
    app.Step(0.5);
    // Three frames each finish one 0.5 s pass, and Restart inside OnComplete keeps the tween
    // active instead of letting it end.
    EXPECT_EQ(passes, 3);
    EXPECT_TRUE(dig.IsActive());
    bool finished = false;
    // Setting OnComplete again replaces the old callback rather than adding to it. Without the
    // Restart the running pass is the last one, and `passes` stays 3.
    dig.OnComplete([&] { finished = true; });  // the current loop is the last
    app.Step(0.25);
    EXPECT_TRUE(dig.IsActive());
    app.Step(0.25);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(dig.IsActive());
    EXPECT_EQ(passes, 3);
}

TEST_F(TweenControlTest, DelayStartAndUnscaledTime) {
    Transform* t = Make("t");
    int starts = 0;
    Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Transform* u = Make("u");
    Tweens::LocalMoveX(u, 10, 1).SetEase(Ease::Linear).SetIgnoreTimeScale();
    app.Step(0.25);
    t->localPosition.x = 4;  // the start value is taken after the delay
    // At 0.75 s the delay of 0.5 s has passed and 0.25 s of the move is done, so x is 4 + 6 * 0.25
    // = 5.5, not a value counted from 0.
    app.Step(0.5);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(t->localPosition.x, 4 + 6 * 0.25f);
    // With a scale of 0 the first tween stands still at 5.5, while the one ignoring the scale gets
    // its last 0.25 s and reaches 10.
    Time::timeScale = 0;
    app.Step(0.25);
    EXPECT_FLOAT_EQ(t->localPosition.x, 5.5f);
    EXPECT_FLOAT_EQ(u->localPosition.x, 10);
}

// The second tween is created while the frame is being stepped. It must not use any of that frame,
// so x is exactly 1 afterwards, and half a second later it is half way from 1 to 3.
TEST_F(TweenControlTest, TweenMadeInACallbackWaitsForTheNextFrame) {
    Transform* t = Make("t");
    Tween second;
    Tweens::LocalMoveX(t, 1, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
        second = Tweens::LocalMoveX(t, 3, 1).SetEase(Ease::Linear);
    });
    app.Step(0.25);
    EXPECT_FLOAT_EQ(t->localPosition.x, 1);
    app.Step(0.5);
    EXPECT_FLOAT_EQ(t->localPosition.x, 2);
    EXPECT_TRUE(second.IsActive());
}

}  // namespace

namespace {

// A sequence has no component of its own to write to, so SetTarget gives it an object to be found
// by and to live with. Once the view is destroyed, the sequence ends before its callback at 1 s,
// although its nested target `t` is still alive.
TEST_F(TweenControlTest, TargetGivenToASequenceFindsItAndItsDestructionKillsIt) {
    GameObject* view = GameObject::Create("view");
    Transform* t = Make("t");
    bool called = false;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(t, 1, 1)).AppendCallback([&] { called = true; }).SetTarget(view);
    EXPECT_TRUE(Tweens::IsTweening(view));
    LogCapture logs;
    Tweens::LocalMoveX(t, 1, 1).SetTarget(view);  // a component tween keeps its own target
    EXPECT_TRUE(logs.Contains("only sequences"));
    app.Step(0.25);
    Object::Destroy(view);
    app.Step(0.25);
    app.Step(1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(called);
}

}  // namespace
