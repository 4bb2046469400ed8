// OpenOneButtonAlert on its own: when its texts are translated and what becomes of the button's
// earlier listeners, which no shipped template has.
#include <memory>
#include <string>
#include <vector>

#include "core/controller/Localisation.h"
#include "core/popups/OneButtonAlert.h"
#include "tests/core/controller/ControllerFixture.h"

namespace controller_test {
namespace {

using Kestrune::OpenOneButtonAlert;
using Names = std::vector<std::string>;

// Both tests loop over two option values on a single loaded scene, so each round has to end with
// its alert gone. One left open would make Shown() in the next round count two and return null.
class OneButtonAlertTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        city = Load<CityScene>("City");
        // A fatal failure in SetUp makes googletest skip the test body, so the tests use city
        // without checking it again.
        ASSERT_NE(city, nullptr);
    }
    // The one alert on screen after a second of frames; null unless exactly one.
    PopupOneButton* Shown() {
        app.Advance(1);
        auto alerts = engine::FindObjectsOfType<PopupOneButton>();
        return alerts.size() == 1 ? alerts[0] : nullptr;
    }

    CityScene* city = nullptr;
};

TEST_F(OneButtonAlertTest, TextsAreTranslatedWhenTheAlertOpensAndOnlyWhenAsked) {
    for (bool translate : {false, true}) {
        SCOPED_TRACE(translate ? "translated" : "as given");
        // Drops the table the previous round installed. The alert is requested while there is no
        // table and appears only once there is one, so "Oops!" can come only from a translation
        // made at opening; one made at the call would have left "Oops".
        Kestrune::Localisation::Install(nullptr);
        city->canvas->gameObject()->SetActive(false);  // the opening waits for the canvas
        OpenOneButtonAlert(*city, "PopupOneButton", {.title = "Oops", .message = "No gold", .buttonText = "Fine"},
                           [](PopupOneButton& alert) { alert.Close(); }, {.translate = translate});
        auto table = std::make_shared<Kestrune::TranslationTable>();
        table->Add("EN", "Oops", "Oops!");
        table->Add("EN", "No gold", "You need more gold");
        table->Add("EN", "Fine", "All right");
        Kestrune::Localisation::Install(table);
        city->canvas->gameObject()->SetActive(true);

        PopupOneButton* alert = Shown();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->Title->text, translate ? "Oops!" : "Oops");
        EXPECT_EQ(alert->Message->text, translate ? "You need more gold" : "No gold");
        // The click names the button by its expected label, so it checks the button's text as
        // well.
        ASSERT_TRUE(ui.Click(translate ? "All right" : "Fine"));
        app.Advance(1);
        EXPECT_TRUE(engine::FindObjectsOfType<PopupOneButton>().empty());
    }
}

TEST_F(OneButtonAlertTest, ActionGetsTheShownPopupAfterOrInsteadOfTheButtonsEarlierListeners) {
    for (bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "kept");
        // The listeners hold ran and clicked by reference, so the alert has to be gone before the
        // round ends.
        Names ran;
        PopupOneButton* clicked = nullptr;
        OpenOneButtonAlert(
            *city, "PopUpOneButton", {.message = "Lost", .buttonText = "Again"},
            [&](PopupOneButton& alert) {
                ran.push_back("action");
                clicked = &alert;
                alert.Close();
            },
            {.replaceListeners = replace, .setUp = [&](PopupOneButton& alert) {
                 // Stands in for a listener that came with the template. With replaceListeners it
                 // must not run, so setUp has to come before the old listeners are dropped;
                 // without it, "earlier" runs ahead of "action".
                 alert.button->onClickEvent.AddListener([&] { ran.push_back("earlier"); });
             }});

        PopupOneButton* alert = Shown();
        ASSERT_TRUE(alert);
        ASSERT_TRUE(ui.Click("Again"));
        EXPECT_EQ(clicked, alert);
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(ran, (replace ? Names{"action"} : Names{"earlier", "action"}));
        app.Advance(1);
        EXPECT_TRUE(engine::FindObjectsOfType<PopupOneButton>().empty());
    }
}

}  // namespace
}  // namespace controller_test
