// Rectangles anchored in a portrait canvas-sized parent (1440x2560, centred on the origin).
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "tests/support/TestApp.h"

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Places one rectangle in a 1440x2560 parent and compares its world rectangle with numbers worked
// out by hand. Each case sets anchors, pivot, size and anchored position, then reads the result
// through WorldRect. The last test uses Stretch and SetPosition instead, where the anchored
// position is derived from a world position.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    // Given as left, bottom, width and height, with y pointing up.
    Rect expectedWorld;
};

class RectPlacement : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectPlacement, WorldRectFollowsAnchorsPivotAndSize) {
    engine::testing::TestApp app;
    RectTransform* screen = GameObject::CreateUI("Screen")->rectTransform();
    // Centred on the origin, the parent spans -720 to 720 across and -1280 to 1280 in height.
    screen->sizeDelta = {1440, 2560};
    RectTransform* rt = GameObject::CreateUI("Item", screen)->rectTransform();
    const RectCase& c = GetParam();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->sizeDelta = c.sizeDelta;
    rt->SetAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
    EXPECT_EQ(rt->WorldRect(), c.expectedWorld);
    // Local and world widths agree because no scale is applied.
    EXPECT_EQ(rt->rect().width, c.expectedWorld.width);
}

// Size is the anchor span plus sizeDelta: the margin case gives 1440 - 40 = 1400 by 2560 - 40 =
// 2520. In the corner case the anchor is (-720, 1280), the offset moves the top left pivot to
// (-700, 1250), and a height of 100 puts the bottom at 1150.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectPlacement,
    ::testing::Values(
        RectCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {-100, -50, 200, 100}},
        RectCase{"StretchedWithMargin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, {-700, -1260, 1400, 2520}},
        RectCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {20, -30}, {-700, 1150, 200, 100}},
        RectCase{"BottomBarStretchedAcross", {0, 0}, {1, 0}, {0.5f, 0}, {0, 300}, {0, 10}, {-720, -1270, 1440, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransform, StretchFillsTheParentAndSetPositionKeepsAnchors) {
    engine::testing::TestApp app;
    RectTransform* screen = GameObject::CreateUI("Screen")->rectTransform();
    screen->sizeDelta = {1440, 2560};
    RectTransform* rt = GameObject::CreateUI("Panel", screen)->rectTransform();
    rt->Stretch();
    EXPECT_EQ(rt->WorldRect(), (Rect{-720, -1280, 1440, 2560}));
    // With both anchors on one point the span is zero, so sizeDelta becomes the full size.
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->sizeDelta = {100, 100};
    rt->SetPosition({0, 0, 0});  // world placement of the pivot, whatever the anchors
    // The anchor is the parent's top right corner at (720, 1280), and the pivot is at the origin:
    // 0 - 720 and 0 - 1280.
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{-720, -1280}));
    EXPECT_EQ(rt->WorldRect(), (Rect{-50, -50, 100, 100}));
}

}  // namespace
