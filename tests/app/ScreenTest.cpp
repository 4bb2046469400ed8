// `screen`: what a terminal player sees and can press.
#include <functional>

#include "battle/playback/TurnWindow.h"
#include "engine/object/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/app/ConsoleFixture.h"

namespace app_test {
namespace {

// The "scene" line without the scene's name, which is the test application's.
std::string SceneContents(const std::string& screen) {
    // In "scene X: Hello" the colon is at 7 and the line ends at 14, so 5 characters from position
    // 9 are taken: "Hello".
    auto colon = screen.find(':');
    auto end = screen.find('\n');
    // A scene with nothing to show has no colon on its line. The first colon then belongs to a
    // later popup line or is npos, in both cases not before end, and the result is empty.
    return colon < end ? screen.substr(colon + 2, end - colon - 2) : "";
}

// Drops the scene line and keeps the rest with its newlines. Without popups the result is empty.
std::string PopupLines(const std::string& screen) { return screen.substr(screen.find('\n') + 1); }

TEST_F(ConsoleTest, ScreenListsTheSceneThenItsPopupsTopMostFirstWithCoveredButtonsOff) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeText("Gold", canvas, "Gold 5");
    MakeButton("Fight", canvas, "Fight", {0, 800});
    MakeButton("Settings", canvas, "", {0, -800});  // no label: named by its object
    // Fills the whole screen, so both buttons of the scene beneath are off although nothing is
    // drawn at their own spots.
    GameObject* under = MakePopup("PopupUnder", canvas);
    MakeButton("Yes", under, "Yes", {0, 0});
    MakeButton("No", under, "No", {0, 600});
    // Covers y from 400 to 800 only. "No" at 600 lies under it and is off, while "Yes" at 0 stays
    // pressable: being in a lower popup does not turn a button off, being covered does.
    GameObject* top = MakePopup("PopupTop", canvas, {800, 400}, {0, 600});
    MakeText("Question", top, "Sure?");
    MakeButton("Ok", top, "OK");
    app.Step();
    std::string shown = Run("screen");
    EXPECT_EQ(SceneContents(shown), "Gold 5 [Fight (off)] [Settings (off)]");
    EXPECT_EQ(PopupLines(shown), "popup PopupTop: Sure? [OK]\npopup PopupUnder: [Yes] [No (off)]\n");
}

TEST_F(ConsoleTest, ScreenOrdersPopupsByCanvasSortingOrderBeforeSiblingOrder) {
    // Made before the low canvas, so order of creation alone would put its popup underneath. Only
    // the sorting order, 5 against 0, lists it first.
    GameObject* high = MakeCanvas("High", 5);
    GameObject* low = MakeCanvas("Low", 0);
    MakePopup("PopupHigh", high, {200, 200}, {-400, 0});
    MakePopup("PopupLow", low, {200, 200}, {400, 0});
    app.Step();
    // A popup without texts or controls prints its bare name, with no colon.
    EXPECT_EQ(PopupLines(Run("screen")), "popup PopupHigh\npopup PopupLow\n");
}

struct Hiding {
    const char* name;
    // Receives the full-screen group around Fight and not the canvas itself, so whatever a case
    // does to it leaves Shop, which stands outside the group, unchanged for comparison.
    std::function<void(GameObject* canvas, Button* fight)> apply;
    const char* listed;
    // GoogleTest calls this to print the parameter in its messages. Without it a struct like this
    // is shown as raw bytes.
    friend void PrintTo(const Hiding& h, std::ostream* os) { *os << h.name; }
};

class ScreenMarksTest : public ConsoleTest, public ::testing::WithParamInterface<Hiding> {};

TEST_P(ScreenMarksTest, AButtonIsOffOrGoneAsTheEventSystemSeesIt) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* group = MakeFullScreen("Group", canvas);
    // Keeps the group's own full-screen image from taking hits, so the outcome depends on the
    // button and on what the case changes.
    group->GetComponent<Image>()->raycastTarget = false;
    Button* fight = MakeButton("Fight", group, "Fight");
    MakeButton("Shop", canvas, "Shop", {0, 800});
    GetParam().apply(group, fight);
    app.Step();
    EXPECT_EQ(SceneContents(Run("screen")), GetParam().listed);
}

