// Which element a tap reaches: canvases by sort order, then sibling order, with active state,
// raycast targets, masks and canvas groups taken into account.
#include <functional>

#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiRaycaster.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

// Builds a canvas with a button in the middle of the screen, lets a case put something over, under
// or around it, and checks what is hit at the centre. The same cases run through two parameterized
// tests: one compares the top raycast result with an expected path, the other compares UiHitTest
// with raycasts over the whole screen. A frame is stepped after building and before any hit test.
// Two plain tests at the end follow the result through to clicks and to the pointer-over-UI query.
struct HitCase {
    const char* name;
    // Changes the scene before the hit test. It is given the fixture so that it can make panels
    // and further canvases, and the button's canvas to put them in.
    std::function<void(UiTest&, GameObject* canvas)> cover;
    // Path of the object names from the root canvas down, joined with slashes.
    const char* expectedTop;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

// Every case in the list runs once for each TEST_P of this fixture, so a new case is also checked
// against the one-pass hit test.
class HitTest : public UiTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, TopHitAtTheButton) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeButton("Ok", canvas, "OK");  // its label is on top of it
    GetParam().cover(*this, canvas);
    app.Step();
    auto hits = EventSystem::Current().RaycastAll({720, 1280});
    // An assertion that stops the test, because front() on an empty list would be undefined.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(engine::testing::UiDriver::PathOf(hits.front().gameObject.Get()), GetParam().expectedTop);
}

// The one-pass hit test of a whole screen gives, at every point, the top hit of a raycast there.
TEST_P(HitTest, OnePassHitTestAgreesWithARaycastEverywhere) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeButton("Ok", canvas, "OK");
    GetParam().cover(*this, canvas);
    app.Step();
    // Built after the step and used for all points, so the scene must not change inside the loops.
    const UiHitTest once;
    // A grid of 37 by 65 points, 40 pixels apart, including the screen edges. Points where nothing
    // is hit count too: both sides must then give null.
    for (float y = 0; y <= 2560; y += 40)
        for (float x = 0; x <= 1440; x += 40) {
            auto hits = EventSystem::Current().RaycastAll({x, y});
            GameObject* expected = hits.empty() ? nullptr : hits.front().gameObject.Get();
            // Stops at the first point that differs, which keeps one error from being reported
            // thousands of times.
            ASSERT_EQ(once.TopAt({x, y}), expected) << "at (" << x << ", " << y << ")";
        }
}

CanvasGroup* Group(GameObject* go) { return go->AddComponent<CanvasGroup>(); }

