// Pointer event delivery: press/click order, drag and drop order, enter/exit, bubbling, and the
// hook for 3D raycasters.
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IRaycaster.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using Log = std::vector<std::string>;

// Feeds raw touches and mouse moves into InputSystem, steps the app so that the event system
// handles them, and compares the resulting events as an ordered list of strings. Recorder
// components write "event Name" entries into the shared log of the fixture, so the order across
// several objects can be checked as well. Input has no visible effect until app.Step() runs. The
// InputTest cases near the end leave the UI out and check how queued touches appear through Input,
// frame by frame.
class EventSystemTest : public UiTest {
public:
    // Press and release are handled in separate frames, so the events of the press are delivered
    // before the release is queued.
    void Tap(Vector2 p) {
        InputSystem::Current().TouchDown(0, p);
        app.Step();
        InputSystem::Current().TouchUp(0);
        app.Step();
    }
    Log log;
};

// The topmost element at the point is Picture, which has no Recorder. The events climb to its
// parent, so the log names only Card. For a touch, the exit follows the click because a lifted
// finger no longer points at anything.
TEST_F(EventSystemTest, TapGivesEnterDownUpClickExitAndBubblesFromAChildWithoutHandlers) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* card = MakePanel("Card", canvas, {400, 400});
    card->AddComponent<Recorder>(&log);
    MakePanel("Picture", card, {200, 200});  // the hit lands here; the card handles it
    Tap({720, 1280});
    EXPECT_EQ(log, (Log{"enter Card", "down Card", "up Card", "click Card", "exit Card"}));
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedObjectIsNoClick) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeButton("Ok", canvas, "OK");
    auto& input = InputSystem::Current();
    input.TouchDown(0, {720, 1280});
    app.Step();
    // Moves the finger off the button while it is still down. The release then happens over empty
    // screen, so press and release do not share an object and no click is made.
    input.TouchMove(0, {100, 100});
    app.Step();
    input.TouchUp(0);
    app.Step();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, DragGoesToTheSourceAndDropToTheTargetBeforeEndDrag) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakePanel("Source", canvas, {200, 200}, {-400, 0})->AddComponent<Recorder>(&log);
    MakePanel("Target", canvas, {200, 200}, {400, 0})->AddComponent<Recorder>(&log);
    // The last argument gives the three "drag Source" entries below.
    ASSERT_TRUE(ui.DragAndDrop("Source", "Target", 3));
    Log drags;
    // Enter and exit entries are dropped from the comparison; rfind with position 0 is a test for
    // a prefix. What remains shows that Source gets the up event first, then Target the drop, and
    // Source its end last.
    for (auto& e : log)
        if (e.rfind("enter", 0) != 0 && e.rfind("exit", 0) != 0) drags.push_back(e);
    EXPECT_EQ(drags, (Log{"down Source", "begin Source", "drag Source", "drag Source", "drag Source", "up Source",
                          "drop Target", "end Source"}));
}

TEST_F(EventSystemTest, MoveBelowTheDragThresholdIsStillAClick) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakePanel("Card", canvas, {400, 400})->AddComponent<Recorder>(&log);
    auto& input = InputSystem::Current();
    input.TouchDown(0, {720, 1280});
    app.Step();
    // A move of 5 and 3 pixels is too small to begin a drag, so the log has no begin or drag
    // entries and is the same as for a still tap.
    input.TouchMove(0, {725, 1283});
    app.Step();
    input.TouchUp(0);
    app.Step();
    EXPECT_EQ(log, (Log{"enter Card", "down Card", "up Card", "click Card", "exit Card"}));
}