// What a player still sees but cannot press is listed as off; what cannot be seen, through alpha 0
// or an inactive parent, is left out. The function at the end turns each name into part of the
// test's name, so names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenMarksTest, ::testing::Values(
    Hiding{"Pressable", [](GameObject*, Button*) {}, "[Fight] [Shop]"},
    Hiding{"NotInteractable", [](GameObject*, Button* b) { b->interactable = false; }, "[Fight (off)] [Shop]"},
    Hiding{"GroupNotInteractable", [](GameObject* g, Button*) { g->AddComponent<CanvasGroup>()->interactable = false; },
           "[Fight (off)] [Shop]"},
    Hiding{"GroupLetsHitsThrough", [](GameObject* g, Button*) { g->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
           "[Fight (off)] [Shop]"},
    Hiding{"GroupTransparent", [](GameObject* g, Button*) { g->AddComponent<CanvasGroup>()->alpha = 0; }, "[Shop]"},
    Hiding{"Inactive", [](GameObject* g, Button*) { g->SetActive(false); }, "[Shop]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsoleTest, ScreenShowsAnInputFieldByNameWithWhatWasTypedAndNotItsTextAgain) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeField("PlayerName", canvas);
    app.Step();
    EXPECT_EQ(SceneContents(Run("screen")), "<PlayerName>");
    EXPECT_EQ(Run("type PlayerName Odin"), "");
    // The typed word also stands in the field's child text, and a plain walk over the texts would
    // list "Odin" a second time.
    EXPECT_EQ(SceneContents(Run("screen")), "<PlayerName: Odin>");
}

TEST_F(ConsoleTest, ClosingPopupIsNeitherListedNorPartOfTheScene) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* popup = MakePopup("PopupGoing", canvas, {400, 400}, {0, 800});
    MakeText("Bye", popup, "Bye");
    MakeText("Hello", canvas, "Hello");
    app.Step();
    popup->GetComponent<Popup>()->Close();  // it stays in the tree while it fades out
    // No frame has been stepped since Close, so the popup is still in the tree when the command
    // arrives and has to be left out for being on its way out.
    std::string shown = Run("screen");
    EXPECT_EQ(SceneContents(shown), "Hello");
    EXPECT_EQ(PopupLines(shown), "");
}

// Line breaks print as " / " (a player's own "<br>", kept out of the markup, as typed); any other
// control character as an escape; a toggle with its state. One line per screen entry whatever the
// texts hold.
TEST_F(ConsoleTest, ScreenPrintsBreaksAsSlashesControlsAsEscapesAndTogglesWithTheirState) {
    GameObject* canvas = MakeCanvas("Canvas");
    // The noparse around one "<" makes Loki's "<br>" plain text, while the bare tags are breaks in
    // either letter case. The backslash and n are two typed characters, not a newline, and come
    // out unchanged. The break at the very end leaves no slash behind.
    MakeText("Mini", canvas, "Odin : hi<br>Loki : <noparse><</noparse>br> a\\nOdin : b<BR/>");
    MakeText("Plain", canvas, "one\ntwo\r\nthree\tend\x1b[2J")->GetComponent<Text>()->richText = false;
    GameObject* toggleObject = MakePanel("CardsAnimationToggle", canvas, {400, 160}, {0, 800});
    auto* toggle = toggleObject->AddComponent<Toggle>();
    MakeText("Label", toggleObject, "Card effects");
    MakeButton("Music", canvas, "Mu<br>sic", {0, -800});
    app.Step();
    std::string shown = Run("screen");
    // The bar separates neighbouring texts, so it cannot be confused with the slash of a break
    // inside one text. The toggle reads "on" without having been set.
    EXPECT_EQ(SceneContents(shown),
              "Odin : hi / Loki : <br> a\\nOdin : b | one / two / three\\tend\\u001b[2J [Card effects: on] [Mu / sic]");
    // The first newline is also the last character, so no text has split the entry.
    EXPECT_EQ(shown.find('\n'), shown.size() - 1) << "one line";
    toggle->SetIsOn(false);
    EXPECT_NE(Run("screen").find("[Card effects: off]"), std::string::npos);
    // The words after click form one name without quotes, here with the slash that stands for the
    // break in "Mu<br>sic".
    EXPECT_EQ(Run("click Mu / sic"), "") << "a label is clicked as it is shown";
    EXPECT_EQ(clicks, std::vector<std::string>{"Music"});
}