INSTANTIATE_TEST_SUITE_P(
    Cases, HitTest,
    ::testing::Values(
        HitCase{"NothingAbove", [](UiTest&, GameObject*) {}, "Canvas/Ok/Text"},
        HitCase{"LaterSiblingCovers", [](UiTest& t, GameObject* c) { t.MakeFullScreen("Popup", c); },
                "Canvas/Popup"},
        HitCase{"EarlierSiblingIsBelow",
                [](UiTest& t, GameObject* c) {
                    // Created after the button, which alone would put it on top; moving it to
                    // first sibling places it behind.
                    t.MakeFullScreen("Back", c)->transform()->SetAsFirstSibling();
                },
                "Canvas/Ok/Text"},
        HitCase{"HigherSortOrderCanvasCovers",
                [](UiTest& t, GameObject*) {
                    auto& h = t;
                    h.MakeFullScreen("Panel", h.MakeCanvas("Overlay", 1));
                },
                "Overlay/Panel"},
        HitCase{"LowerSortOrderCanvasIsBelowThoughLater",
                [](UiTest& t, GameObject*) {
                    auto& h = t;
                    // Sort order decides before creation order: -1 is below the default canvas
                    // even though this one is made later.
                    h.MakeFullScreen("Panel", h.MakeCanvas("Underlay", -1));
                },
                "Canvas/Ok/Text"},
        HitCase{"GroupNotBlockingRaycastsLetsHitsThrough",
                [](UiTest& t, GameObject* c) {
                    Group(t.MakeFullScreen("Popup", c))->blocksRaycasts = false;
                },
                "Canvas/Ok/Text"},
        HitCase{"ChildOfGroupIgnoringParentsBlocksAgain",
                [](UiTest& t, GameObject* c) {
                    auto& h = t;
                    GameObject* popup = h.MakeFullScreen("Popup", c);
                    Group(popup)->blocksRaycasts = false;
                    // Popup still lets hits through because of its own group. Inner's group cuts
                    // itself off from that setting, so Inner blocks while its parent does not.
                    Group(h.MakeFullScreen("Inner", popup))->ignoreParentGroups = true;
                },
                "Canvas/Popup/Inner"},
        HitCase{"NonInteractableGroupStillBlocks",
                [](UiTest& t, GameObject* c) {
                    // Interactable affects only whether controls react, not whether the panel is
                    // hit. The tap is swallowed, as the click test further down confirms.
                    Group(t.MakeFullScreen("Popup", c))->interactable = false;
                },
                "Canvas/Popup"},
        HitCase{"TransparentGroupStillBlocks",
                [](UiTest& t, GameObject* c) { Group(t.MakeFullScreen("Popup", c))->alpha = 0; },
                "Canvas/Popup"},
        HitCase{"ImageNotRaycastTargetIsIgnored",
                [](UiTest& t, GameObject* c) {
                    t.MakeFullScreen("Popup", c)->GetComponent<Image>()->raycastTarget = false;
                },
                "Canvas/Ok/Text"},
        HitCase{"InactivePanelIsIgnored",
                [](UiTest& t, GameObject* c) { t.MakeFullScreen("Popup", c)->SetActive(false); },
                "Canvas/Ok/Text"},
        HitCase{"DisabledCanvasIsIgnored",
                [](UiTest& t, GameObject*) {
                    auto& h = t;
                    GameObject* overlay = h.MakeCanvas("Overlay", 1);
                    h.MakeFullScreen("Panel", overlay);
                    // The overlay would win by its sort order of 1, so the button being hit shows
                    // that the whole disabled canvas is skipped.
                    overlay->GetComponent<Canvas>()->SetEnabled(false);
                },
                "Canvas/Ok/Text"},
        HitCase{"ElementOutsideItsMaskIsIgnored",
                [](UiTest& t, GameObject* c) {
                    auto& h = t;
                    // The clip is 100 wide around x 720 + 500 = 1220, far from the tested point at
                    // 720. Big is shifted back by 500 and covers the centre, but there it lies
                    // outside the mask.
                    GameObject* clip = h.MakePanel("Clip", c, {100, 100}, {500, 0});
                    clip->AddComponent<Mask>();
                    h.MakePanel("Big", clip, {3000, 3000}, {-500, 0});
                },
                "Canvas/Ok/Text"},
        HitCase{"SameElementWithoutMaskCovers",
                [](UiTest& t, GameObject* c) {
                    auto& h = t;
                    GameObject* clip = h.MakePanel("Clip", c, {100, 100}, {500, 0});
                    // Same layout without the Mask: a parent's size alone does not clip its
                    // children, so Big is hit far outside Clip.
                    h.MakePanel("Big", clip, {3000, 3000}, {-500, 0});
                },
                "Canvas/Clip/Big"},
        HitCase{"NestedMasksClipToTheirOverlap",
                [](UiTest& t, GameObject* c) {
                    auto& h = t;
                    // Outer spans x 320 to 920 and Inner, centred at 920, spans 620 to 1220. The
                    // tested x of 720 lies in the overlap of 620 to 920, so Big is hit there; the
                    // grid test also covers points that only one of the masks contains.
                    GameObject* outer = h.MakePanel("Outer", c, {600, 600}, {-100, 0});
                    outer->AddComponent<Mask>();
                    GameObject* inner = h.MakePanel("Inner", outer, {600, 600}, {300, 200});
                    inner->AddComponent<Mask>();
                    h.MakePanel("Big", inner, {3000, 3000});
                },
                "Canvas/Outer/Inner/Big"}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

// The first tap lands on the button but makes no click because of the group above it. The second,
// identical tap does click, so the setting is read anew and the earlier tap leaves nothing behind.
TEST_F(UiTest, NonInteractableGroupSwallowsTheTapWithoutClicking) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeFullScreen("Panel", canvas);
    MakeButton("Ok", panel, "OK");
    auto* group = panel->AddComponent<CanvasGroup>();
    group->interactable = false;
    auto& input = InputSystem::Current();
    input.TouchDown(0, {720, 1280});
    app.Step();
    input.TouchUp(0);
    app.Step();
    EXPECT_TRUE(clicks.empty());

    group->interactable = true;
    input.TouchDown(0, {720, 1280});
    app.Step();
    input.TouchUp(0);
    app.Step();
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});
}

TEST_F(UiTest, PointerOverUiOnlyWhileTheTouchIsOnAnElement) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeButton("Ok", canvas, "OK");
    auto& input = InputSystem::Current();
    // The touch is down but over no element; a canvas by itself does not count as UI under the
    // pointer.
    input.TouchDown(0, {100, 100});
    app.Step();
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
    input.TouchMove(0, {720, 1280});
    app.Step();
    EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject(0));
    input.TouchUp(0);
    app.Step();
    // A released touch is still reported as ended for one frame, so a second frame is needed
    // before it is gone.
    app.Step();
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
}

}  // namespace
}  // namespace ui_test
