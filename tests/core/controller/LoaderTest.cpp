// The spinner: it blocks the panel and the top popup while it is shown and gives back what it
// found.
#include "core/controller/Loader.h"
#include "tests/core/controller/ControllerFixture.h"

namespace controller_test {
namespace {

class LoaderTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        city = Load<CityScene>("City");
        ASSERT_NE(city, nullptr);
    }
    engine::GameObject* Spinner() { return controller().ShowLoader(); }
    void Remove(engine::GameObject* spinner) {
        engine::Object::Destroy(spinner);
        app.Step();
    }
    CityScene* city = nullptr;
};

TEST_F(LoaderTest, SpinnerGivesBackTheFlagsItFoundInsteadOfSwitchingThemOn) {
    PopupAlpha* popup = Open<PopupAlpha>("PopupAlpha");
    ASSERT_NE(popup, nullptr);
    app.Advance(0.5);
    engine::GameObject* spinner = Spinner();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->transform()->parent(), city->canvas->transform());
    EXPECT_EQ(spinner->transform()->GetSiblingIndex(), city->canvas->transform()->childCount() - 1);
    EXPECT_FLOAT_EQ(spinner->transform()->localScale.x, 0.7f);
    EXPECT_FALSE(popup->canvasGroup->interactable);
    EXPECT_FALSE(ui.Click("Close PopupAlpha"));

    Remove(spinner);
    EXPECT_TRUE(popup->canvasGroup->interactable);
    EXPECT_FALSE(city->panelCanvasGroup->interactable);  // the popup is still on top of it
    EXPECT_TRUE(ui.Click("Close PopupAlpha"));
}

TEST_F(LoaderTest, OverlappingSpinnersGiveTheFlagBackWhenTheLastGoes) {
    engine::GameObject* first = Spinner();
    engine::GameObject* second = Spinner();
    Remove(first);
    EXPECT_FALSE(PanelClickable());
    Remove(second);
    EXPECT_TRUE(PanelClickable());
}

TEST_F(LoaderTest, PopupClosedWhileTheSpinnerIsShownLeavesThePanelUsable) {
    PopupAlpha* popup = Open<PopupAlpha>("PopupAlpha");
    ASSERT_NE(popup, nullptr);
    app.Advance(0.5);
    engine::GameObject* spinner = Spinner();
    // An answer arrives: the spinner goes (at the end of the frame) and the popup closes.
    engine::Object::Destroy(spinner);
    popup->Close();
    app.Advance(0.5);
    EXPECT_TRUE(PanelClickable());
}

}  // namespace
}  // namespace controller_test
