// Controls: slider range rules, text shown to players, toggles in a group, input fields,
// dropdowns and scroll positions.
#include "engine/input/InputSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

// Drives each control through its setters, through simulated touches or through the UI driver, and
// checks both its state and the events it raised. Listeners copy events into lists, so a test can
// tell one notification from two, or from none. Touch tests step the application after each touch
// call, so that press, move and release fall in separate frames. Positions rely on the 1440 x 2560
// screen, where one canvas unit is one pixel.
class SliderTest : public UiTest {
public:
    // Call this first in a test, as slider is null until then. The listener is attached to a
    // slider still in its default state, so changes starts empty.
    Slider* Make() {
        slider = MakePanel("Slider", MakeCanvas("Canvas"), {1000, 60})->AddComponent<Slider>();
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
        return slider;
    }
    Slider* slider = nullptr;
    std::vector<float> changes;
};

struct ClampCase {
    float min, max;
    bool whole;
    float set;
    float expected;
};

// A plain TEST with its own application, since no canvas or driver is needed: the rules hold for a
// slider on a bare object.
TEST(SliderRangeTest, ValueIsClampedAndRoundedForWholeNumbers) {
    const ClampCase cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2, 1},     {0, 1, false, -3, 0},
        {1, 5, true, 3.4f, 3},       {1, 5, true, 3.6f, 4},   {1, 5, true, 9, 5},
        {1, 5, true, 2.5f, 2},       {-10, -2, false, 0, -2},
    };
    engine::testing::TestApp app;
    for (const auto& c : cases) {
        auto* s = GameObject::CreateUI("Slider")->AddComponent<Slider>();
        // Range and rounding are set before the value, so the result comes from one SetValue under
        // the final rules. In the whole-number cases 2.5 becomes 2, so a half is not simply
        // rounded up, and 9 stops at 5.
        s->SetMaxValue(c.max);
        s->SetMinValue(c.min);
        s->SetWholeNumbers(c.whole);
        s->SetValue(c.set);
        EXPECT_EQ(s->value(), c.expected) << c.min << ".." << c.max << " whole=" << c.whole << " set " << c.set;
    }
}

TEST_F(SliderTest, ChangeEventOnlyWhenTheStoredValueChanges) {
    Make();
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(3);  // clamps to 1
    slider->SetValue(7);  // clamps to 1 again: no change
    // Stores 0.2 silently. The next call finds the same value already there, so it raises nothing
    // either, and changes still ends with 1.
    slider->SetValueWithoutNotify(0.2f);
    slider->SetValue(0.2f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1}));
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
}

TEST_F(SliderTest, NarrowingTheRangeMovesTheValueAndReportsIt) {
    Make();
    slider->SetValue(1);
    slider->SetMaxValue(5);  // 1 still fits
    // The value 1 now lies below the range, so it moves up to 2 and the listener hears of it,
    // although nobody called SetValue.
    slider->SetMinValue(2);
    EXPECT_EQ(slider->value(), 2);
    EXPECT_EQ(changes, (std::vector<float>{1, 2}));
}

TEST_F(SliderTest, DraggingAlongTheSliderSetsTheValue) {
    Make();
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // The slider spans x 220..1220; a press in the middle and a drag to 80% of it.
    InputSystem::Current().TouchDown(0, {720, 1280});
    // The press alone must set the value, before any movement: (720 - 220) / 1000 of the range
    // 0..10 is 5. The later move to 1020 gives 8.
    app.Step();
    EXPECT_EQ(slider->value(), 5);
    InputSystem::Current().TouchMove(0, {1020, 1280});
    app.Step();
    InputSystem::Current().TouchUp(0);
    app.Step();
    EXPECT_EQ(slider->value(), 8);
}

TEST(TextTest, VisibleTextDropsMarkupAndAppliesUpperCase) {
    engine::testing::TestApp app;
    auto* t = GameObject::CreateUI("Label")->AddComponent<Text>();
    // The last < belongs to no tag and must survive, so dropping everything after a < would fail
    // here.
    t->text = "<color=#ff0000>Gold</color> <b>x</b><size=40>3</size> if a < b";
    EXPECT_EQ(t->VisibleText(), "Gold x3 if a < b");
    t->upperCase = true;
    t->text = "<i>Ещё</i> straße";
    // Case mapping has to work beyond ASCII, as the Cyrillic shows, and goes letter by letter: ß
    // stays instead of growing into SS.
    EXPECT_EQ(t->VisibleText(), "ЕЩЁ STRAßE");
    // Without rich text the tags are ordinary characters, and as upperCase is still on they are
    // raised too.
    t->richText = false;
    t->text = "<b>raw</b>";
    EXPECT_EQ(t->VisibleText(), "<B>RAW</B>");
}

TEST_F(UiTest, ToggleGroupKeepsExactlyOneOn) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        auto* t = MakePanel("T" + std::to_string(i), canvas, {200, 200}, {float(i - 1) * 400, 0})->AddComponent<Toggle>();
        // The first toggle is switched on before it joins the group and before its listener
        // exists, so the setup leaves no entries in events.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->onValueChanged.AddListener([&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    ASSERT_TRUE(ui.Click("T2"));
    // The old toggle reports off before the new one reports on; a listener that reads the group
    // must not count on the reverse order.
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));
    ASSERT_TRUE(ui.Click("T2"));  // the only one on: stays on
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
}

