// The switch bar and the side bar, whose open or closed state outlives its scene.
#include "engine/object/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/config/Preferences.h"
#include "tests/widgets/tabs/TabsFixture.h"
#include "widgets/SideBar.h"
#include "widgets/SwitchBar.h"

namespace widgets_test {
namespace {

using Kestrune::Orvenna_Main::Scripts::GUI::SwitchBar;
using Orvenna_Main::Scripts::GUI::SideBar;

using BarsTest = WidgetTest;

// A press does not move the highlight by itself: the callback given to AddButton calls
// SetActiveIndex. Labels count from 1 and indices from 0, so clicking "2" reports "army 1".
TEST_F(BarsTest, SwitchBarMakesButtonsAndHighlightsWhatTheCallerChooses) {
    SwitchBar* bar = Kestrune::Orvenna_Main::Scripts::GUI::BuildSwitchBar(canvas, "Armies", {0, 600}, {900, 160});
    for (int i = 0; i < 3; ++i) {
        bool locked = i == 2;
        // Left empty for the locked third button, so a click on it lands but runs nothing.
        SwitchBar::ClickEvent press;
        if (!locked)
            press = [this, bar, i] {
                calls.push_back("army " + std::to_string(i));
                bar->SetActiveIndex(i);
            };
        bar->AddButton(std::to_string(i + 1), locked, press);
    }
    bar->SetActiveIndex(0);
    app.Step();  // the row lays the buttons out
    ASSERT_EQ(bar->buttons.size(), 3u);
    // Reads the sprites afresh at each call, so the same lambda serves before and after the
    // highlight moves.
    auto sprites = [bar] {
        std::vector<engine::SpritePtr> out;
        for (auto& b : bar->buttons) out.push_back(b->GetComponent<engine::Image>()->sprite);
        return out;
    };
    auto shown = [bar](size_t i, const char* child) { return bar->buttons[i]->transform()->Find(child)->gameObject()->activeSelf(); };
    EXPECT_EQ(sprites(), (std::vector<engine::SpritePtr>{bar->activeSprite, bar->nonActiveSprite, bar->nonActiveSprite}));
    EXPECT_TRUE(shown(0, "Text") && !shown(0, "Locked"));
    EXPECT_TRUE(!shown(2, "Text") && shown(2, "Locked"));
    EXPECT_EQ(bar->buttons[1]->transform()->localScale, engine::Vector3::one());

    ASSERT_TRUE(ui.Click("2"));
    ASSERT_TRUE(ui.Click(bar->buttons[2].Get()));  // locked: an empty event
    EXPECT_EQ(calls, std::vector<std::string>{"army 1"});
    EXPECT_EQ(sprites(), (std::vector<engine::SpritePtr>{bar->nonActiveSprite, bar->activeSprite, bar->nonActiveSprite}));

    // Valid indices are 0 to 2. One past the end is logged and leaves the highlight on button 1.
    bar->SetActiveIndex(3);
    EXPECT_TRUE(log.Contains("no button at index 3"));
    EXPECT_EQ(sprites()[1], bar->activeSprite);

    bar->ClearBar();
    EXPECT_TRUE(bar->buttons.empty());
    // The list is emptied at once, but the button objects leave the hierarchy only with the next
    // step.
    app.Step();
    EXPECT_EQ(bar->transform()->childCount(), 0);
}

// Loads a scene with two bars, one with a real id and one whose id is a single space. Loading it
// again builds new bars, so whatever state survives must come from the preferences.
class SideBarTest : public WidgetTest {
protected:
    static void SetUpTestSuite() {
        engine::SceneManager::Register("SideBarTestScene", [](engine::Scene&) {
            namespace ui = Kestrune::UiBuild;
            using Orvenna_Main::Scripts::GUI::BuildSideBar;
            auto* sceneCanvas = MakeCanvas("SceneCanvas");
            BuildSideBar(ui::Stretched(sceneCanvas, "DetailsHolder"), "DetailsBar", SideBar::Position::RIGHT, {500, 0},
                         "Details", {0, 300});
            BuildSideBar(ui::Stretched(sceneCanvas, "BlankHolder"), "BlankBar", SideBar::Position::LEFT, {500, 0}, " ",
                         {0, -300});
        });
    }
    // Can be called several times in a test. It must look the bars up again each time, because
    // details and blank would otherwise still point at those of the previous scene.
    void LoadScene() {
        auto op = engine::SceneManager::LoadSceneAsync("SideBarTestScene");
        ASSERT_TRUE(app.RunUntil([&] { return op->isDone(); }));
        app.Step();  // the bars start
        details = ui.Find("DetailsBar")->GetComponent<SideBar>();
        blank = ui.Find("BlankBar")->GetComponent<SideBar>();
    }
    static bool Open(SideBar* bar) { return bar->gameObject()->activeSelf(); }
    // The bar's offset from its open position: 0 when fully open, and width plus 20 away from the
    // screen when closed.
    static float X(SideBar* bar) { return bar->gameObject()->rectTransform()->anchoredPosition().x; }
    static bool OpenButtonShown(SideBar* bar) { return bar->openButton->gameObject()->activeSelf(); }
    engine::Prefs& Prefs() { return Kestrune::Preferences::Current(); }