struct ClickCase {
    const char* name;
    // Takes the base fixture because ClickChoiceTest is declared further down and itself needs
    // ClickCase as its parameter. The builders cast back, which holds because only ClickChoiceTest
    // runs them.
    std::function<void(ConsoleTest&, GameObject* canvas)> build;
    const char* command;
    const char* clicked;
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

// The builders are lambdas outside the class and cannot reach protected helpers. The using
// declarations make the ones they need public.
class ClickChoiceTest : public ConsoleTest, public ::testing::WithParamInterface<ClickCase> {
public:
    using ConsoleTest::MakeButton;
    using ConsoleTest::MakePopup;
    using ConsoleTest::MakeText;
};

// Among the controls that show the text, `click` takes a button the text labels before one that
// only holds it (a card whose stat reads "2"), and of those the one in the top-most layer, the
// first of a list; by name too.
TEST_P(ClickChoiceTest, ClickPressesTheButtonAPlayerMeans) {
    GameObject* canvas = MakeCanvas("Canvas");
    GetParam().build(*this, canvas);
    app.Step();
    EXPECT_EQ(Run(GetParam().command), "");
    // Stops the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(clicks.empty());
    // Looks at the last entry because a button can record twice: MakeButton's own listener adds
    // the object's name, and a builder may add a listener that pushes a more telling one.
    EXPECT_EQ(clicks.back(), GetParam().clicked);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickChoiceTest, ::testing::Values(
    ClickCase{"LabelBeforeATextInsideAnotherButton",
              [](ConsoleTest& t, GameObject* c) {
                  auto& h = static_cast<ClickChoiceTest&>(t);
                  // Comes first under the canvas and contains a "2", but its label is "120". A
                  // search that took the first matching text would press this card instead of
                  // Army2.
                  Button* card = h.MakeButton("Card", c, "120", {0, 600});
                  h.MakeText("Mana", card->gameObject(), "2");
                  h.MakeButton("Army2", c, "2", {0, -600});
              },
              "click 2", "Army2"},
    ClickCase{"TopMostOfTwoLabelledButtons",
              [](ConsoleTest& t, GameObject* c) {
                  auto& h = static_cast<ClickChoiceTest&>(t);
                  // The popup spans y from 400 to 800 and leaves this button uncovered at -600.
                  // Both are pressable, so the layer alone decides.
                  h.MakeButton("Below", c, "OK", {0, -600});
                  h.MakeButton("Above", h.MakePopup("Popup", c, {800, 400}, {0, 600}), "OK");
              },
              "click OK", "Above"},
    ClickCase{"FirstOfTheEqualRowsOfAList",
              [](ConsoleTest& t, GameObject* c) {
                  auto& h = static_cast<ClickChoiceTest&>(t);
                  GameObject* list = h.MakePopup("PopupGuildList", c);
                  // Both rows share one popup and one label, so only their order in the list tells
                  // them apart.
                  h.MakeButton("JoinRavens", list, "Join", {0, 600});
                  h.MakeButton("JoinWolves", list, "Join", {0, 200});
              },
              "click Join", "JoinRavens"},
    ClickCase{"ByNameThePressableOneOverACoveredOne",
              [](ConsoleTest& t, GameObject* c) {
                  auto& h = static_cast<ClickChoiceTest&>(t);
                  GameObject* shop = h.MakePanel("PopupShop", c, {1400, 2500});
                  // Both buttons have the same object name and no label, so the name in clicks
                  // could not tell them apart; the extra listeners push "Shop" or "Alert". The
                  // full-screen popup made next covers this one.
                  h.MakeButton("ExitButton", shop, "", {0, 0})->onClick.AddListener([&h] { h.clicks.push_back("Shop"); });
                  h.MakeButton("ExitButton", h.MakePopup("PopUpOneButton", c), "")
                      ->onClick.AddListener([&h] { h.clicks.push_back("Alert"); });
              },
              "click ExitButton", "Alert"}),
    [](const auto& info) { return std::string(info.param.name); });

// During a fight the battle scene lies over the scene the fight began on: it is the one named.
TEST_F(ConsoleTest, ScreenNamesTheSceneLoadedOverTheActiveOne) {
    auto& runtime = ObjectRuntime::Current();
    Scene* fight = runtime.CreateScene("BattleScene");
    // New root objects go to this scene until it is reset to null. The canvas must therefore be
    // made between the two calls, while the button made afterwards follows its parent canvas into
    // the battle scene.
    runtime.SetNewRootScene(fight);
    GameObject* canvas = MakeCanvas("BattleCanvas");
    runtime.SetNewRootScene(nullptr);
    MakeButton("Skip", canvas, "Skip");
    app.Step();
    // Poll reports a scene that has come up by name only. The contents after a colon belong to the
    // screen command checked next.
    screen.Poll();
    EXPECT_NE(out.str().find("scene BattleScene\n"), std::string::npos) << out.str();
    EXPECT_EQ(Run("screen").rfind("scene BattleScene: [Skip]", 0), 0u);
    runtime.UnloadScene(fight);
    // With the battle scene unloaded, the listing falls back to the scene beneath it.
    EXPECT_EQ(Run("screen").find("BattleScene"), std::string::npos);
}

// The arrow on a button, or beside it under its parent (a world icon's anchor), marks that button
// alone; a hidden arrow marks nothing.
TEST_F(ConsoleTest, ScreenMarksTheButtonTheTutorialArrowPointsAt) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* worlds = MakeButton("Worlds", canvas, "Worlds", {0, 800});
    MakeButton("Shop", canvas, "Shop", {0, 400});
    // Holds a single button. An arrow placed under this panel is a sibling of Icon, not its child,
    // and must still mark it.
    GameObject* anchor = MakePanel("Anchor", canvas, {400, 160}, {0, -400});
    MakeButton("Icon", anchor, "Frostvale");
    GameObject::CreateUI("TutorArrow", worlds->transform());
    app.Step();
    EXPECT_EQ(SceneContents(Run("screen")), "[Worlds]<- [Shop] [Frostvale]");

