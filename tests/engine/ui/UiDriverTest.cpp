// The test driver acts like a player: it clicks what a player can reach and says what blocks it.
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::testing::UiDriver;

// Checks the driver on one popup with two buttons, which SetUp builds anew for each test. A click
// that succeeds must reach the button's listener, which adds its name to clicks; a refused one
// must return a message naming the cause and leave clicks alone. Tests put an obstacle in the way,
// read the message through Refusal, and in the table test remove the obstacle and click again.
class UiDriverTest : public UiTest {
public:
    void SetUp() override {
        canvas = MakeCanvas("Canvas");
        popup = MakeFullScreen("Popup", canvas);
        ok = MakeButton("ButtonOk", popup, "OK", {0, -300});
        // The label carries markup so that a search for plain Cancel proves the driver matches the
        // text as shown. At 160 high and 300 apart, the buttons don't cover each other.
        MakeButton("ButtonCancel", popup, "<b>Cancel</b>", {0, -600});
    }
    // EXPECT is used since a gtest ASSERT can't return from a function with a result; a click that
    // wrongly succeeds is recorded and the test goes on.
    std::string Refusal(std::string_view what) {
        auto r = ui.Click(what);
        EXPECT_FALSE(r) << what;
        return r.message();
    }
    GameObject* canvas = nullptr;
    GameObject* popup = nullptr;
    Button* ok = nullptr;
};

TEST_F(UiDriverTest, ClicksByPathAndByVisibleLabel) {
    ASSERT_TRUE(ui.Click("Popup/ButtonOk"));
    ASSERT_TRUE(ui.Click("Cancel"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"ButtonOk", "ButtonCancel"}));
    EXPECT_EQ(ui.FindByLabel("OK"), ok->gameObject());
    EXPECT_EQ(ui.Find("/Canvas/Popup/ButtonOk"), ok->gameObject());
    // A leading slash ties the path to a root object, and Popup is a child of Canvas. Without the
    // slash the same path is found, as the first click shows.
    EXPECT_EQ(ui.Find("/Popup/ButtonOk"), nullptr);
}

TEST_F(UiDriverTest, RefusesACoveredButtonNamingWhatCoversIt) {
    // Sorting order 10 puts this canvas above the first one, which has 0, and the blocker's image
    // takes the hit.
    GameObject* top = MakeCanvas("PopupCanvas", 10);
    MakeFullScreen("Blocker", top);
    std::string why = Refusal("OK");
    EXPECT_NE(why.find("'Canvas/Popup/ButtonOk'"), std::string::npos) << why;
    EXPECT_NE(why.find("covered by 'PopupCanvas/Blocker'"), std::string::npos) << why;
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiDriverTest, RefusesWhereAPlayerWouldBeBlocked) {
    struct Case {
        const char* name;
        std::function<void()> block;
        std::function<void()> undo;
        const char* expected;
    };
    // Added once, before the table, because two cases switch its flags; with its flags untouched
    // it must not hinder the other cases.
    CanvasGroup* group = popup->AddComponent<CanvasGroup>();
    const Case cases[] = {
        {"inactive", [&] { popup->SetActive(false); }, [&] { popup->SetActive(true); },
         "it is inactive ('Canvas/Popup' is switched off)"},
        {"group passes hits", [&] { group->blocksRaycasts = false; }, [&] { group->blocksRaycasts = true; },
         "the canvas group on 'Canvas/Popup' does not block raycasts"},
        {"group not interactable", [&] { group->interactable = false; }, [&] { group->interactable = true; },
         "the canvas group on 'Canvas/Popup' is not interactable"},
        {"button not interactable", [&] { ok->interactable = false; }, [&] { ok->interactable = true; },
         "'Canvas/Popup/ButtonOk' is not interactable"},
        {"canvas disabled", [&] { canvas->GetComponent<Canvas>()->SetEnabled(false); },
         [&] { canvas->GetComponent<Canvas>()->SetEnabled(true); }, "its canvas 'Canvas' is disabled"},
        {"later sibling covers", [&] { MakeFullScreen("Shade", popup); },
         [&] { Object::DestroyImmediate(ui.Find("Shade")); }, "covered by 'Canvas/Popup/Shade'"},
    };
    // The click after undo proves that the obstacle was the only reason for the refusal and that
    // the next case starts unblocked. Six cases must leave six entries in clicks, so a refused
    // click that still fired would show in the count.
    for (const auto& c : cases) {
        c.block();
        std::string why = Refusal("Popup/ButtonOk");
        EXPECT_NE(why.find(c.expected), std::string::npos) << c.name << ": " << why;
        c.undo();
        EXPECT_TRUE(ui.Click("Popup/ButtonOk")) << c.name;
    }
    EXPECT_EQ(clicks.size(), std::size(cases));
}

TEST_F(UiDriverTest, ListsWhatThePlayerSees) {
    GameObject* title = GameObject::CreateUI("Title", popup->transform());
    auto* text = title->AddComponent<Text>();
    text->text = "<color=#ffcc00>Reward</color>";
    text->upperCase = true;
    GameObject* faded = MakeButton("Hidden", popup, "Ghost")->gameObject();
    // Alpha 0 on the button's own object hides its label as well, so Ghost is missing from both
    // lists though the object stays active.
    faded->AddComponent<CanvasGroup>()->alpha = 0;
    EXPECT_EQ(ui.VisibleTexts(popup), (std::vector<std::string>{"OK", "Cancel", "REWARD"}));
    EXPECT_EQ(ui.VisibleButtons(), (std::vector<std::string>{"OK", "Cancel"}));
}

TEST_F(UiDriverTest, UnknownTargetIsReported) {
    auto r = ui.Click("Nowhere");
    EXPECT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("'Nowhere'"), std::string::npos);
}

}  // namespace
}  // namespace ui_test
