// The number badge, the menu buttons the alerts use, and the slot base.
#include "core/popups/MenuButton.h"
#include "engine/input/InputSystem.h"
#include "engine/object/ObjectRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "tests/widgets/tabs/TabsFixture.h"
#include "widgets/ButtonWithBower.h"
#include "widgets/MenuButtonNoGlow.h"
#include "widgets/SlotContainer.h"

namespace widgets_test {
namespace {

namespace ui_build = Kestrune::UiBuild;
using Kestrune::GUI::SlotContainer;

class ButtonsTest : public WidgetTest {
protected:
    // Makes a labeled white box, on the canvas unless a parent is given. It carries no button
    // component, so each test adds the one it is about.
    engine::GameObject* Plain(const std::string& name, engine::Vector2 at, engine::GameObject* parent = nullptr) {
        auto* go = ui_build::Child(parent ? parent : canvas, name, at, {400, 160});
        ui_build::AddImage(go, engine::Color::white());
        ui_build::AddText(ui_build::Stretched(go, "Text"), name, 48);
        return go;
    }
    // Hovers with the mouse over `go` (nullptr: away from everything).
    void Hover(engine::GameObject* go) {
        // Stays near the corner when `go` is null, away from the objects these tests place.
        engine::Vector2 point{5, 5};
        std::string why;
        if (go) {
            // A failed ASSERT leaves only this helper, not the test that called it.
            ASSERT_TRUE(engine::UiQuery::TouchPointOf(go, point, why)) << why;
        }
        engine::InputSystem::Current().MouseMove(point);
        // The step lets the moved pointer take effect before the caller advances the fades.
        app.Step();
    }
};

// The label text and its visibility follow different rules: -2 is written as "-2" but stays hidden
// and white, while 0 gives an empty text.
TEST_F(ButtonsTest, BadgeShowsAPositiveCountInGreenWithItsParticles) {
    auto* mail = Plain("Mail", {0, 0});
    mail->AddComponent<engine::Button>();
    ButtonWithBower* badge = Kestrune::BowerBuild::AddBower(mail);
    EXPECT_FALSE(badge->Bower->gameObject()->activeSelf());

    struct Case { int value; const char* text; engine::Color color; bool shown; };
    const engine::Color green{0, 1, 0, 1};
    // Shown and hidden counts alternate, so each hidden case must also undo the green color and
    // the particles of the one before.
    const Case cases[] = {{3, "3", green, true}, {0, "", engine::Color::white(), false},
                          {1250, "1250", green, true}, {-2, "-2", engine::Color::white(), false}};
    for (const auto& c : cases) {
        badge->UpdateBower(c.value);
        EXPECT_EQ(badge->value, c.value);
        EXPECT_EQ(badge->Bower->text, c.text) << c.value;
        EXPECT_EQ(badge->Bower->color, c.color) << c.value;
        EXPECT_EQ(badge->Bower->gameObject()->activeSelf(), c.shown) << c.value;
        EXPECT_EQ(badge->ParticlesSystem->activeSelf(), c.shown) << c.value;
    }

    // A template that stores a count shows its label when made.
    auto& runtime = engine::ObjectRuntime::Current();
    // The label is switched off and the count stored while construction is still open. After
    // EndConstruction the label must be on, although UpdateBower was never called from here.
    runtime.BeginConstruction();
    auto* chests = Plain("Chests", {0, 400});
    ButtonWithBower* preset = Kestrune::BowerBuild::AddBower(chests);
    preset->Bower->gameObject()->SetActive(false);
    preset->value = 2;
    runtime.EndConstruction();
    EXPECT_TRUE(preset->Bower->gameObject()->activeSelf());
}

// Covers both button types with the same two listeners, then moves the pointer from one to the
// other. Each click must run both listeners once, hence four entries for two clicks.
TEST_F(ButtonsTest, MenuButtonsRunTheTemplatesListenerThenTheCallersAndFadeOnHover) {
    auto* go = Plain("Reconnect", {0, 300});
    auto* button = go->AddComponent<MenuButton>();
    // Both images start fully transparent, so any opacity seen later comes from the hover.
    button->onHoverGlow = ui_build::AddImage(ui_build::Stretched(go, "Glow"), {1, 1, 1, 0}, false);
    button->onHoverOverlay = ui_build::AddImage(ui_build::Stretched(go, "Overlay"), {1, 1, 1, 0}, false);
    auto* other = Plain("Cancel", {0, -300});
    auto* noGlow = other->AddComponent<MenuButtonNoGlow>();
    noGlow->onHoverOverlay = ui_build::AddImage(ui_build::Stretched(other, "Overlay"), {1, 1, 1, 0}, false);
    for (auto* event : {&button->onClickEvent, &noGlow->onClickEvent}) {
        event->AddPersistentListener([this] { calls.push_back("template"); });
        event->AddListener([this] { calls.push_back("caller"); });
    }
    ASSERT_TRUE(ui.Click("Reconnect"));
    ASSERT_TRUE(ui.Click("Cancel"));
    EXPECT_EQ(calls, (std::vector<std::string>{"template", "caller", "template", "caller"}));

    Hover(go);
    app.Advance(0.5);
    // The glow stops at 0.3 while the overlay goes to full opacity, so the two need separate
    // targets.
    EXPECT_NEAR(button->onHoverGlow->alpha(), 0.3f, 1e-4);
    EXPECT_NEAR(button->onHoverOverlay->alpha(), 1, 1e-4);
    Hover(other);
    // Leaving the first button and entering the second happen in the same move. A quarter second
    // is enough for the fade-out; the fade-in of the second is checked only after half a second in
    // total.
    app.Advance(0.25);
    EXPECT_NEAR(button->onHoverGlow->alpha(), 0, 1e-4);
    EXPECT_NEAR(button->onHoverOverlay->alpha(), 0, 1e-4);
    app.Advance(0.25);
    EXPECT_NEAR(noGlow->onHoverOverlay->alpha(), 1, 1e-4);
    Hover(nullptr);
    app.Advance(0.25);
    EXPECT_NEAR(noGlow->onHoverOverlay->alpha(), 0, 1e-4);
}

// Follows a slot from inactive to active and back. Shine mirrors the selection at each check.
TEST_F(ButtonsTest, SlotTogglesItsSelectionOnlyWhileActive) {
    auto* go = ui_build::Child(canvas, "Slot", {0, 0}, {300, 300});
    auto* slot = go->AddComponent<SlotContainer>();
    auto* buttonObject = Plain("SlotButton", {0, 0}, go);
    auto* shine = ui_build::Child(go, "Shine", {0, 0}, {320, 320});
    shine->SetActive(false);
    slot->Button = buttonObject;
    slot->Shine = shine;
    // The listener tests this reference before it calls the slot, instead of relying on a raw
    // pointer.
    engine::Ref<SlotContainer> self(slot);
    buttonObject->AddComponent<engine::Button>()->onClick.AddPersistentListener([self] {
        if (self) self->onButtonClick();
    });

    ASSERT_TRUE(ui.Click("SlotButton"));
    // The click does reach the slot, as the log shows; it is the inactive state that keeps the
    // selection unchanged.
    EXPECT_TRUE(log.Contains("CliCK!"));
    EXPECT_FALSE(slot->isSelected);
    EXPECT_FALSE(shine->activeSelf());

    slot->ActivateSlot(true);
    ASSERT_TRUE(ui.Click("SlotButton"));
    EXPECT_TRUE(slot->isSelected);
    EXPECT_TRUE(shine->activeSelf());
    ASSERT_TRUE(ui.Click("SlotButton"));
    EXPECT_FALSE(slot->isSelected);
    EXPECT_FALSE(shine->activeSelf());

    // Selects the slot again, so that switching it off has a selection and a visible shine to
    // clear.
    ASSERT_TRUE(ui.Click("SlotButton"));
    slot->ActivateSlot(false);
    EXPECT_FALSE(buttonObject->activeSelf());
    EXPECT_FALSE(shine->activeSelf());
    EXPECT_FALSE(slot->isSelected);
    // Setting the field alone is not the whole change; UpdateState is what brings the button in
    // line with it.
    slot->isActive = true;
    slot->UpdateState();
    EXPECT_TRUE(buttonObject->activeSelf());
}

}  // namespace
}  // namespace widgets_test