    // The label is child 0 and the arrow added above is child 1. It is only hidden, not destroyed,
    // and a hidden arrow has to lose its mark too.
    worlds->gameObject()->child(1)->SetActive(false);
    GameObject::CreateUI("TutorArrow", anchor->transform());
    app.Step();
    EXPECT_EQ(SceneContents(Run("screen")), "[Worlds] [Shop] [Frostvale]<-");
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

TEST_F(ConsoleTest, AFightsTurnBannerPrintsOnceAsItComesUp) {
    auto banner = [](const std::string& text) {
        GameObject* go = GameObject::CreateUI("PopupTurnStart");
        auto* window = go->AddComponent<Kestrune::Battles::TurnWindow>();
        window->text = go->AddComponent<Text>();
        window->text->SetText(text);
        return go;
    };
    // Takes the first report of the scene out of the way, so that the output compared below holds
    // banners only.
    screen.Poll();
    out.str("");
    GameObject* first = banner("Turn 1");
    screen.Poll();
    // The second poll meets the same banner still up and must add nothing.
    screen.Poll();
    EXPECT_EQ(out.str(), "banner Turn 1\n");
    // Removes the banner at once, without waiting for a frame, so the next poll finds only the new
    // one.
    Object::DestroyImmediate(first);
    banner("Turn 2");
    screen.Poll();
    // The output was not cleared in between, so this also shows that the first banner was not
    // printed again.
    EXPECT_EQ(out.str(), "banner Turn 1\nbanner Turn 2\n");
}

}  // namespace
}  // namespace app_test
