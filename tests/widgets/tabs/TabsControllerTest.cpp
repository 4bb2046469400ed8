// The radio group of fading tabs: one content at a time, the active button closes all.
#include "engine/ui/CanvasGroup.h"
#include "tests/widgets/tabs/TabsFixture.h"
#include "widgets/TabsButton.h"
#include "widgets/TabsController.h"

namespace widgets_test {
namespace {

using Kestrune::GUI::TabsButton;
using Kestrune::GUI::TabsController;

// Clicks two registered buttons that share one controller and follows the events, content
// visibility and fades that result. SetUp builds both buttons and runs one step, which hides their
// contents. Each listener writes to `calls`, so the order of the entries shows the order in which
// the controller notified its buttons. Visibility and alpha are checked apart because a content
// stays active while it fades out.
class TabsControllerTest : public WidgetTest {
protected:
    void SetUp() override {
        auto* holder = Kestrune::UiBuild::Child(canvas, "DefenderTabs", {0, 1000}, {1200, 200});
        controller = holder->AddComponent<TabsController>();
        // The buttons are 400 wide with their positions 600 apart, which leaves a gap of 200, so a
        // click can only meet one of them.
        pets = MakeButton(holder, "Pets", -300);
        boss = MakeButton(holder, "Boss", 300);
        app.Step();  // the buttons start: their contents hide
    }
    TabsButton* MakeButton(engine::GameObject* holder, const std::string& name, float x) {
        auto* go = Kestrune::UiBuild::Child(holder, name + "Button", {x, 0}, {400, 160});
        // The label is the only graphic this helper adds to the button, so it has to accept
        // raycasts for a click to land.
        Kestrune::UiBuild::AddText(go, name, 48)->raycastTarget = true;
        auto* button = go->AddComponent<TabsButton>();
        button->_contentTab = Page(name + "Content", true);
        // RegistrButton takes no argument, so the controller is stored in the field before the
        // call.
        button->_tabsController = controller;
        button->RegistrButton();
        button->TabActivated.AddListener([this, name] { calls.push_back(name + " shown"); });
        button->TabDeactivated.AddListener([this, name] { calls.push_back(name + " hidden"); });
        return button;
    }
    bool ContentShown(TabsButton* b) { return b->_contentTab->activeSelf(); }
    float ContentAlpha(TabsButton* b) { return b->_contentTab->GetComponent<engine::CanvasGroup>()->alpha; }

    TabsController* controller = nullptr;
    TabsButton* pets = nullptr;
    TabsButton* boss = nullptr;
};

TEST_F(TabsControllerTest, PushingShowsOneContentAndPushingItAgainClosesAll) {
    EXPECT_FALSE(ContentShown(pets));
    EXPECT_FALSE(ContentShown(boss));

    ASSERT_TRUE(ui.Click(pets->gameObject()));
    // Boss is told to hide although it was never shown. The record holds nothing else, so hiding
    // the contents at start raised no event.
    EXPECT_EQ(calls, (std::vector<std::string>{"Pets shown", "Boss hidden"}));
    EXPECT_TRUE(ContentShown(pets));
    // The content is switched on at once and its alpha then climbs, so right after the click it
    // must still be below 1.
    EXPECT_LT(ContentAlpha(pets), 1);
    app.Advance(0.5);
    EXPECT_NEAR(ContentAlpha(pets), 1, 1e-4);
    EXPECT_EQ(controller->ActiveButton(), pets);
    EXPECT_TRUE(pets->_buttonText->upperCase && pets->_buttonText->bold());

    calls.clear();
    ASSERT_TRUE(ui.Click(boss->gameObject()));
    EXPECT_EQ(calls, (std::vector<std::string>{"Pets hidden", "Boss shown"}));
    EXPECT_TRUE(ContentShown(pets));  // still fading out
    app.Advance(0.5);
    EXPECT_FALSE(ContentShown(pets));
    EXPECT_TRUE(ContentShown(boss));
    EXPECT_TRUE(pets->_buttonText->smallCaps);

    calls.clear();
    // Pushing the active button closes everything: both buttons are told to hide, in the order
    // they were registered, and no button stays active.
    ASSERT_TRUE(ui.Click(boss->gameObject()));
    app.Advance(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"Pets hidden", "Boss hidden"}));
    EXPECT_FALSE(ContentShown(pets));
    EXPECT_FALSE(ContentShown(boss));
    EXPECT_EQ(controller->ActiveButton(), nullptr);
}

TEST_F(TabsControllerTest, FadeOutOfAContentPushedAgainNoLongerHidesIt) {
    ASSERT_TRUE(ui.Click(pets->gameObject()));
    app.Advance(0.5);
    ASSERT_TRUE(ui.Click(boss->gameObject()));
    // Interrupts the fade a fifth of the way through the half second that is enough for it
    // elsewhere. The full second after the next click then runs past the point where the old fade
    // would have switched the Pets content off.
    app.Advance(0.1);
    ASSERT_TRUE(ui.Click(pets->gameObject()));
    app.Advance(1);
    EXPECT_TRUE(ContentShown(pets));
    EXPECT_NEAR(ContentAlpha(pets), 1, 1e-4);
    EXPECT_FALSE(ContentShown(boss));
    EXPECT_EQ(controller->ActiveButton(), pets);
}

}  // namespace
}  // namespace widgets_test