    SideBar* details = nullptr;
    SideBar* blank = nullptr;
};

// Goes through three loads of the same scene: closed at first, open after the choice was stored as
// 1, and closed again after it was stored as 0. The bar with the blank id is opened too, yet
// starts closed on the second load.
TEST_F(SideBarTest, ChoiceUnderItsIdIsKeptForTheNextSceneAndABlankIdKeepsNothing) {
    LoadScene();
    EXPECT_FALSE(Open(details));
    EXPECT_FALSE(Open(blank));
    EXPECT_TRUE(OpenButtonShown(details));
    EXPECT_EQ(X(details), 520);  // width + 20 beyond the right edge
    EXPECT_EQ(X(blank), -520);

    // The open button belongs to the holder and not to the bar, so it can still be clicked while
    // the bar is inactive.
    ASSERT_TRUE(ui.Click("DetailsHolder/OpenButton"));
    ASSERT_TRUE(ui.Click("BlankHolder/OpenButton"));
    EXPECT_TRUE(Open(details));
    EXPECT_FALSE(OpenButtonShown(details));
    // The opened bar becomes the last sibling, which draws it over the others in its holder.
    EXPECT_EQ(details->transform()->GetSiblingIndex(), details->transform()->parent()->childCount() - 1);
    // Long enough for the slide to end; the position is therefore compared with a small tolerance.
    app.Advance(0.7);
    EXPECT_NEAR(X(details), 0, 1e-3);
    EXPECT_EQ(Prefs().GetInt("SideBar Details", -1), 1);
    // The key would be "SideBar " followed by the id, here a second space.
    EXPECT_FALSE(Prefs().HasKey("SideBar  "));

    LoadScene();
    EXPECT_TRUE(Open(details));
    // Exact this time and with no time advanced: a bar restored as open is put in place without
    // sliding.
    EXPECT_EQ(X(details), 0);
    EXPECT_FALSE(OpenButtonShown(details));
    EXPECT_FALSE(Open(blank));

    ASSERT_TRUE(ui.Click("DetailsBar/CloseButton"));
    // Closing keeps the object active until the slide ends, since an inactive bar could not be
    // seen moving.
    EXPECT_TRUE(Open(details));  // sliding out
    app.Advance(0.7);
    EXPECT_FALSE(Open(details));
    EXPECT_TRUE(OpenButtonShown(details));
    EXPECT_EQ(Prefs().GetInt("SideBar Details", -1), 0);

    LoadScene();
    EXPECT_FALSE(Open(details));
    EXPECT_TRUE(OpenButtonShown(details));
}

// The end of a slide-out deactivates the bar, so reopening during the slide has to cancel that
// step. Otherwise the old slide would close a bar that the player has just opened.
TEST_F(SideBarTest, SlideOutOfABarOpenedAgainNoLongerClosesIt) {
    LoadScene();
    ASSERT_TRUE(ui.Click("DetailsHolder/OpenButton"));
    app.Advance(0.7);
    ASSERT_TRUE(ui.Click("DetailsBar/CloseButton"));
    // Stops partway through the slide, which the test above gives 0.7 seconds to finish.
    app.Advance(0.2);
    // Invoking the event directly does not depend on the button being visible or reachable by a
    // click.
    details->openButton->onClick.Invoke();  // the scene opens it again in code
    // Runs well past the time at which the first slide-out would have ended.
    app.Advance(1);
    EXPECT_TRUE(Open(details));
    EXPECT_NEAR(X(details), 0, 1e-3);
    EXPECT_FALSE(OpenButtonShown(details));
    EXPECT_EQ(Prefs().GetInt("SideBar Details", -1), 1);
}

// Checks real screen rectangles instead of offsets, so a wrong anchor or pivot on one of the four
// edges shows up even if the offset looks right.
TEST_F(SideBarTest, ShownBarLiesOnTheScreenAndHiddenOneBeyondItsEdge) {
    using Orvenna_Main::Scripts::GUI::BuildSideBar;
    struct Case {
        const char* id;
        SideBar::Position position;
        engine::Vector2 size;  // along the edge the bar stretches with its parent
    };
    const std::vector<Case> cases = {{"Top", SideBar::Position::TOP, {0, 400}},
                                     {"Bottom", SideBar::Position::BOTTOM, {0, 400}},
                                     {"Left", SideBar::Position::LEFT, {500, 0}},
                                     {"Right", SideBar::Position::RIGHT, {500, 0}}};
    // Stores each bar as open before the scene loads, so they start open and need no clicks.
    for (const Case& c : cases) Prefs().SetInt(std::string("SideBar ") + c.id, 1);
    // The cases are captured by value because the registered builder is kept beyond this test's
    // body.
    engine::SceneManager::Register("SideBarEdgesScene", [cases](engine::Scene&) {
        auto* sceneCanvas = MakeCanvas("SceneCanvas");
        for (const Case& c : cases)
            BuildSideBar(Kestrune::UiBuild::Stretched(sceneCanvas, std::string(c.id) + "Holder"),
                         std::string(c.id) + "Bar", c.position, c.size, c.id, {0, 0});
    });
    auto op = engine::SceneManager::LoadSceneAsync("SideBarEdgesScene");
    ASSERT_TRUE(app.RunUntil([&] { return op->isDone(); }));
    app.Step();
    const engine::Rect screen = ui.Find("SceneCanvas")->rectTransform()->WorldRect();
    // Touching an edge counts as inside, since an open bar lies flush with its own edge.
    auto inside = [&](const engine::Rect& r) {
        return r.x >= screen.x && r.y >= screen.y && r.x + r.width <= screen.x + screen.width &&
               r.y + r.height <= screen.y + screen.height;
    };
    // Being fully past one edge is enough. Touching that edge from outside also counts, as nothing
    // is visible then.
    auto outside = [&](const engine::Rect& r) {
        return r.x >= screen.x + screen.width || r.x + r.width <= screen.x || r.y >= screen.y + screen.height ||
               r.y + r.height <= screen.y;
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* bar = ui.Find(std::string(c.id) + "Bar")->GetComponent<SideBar>();
        ASSERT_TRUE(bar);
        ASSERT_TRUE(Open(bar));
        const engine::Rect shown = bar->gameObject()->rectTransform()->WorldRect();
        EXPECT_TRUE(inside(shown)) << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
        // A bar that failed to stretch could have no area and still pass the inside check.
        EXPECT_GT(shown.width * shown.height, 0);
        bar->HidePanel(false);
        app.Advance(1);
        EXPECT_FALSE(Open(bar));
        const engine::Rect hidden = bar->gameObject()->rectTransform()->WorldRect();
        EXPECT_TRUE(outside(hidden)) << hidden.x << "," << hidden.y << " " << hidden.width << "x" << hidden.height;
    }
}

}  // namespace
}  // namespace widgets_test