TEST_F(EventSystemTest, MouseHoverExitsOnlyTheObjectsNotSharedWithTheNewTarget) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* row = MakePanel("Row", canvas, {1200, 400});
    row->AddComponent<Recorder>(&log);
    MakePanel("A", row, {200, 200}, {-300, 0})->AddComponent<Recorder>(&log);
    MakePanel("B", row, {200, 200}, {300, 0})->AddComponent<Recorder>(&log);
    auto& input = InputSystem::Current();
    // Row is 1200 wide around x 720, with A centred at 720 - 300 = 420 and B at 720 + 300 = 1020.
    // The pointer goes from A to B and then to a corner outside the row.
    input.MouseMove({420, 1280});
    app.Step();
    input.MouseMove({1020, 1280});
    app.Step();
    input.MouseMove({10, 10});
    app.Step();
    // Row is a parent of both A and B, so moving between them neither exits nor enters it again.
    // Enter and exit both run from the child up to the parent.
    EXPECT_EQ(log, (Log{"enter A", "enter Row", "exit A", "enter B", "exit B", "exit Row"}));
}

TEST_F(EventSystemTest, DestroyedPressTargetGetsNoMoreEvents) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* card = MakePanel("Card", canvas, {400, 400});
    card->AddComponent<Recorder>(&log);
    auto& input = InputSystem::Current();
    input.TouchDown(0, {720, 1280});
    app.Step();
    // The card is destroyed between press and release. The later touch up must not reach it, so
    // there is no up, click or exit entry.
    Object::Destroy(card);
    app.Step();
    input.TouchUp(0);
    app.Step();
    EXPECT_EQ(log, (Log{"enter Card", "down Card"}));
}

// Stands in for the camera's physics raycaster: one object "hit" everywhere at distance 5.
class FakeWorldRaycaster : public IRaycaster {
public:
    explicit FakeWorldRaycaster(GameObject* hit) : hit_(hit) {}
    // Adds to `out` without clearing it, since the same list may hold the hits of other
    // raycasters.
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) override {
        RaycastResult r;
        r.gameObject = hit_;
        r.distance = 5;
        r.screenPosition = data.position;
        out.push_back(r);
    }

private:
    Ref<GameObject> hit_;
};

TEST_F(EventSystemTest, TapMissingTheUiReachesTheWorldRaycasterAndUiStaysOnTop) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeButton("Ok", canvas, "OK");
    GameObject* chest = GameObject::Create("Chest");
    chest->AddComponent<Recorder>(&log);
    FakeWorldRaycaster world(chest);
    // The event system is given the address of a local object, so it must be taken out again
    // before the test returns.
    EventSystem::Current().AddRaycaster(&world);

    Tap({720, 1280});
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});
    // The fake raycaster reports the chest at the button too, yet the UI hit wins and the chest
    // gets no events at all.
    EXPECT_TRUE(log.empty());

    Tap({100, 100});
    EXPECT_EQ(log, (Log{"enter Chest", "down Chest", "up Chest", "click Chest", "exit Chest"}));
    EventSystem::Current().RemoveRaycaster(&world);
}

// Down, move and up all arrive before the first frame. The first frame shows only the press, at
// the place where it happened; the move and the release show in the second, and in the third the
// touch is gone. Merging them into one frame would hide the tap from code that polls for Began.
TEST(InputTest, PressAndReleaseBetweenTwoFramesAreReportedInTwoFrames) {
    engine::testing::TestApp app;
    auto& input = InputSystem::Current();
    input.TouchDown(3, {10, 20});
    input.TouchMove(3, {15, 20});
    input.TouchUp(3);
    app.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // GetTouch takes an index among the current touches, not the finger number 3 passed to
    // TouchDown.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 20}));
    app.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{15, 20}));
    app.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputTest, HeldTouchIsStationaryUntilItMovesAndCarriesItsDelta) {
    engine::testing::TestApp app;
    auto& input = InputSystem::Current();
    input.TouchDown(0, {100, 100});
    app.Step();
    // The second frame has no new input, which turns the phase from Began to Stationary.
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    input.TouchMove(0, {130, 90});
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the change since the previous frame, 130 - 100 and 90 - 100, while rawPosition
    // stays where the finger first went down.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, -10}));
    EXPECT_EQ(Input::GetTouch(0).rawPosition, (Vector2{100, 100}));
}

}  // namespace
}  // namespace ui_test