class InputFieldTest : public UiTest {
public:
    // Builds a field on a canvas of its own. The label is linked by hand through textComponent,
    // and both listeners write to the fixture's events, so one list shows the order of change and
    // end.
    InputField* Make(const std::string& name) {
        GameObject* go = MakePanel(name, MakeCanvas("Canvas"), {800, 120});
        GameObject* label = GameObject::CreateUI("Text", go->transform());
        label->rectTransform()->Stretch();
        auto* field = go->AddComponent<InputField>();
        field->textComponent = label->AddComponent<Text>();
        field->onValueChanged.AddListener([this](std::string s) { events.push_back("change " + s); });
        field->onEndEdit.AddListener([this](std::string s) { events.push_back("end " + s); });
        return field;
    }
};

TEST_F(InputFieldTest, TypingRaisesChangeThenEndEditWithinTheLimit) {
    InputField* field = Make("Nick");
    field->SetCharacterLimit(5);
    ASSERT_TRUE(ui.Type("Nick", "Жорик123"));
    // The limit counts characters, not bytes: these five letters take ten bytes in UTF-8. The
    // digits are cut off without failing the typing, and the whole input raises one change.
    EXPECT_EQ(field->text(), "Жорик");
    EXPECT_EQ(events, (std::vector<std::string>{"change Жорик", "end Жорик"}));
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, PasswordShowsStarsAndReadOnlyRefusesTyping) {
    InputField* field = Make("Password");
    field->contentType = InputField::ContentType::Password;
    ASSERT_TRUE(ui.Type("Password", "s3cret"));
    // Only the label is masked, one star per character; text() keeps the real value, as the last
    // check shows.
    EXPECT_EQ(field->textComponent->VisibleText(), "******");
    // Set after the first typing, so there is a value that the refused attempt could have
    // overwritten.
    field->readOnly = true;
    auto typed = ui.Type("Password", "other");
    EXPECT_FALSE(typed);
    EXPECT_NE(std::string(typed.message()).find("read only"), std::string::npos) << typed.message();
    EXPECT_EQ(field->text(), "s3cret");
}

TEST_F(UiTest, DropdownChosenThroughItsOpenedList) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* go = MakePanel("Division", canvas, {600, 120}, {0, 600});
    GameObject* caption = GameObject::CreateUI("Label", go->transform());
    auto* dropdown = go->AddComponent<Dropdown>();
    dropdown->captionText = caption->AddComponent<Text>();
    dropdown->AddOptions({"Bronze", "Silver", "Gold"});
    std::vector<int> values;
    dropdown->onValueChanged.AddListener([&](int v) { values.push_back(v); });
    // Adding options already shows the first one in the caption, without any choice being made.
    EXPECT_EQ(dropdown->captionText->text, "Bronze");

    ASSERT_TRUE(ui.Click("Division"));
    ASSERT_TRUE(dropdown->IsExpanded());
    // The option is found by its visible label, which works only while the list is open; hence the
    // ASSERT on IsExpanded before it.
    ASSERT_TRUE(ui.Click("Gold"));
    // Gives the dropdown a frame to finish closing before the list object is looked up and must be
    // gone.
    app.Step();
    EXPECT_EQ(values, std::vector<int>{2});
    EXPECT_EQ(dropdown->captionText->text, "Gold");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(ui.Find("Dropdown List"), nullptr);

    dropdown->SetValue(9);  // clamps to the last option, already chosen
    EXPECT_EQ(values, std::vector<int>{2});
}

TEST_F(UiTest, ScrollRectNormalizedPositionMovesTheContent) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = MakePanel("View", canvas, {800, 1000});
    GameObject* content = MakePanel("Content", view, {800, 3000});
    content->rectTransform()->pivot = {0.5f, 1};
    // With pivot and anchors on the top edge, anchoredPosition().y is the distance scrolled. The
    // content is 3000 high in a view of 1000, so y runs from 0 at position 1 to 2000 at position
    // 0.
    content->rectTransform()->anchorMin = content->rectTransform()->anchorMax = {0.5f, 1};
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content->rectTransform();
    scroll->horizontal = false;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->rectTransform()->anchoredPosition().y, 2000);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->rectTransform()->anchoredPosition().y, 1000);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
}

TEST_F(UiTest, ScrollRectClampedDragStopsAtTheEnd) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = MakePanel("View", canvas, {800, 1000});
    GameObject* content = MakePanel("Content", view, {800, 1500});
    content->rectTransform()->pivot = {0.5f, 1};
    content->rectTransform()->anchorMin = content->rectTransform()->anchorMax = {0.5f, 1};
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content->rectTransform();
    // Clamped allows no overshoot, so the content must stand at exactly 1500 - 1000 = 500 although
    // the finger travels twice as far.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    auto& input = InputSystem::Current();
    input.TouchDown(0, {720, 1280});
    app.Step();
    for (float y : {1480.0f, 1880.0f, 2280.0f}) {  // 1000 up; only 500 of content is hidden
        input.TouchMove(0, {720, y});
        app.Step();
    }
    input.TouchUp(0);
    app.Step();
    EXPECT_FLOAT_EQ(content->rectTransform()->anchoredPosition().y, 500);
    // Horizontal scrolling is left as it was; the finger moves straight up and the content is as
    // wide as the view, so x must not change.
    EXPECT_FLOAT_EQ(content->rectTransform()->anchoredPosition().x, 0);
}

}  // namespace
}  // namespace ui_test
