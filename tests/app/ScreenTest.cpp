// `screen`: what a terminal player sees and can press.
#include <functional>

#include "battle/playback/TurnWindow.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "tests/app/ConsoleFixture.h"

namespace app_test {
namespace {

// The "scene" line without the scene's name, which is the test application's.
std::string SceneContents(const std::string& screen) {
    auto colon = screen.find(':');
    auto end = screen.find('\n');
    return colon < end ? screen.substr(colon + 2, end - colon - 2) : "";
}

std::string PopupLines(const std::string& screen) { return screen.substr(screen.find('\n') + 1); }

TEST_F(ConsoleTest, ScreenListsTheSceneThenItsPopupsTopMostFirstWithCoveredButtonsOff) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeText("Gold", canvas, "Gold 5");
    MakeButton("Fight", canvas, "Fight", {0, 800});
    MakeButton("Settings", canvas, "", {0, -800});  // no label: named by its object
    GameObject* under = MakePopup("PopupUnder", canvas);
    MakeButton("Yes", under, "Yes", {0, 0});
    MakeButton("No", under, "No", {0, 600});
    GameObject* top = MakePopup("PopupTop", canvas, {800, 400}, {0, 600});
    MakeText("Question", top, "Sure?");
    MakeButton("Ok", top, "OK");
    app.Step();
    std::string shown = Run("screen");
    EXPECT_EQ(SceneContents(shown), "Gold 5 [Fight (off)] [Settings (off)]");
    EXPECT_EQ(PopupLines(shown), "popup PopupTop: Sure? [OK]\npopup PopupUnder: [Yes] [No (off)]\n");
}

TEST_F(ConsoleTest, ScreenOrdersPopupsByCanvasSortingOrderBeforeSiblingOrder) {
    GameObject* high = MakeCanvas("High", 5);
    GameObject* low = MakeCanvas("Low", 0);
    MakePopup("PopupHigh", high, {200, 200}, {-400, 0});
    MakePopup("PopupLow", low, {200, 200}, {400, 0});
    app.Step();
    EXPECT_EQ(PopupLines(Run("screen")), "popup PopupHigh\npopup PopupLow\n");
}

struct Hiding {
    const char* name;
    std::function<void(GameObject* canvas, Button* fight)> apply;
    const char* listed;
    friend void PrintTo(const Hiding& h, std::ostream* os) { *os << h.name; }
};

class ScreenMarksTest : public ConsoleTest, public ::testing::WithParamInterface<Hiding> {};

TEST_P(ScreenMarksTest, AButtonIsOffOrGoneAsTheEventSystemSeesIt) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* group = MakeFullScreen("Group", canvas);
    group->GetComponent<Image>()->raycastTarget = false;
    Button* fight = MakeButton("Fight", group, "Fight");
    MakeButton("Shop", canvas, "Shop", {0, 800});
    GetParam().apply(group, fight);
    app.Step();
    EXPECT_EQ(SceneContents(Run("screen")), GetParam().listed);
}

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
    EXPECT_EQ(SceneContents(Run("screen")), "<PlayerName: Odin>");
}

TEST_F(ConsoleTest, ClosingPopupIsNeitherListedNorPartOfTheScene) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* popup = MakePopup("PopupGoing", canvas, {400, 400}, {0, 800});
    MakeText("Bye", popup, "Bye");
    MakeText("Hello", canvas, "Hello");
    app.Step();
    popup->GetComponent<Popup>()->Close();  // it stays in the tree while it fades out
    std::string shown = Run("screen");
    EXPECT_EQ(SceneContents(shown), "Hello");
    EXPECT_EQ(PopupLines(shown), "");
}

// The arrow on a button, or beside it under its parent (a world icon's anchor), marks that button
// alone; a hidden arrow marks nothing.
TEST_F(ConsoleTest, ScreenMarksTheButtonTheTutorialArrowPointsAt) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* worlds = MakeButton("Worlds", canvas, "Worlds", {0, 800});
    MakeButton("Shop", canvas, "Shop", {0, 400});
    GameObject* anchor = MakePanel("Anchor", canvas, {400, 160}, {0, -400});
    MakeButton("Icon", anchor, "Frostvale");
    GameObject::CreateUI("TutorArrow", worlds->transform());
    app.Step();
    EXPECT_EQ(SceneContents(Run("screen")), "[Worlds]<- [Shop] [Frostvale]");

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
    screen.Poll();
    out.str("");
    GameObject* first = banner("Turn 1");
    screen.Poll();
    screen.Poll();
    EXPECT_EQ(out.str(), "banner Turn 1\n");
    Object::DestroyImmediate(first);
    banner("Turn 2");
    screen.Poll();
    EXPECT_EQ(out.str(), "banner Turn 1\nbanner Turn 2\n");
}

}  // namespace
}  // namespace app_test
