// Layout groups after an immediate rebuild, and the canvas scaled to the screen.
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Screen.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

// Puts a layout group on a panel of known size, fills it with child panels and compares their
// world rectangles with sums worked out by hand. Row leaves a child centred in its parent, so a
// matching rectangle elsewhere shows that the group moved it. Most tests set up the group and
// children first and then force one rebuild on the list; one steps a frame instead. The canvas
// test has no group: it changes the screen size and checks scale, size and coverage.
class LayoutTest : public UiTest {
public:
    // A 1000 x 1000 container, centred on the screen (world x 220..1220, y 780..1780).
    GameObject* Container() { return MakePanel("List", MakeCanvas("Canvas"), {1000, 1000}); }
    GameObject* Row(GameObject* parent, const std::string& name, Vector2 size) { return MakePanel(name, parent, size); }
    // Rects read x, y, width, height with y at the bottom edge and growing upwards, so the top of
    // the container is 1780 and stacking downwards subtracts.
    static Rect WorldRect(GameObject* go) { return go->rectTransform()->WorldRect(); }
};

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopWithPaddingAndSpacing) {
    GameObject* list = Container();
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    // Order is left, right, top, bottom: 10 and 20 leave the inner width of 970, and 30 pushes the
    // first child down.
    group->padding = {10, 20, 30, 0};
    group->spacing = 5;
    group->childAlignment = TextAnchor::UpperCenter;
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    GameObject* a = Row(list, "A", {200, 100});
    GameObject* b = Row(list, "B", {400, 50});
    // Neither this child nor the inactive one takes a slot or a spacing. C starts 30 + 100 + 5 +
    // 50 + 5 = 190 below the top, as if B were directly before it.
    GameObject* skipped = Row(list, "Skipped", {10, 10});
    skipped->AddComponent<LayoutElement>()->ignoreLayout = true;
    GameObject* hidden = Row(list, "Hidden", {10, 10});
    hidden->SetActive(false);
    GameObject* c = Row(list, "C", {100, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(list->rectTransform());

    // Inner width 970 from x 230; centred children.
    EXPECT_EQ(WorldRect(a), (Rect{230 + 385, 1780 - 30 - 100, 200, 100}));
    EXPECT_EQ(WorldRect(b), (Rect{230 + 285, 1780 - 135 - 50, 400, 50}));
    EXPECT_EQ(WorldRect(c), (Rect{230 + 435, 1780 - 190 - 100, 100, 100}));
    EXPECT_EQ(WorldRect(skipped), (Rect{715, 1275, 10, 10}));  // left where it was
}

TEST_F(LayoutTest, ControlledChildrenShareTheSpareRoomByFlexibleWeight) {
    GameObject* list = Container();
    auto* group = list->AddComponent<HorizontalLayoutGroup>();
    // With force expand off, spare width goes by flexibleWidth alone, so Fixed, which has no
    // weight, keeps its 200.
    group->childForceExpandWidth = false;
    GameObject* fixed = Row(list, "Fixed", {200, 50});
    GameObject* wide = Row(list, "Wide", {100, 50});
    wide->AddComponent<LayoutElement>()->flexibleWidth = 3;
    GameObject* narrow = Row(list, "Narrow", {100, 50});
    narrow->AddComponent<LayoutElement>()->flexibleWidth = 1;
    LayoutRebuilder::ForceRebuildLayoutImmediate(list->rectTransform());
    // 600 spare: 450 to Wide, 150 to Narrow; heights fill the row (force expand height).
    EXPECT_EQ(WorldRect(fixed), (Rect{220, 780, 200, 1000}));
    // Own widths add up to 400 of 1000, and the weights 3 and 1 split the other 600: 100 + 450 =
    // 550 here, 100 + 150 = 250 for Narrow.
    EXPECT_EQ(WorldRect(wide), (Rect{420, 780, 550, 1000}));
    EXPECT_EQ(WorldRect(narrow), (Rect{970, 780, 250, 1000}));
}

TEST_F(LayoutTest, GridFillsRowsOfCellsAndCentresTheBlock) {
    GameObject* list = Container();
    auto* grid = list->AddComponent<GridLayoutGroup>();
    grid->cellSize = {300, 200};
    grid->spacing = {20, 10};
    grid->childAlignment = TextAnchor::UpperCenter;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(Row(list, "Cell" + std::to_string(i), {1, 1}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(list->rectTransform());
    // Three columns fit (3 * 300 + 2 * 20 = 940): the block starts 30 in.
    EXPECT_EQ(WorldRect(cells[0]), (Rect{250, 1580, 300, 200}));
    // Third column: 250 + 2 * (300 + 20) = 890. The fourth cell wraps to the next row, 200 + 10
    // lower, at 1580 - 210 = 1370.
    EXPECT_EQ(WorldRect(cells[2]), (Rect{890, 1580, 300, 200}));
    EXPECT_EQ(WorldRect(cells[3]), (Rect{250, 1370, 300, 200}));
}

TEST_F(LayoutTest, NestedGroupIsLaidOutInsideTheSizeItsParentGave) {
    GameObject* list = Container();
    auto* outer = list->AddComponent<VerticalLayoutGroup>();
    outer->childControlHeight = false;
    GameObject* row = Row(list, "Row", {10, 120});
    row->AddComponent<HorizontalLayoutGroup>();  // controls and expands its children
    GameObject* left = Row(row, "Left", {10, 10});
    GameObject* right = Row(row, "Right", {10, 10});
    // Only the outer list is passed in, yet the inner group must be laid out too, and after its
    // row has grown from 10 to 1000 wide; the two children then get 500 each.
    LayoutRebuilder::ForceRebuildLayoutImmediate(list->rectTransform());
    EXPECT_EQ(WorldRect(row), (Rect{220, 1660, 1000, 120}));
    EXPECT_EQ(WorldRect(left), (Rect{220, 1660, 500, 120}));
    EXPECT_EQ(WorldRect(right), (Rect{720, 1660, 500, 120}));
}

TEST_F(LayoutTest, LayoutsAreAppliedByTheNextFrameWithoutARebuild) {
    GameObject* list = Container();
    list->AddComponent<VerticalLayoutGroup>()->childControlHeight = false;
    GameObject* a = Row(list, "A", {10, 100});
    // No rebuild is forced here: adding the group and the child must be enough for the frame to
    // lay them out.
    app.Step();
    EXPECT_EQ(WorldRect(a), (Rect{220, 1680, 1000, 100}));
}

// One screen size in pixels with the scale and canvas size it must give; canvasSize times scale is
// the screen size again.
struct ScreenCase {
    int width, height;
    float scale;
    Vector2 canvasSize;
};

TEST_F(UiTest, CanvasScalesToTheScreenAndStillCoversIt) {
    const ScreenCase cases[] = {
        {1440, 2560, 1, {1440, 2560}},
        {1080, 1920, 0.75f, {1440, 2560}},
        {1440, 3200, 1, {1440, 3200}},  // taller phone: more reference units show, none are cut
        {2160, 2560, 1, {2160, 2560}},
        {720, 1600, 0.5f, {1440, 3200}},
    };
    GameObject* canvas = MakeCanvas("Canvas");
    // The scale is the smaller of width / 1440 and height / 2560: 720 x 1600 gives min(0.5, 0.625)
    // = 0.5 and a canvas of 1440 x 3200. One canvas goes through all the cases, so each also
    // checks a change from the size before.
    for (const auto& c : cases) {
        Screen::SetResolution(c.width, c.height);
        Canvas::ForceUpdateCanvases();
        EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(canvas->rectTransform()->sizeDelta, c.canvasSize) << c.width << "x" << c.height;
        EXPECT_EQ(canvas->rectTransform()->WorldRect(), (Rect{0, 0, float(c.width), float(c.height)}));
    }
}

}  // namespace
}  // namespace ui_test
