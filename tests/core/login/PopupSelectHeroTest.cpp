// The hero choice of a new player, clicked as a player would.
#include <gtest/gtest.h>

#include "core/controller/BaseScene.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/login/PopupSelectHero.h"
#include "engine/media/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/support/UiDriver.h"

namespace {

// Opens the hero choice popup in a bare scene, clicks one hero and checks that the choice reached
// the player, the preferences and the popup's own state. The suite registers a minimal scene once,
// and the test loads it through the game controller. Scene and popup both arrive through
// callbacks, so the test runs the app until a captured variable has been set before it goes on.
// The empty subclass gives the scene a type of its own to be loaded and added by.
class HeroChoiceScene : public BaseScene {};

class PopupSelectHeroTest : public core_test::CoreTest {
protected:
    static void SetUpTestSuite() {
        Kestrune::RegisterCoreTemplates();
        // The scene is built in code, so the component's canvas and panelCanvasGroup references
        // have to be assigned here by hand.
        engine::SceneManager::Register("HeroChoice", [](engine::Scene&) {
            auto* root = engine::GameObject::Create("HeroChoiceRoot");
            auto* camera = engine::GameObject::Create("Camera", root->transform());
            camera->tag = "MainCamera";
            camera->AddComponent<engine::Camera>();
            auto* canvasObject = engine::GameObject::CreateUI("Canvas", root->transform());
            auto* canvas = canvasObject->AddComponent<engine::Canvas>();
            canvasObject->AddComponent<engine::CanvasScaler>();
            auto* panel = Kestrune::UiBuild::Stretched(canvasObject, "Panel");
            auto* scene = root->AddComponent<HeroChoiceScene>();
            scene->canvas = canvas;
            scene->panelCanvasGroup = panel->AddComponent<engine::CanvasGroup>();
        });
    }

    engine::testing::UiDriver ui{app};
};

TEST_F(PopupSelectHeroTest, ChosenHeroIsStoredAndThePopupCloses) {
    ThePlayer().isLoggedIn = true;  // a scene sends a player who is not logged in back to "Loading"
    bool loaded = false;
    Kestrune::GameController::Instance().LoadScene<HeroChoiceScene>("HeroChoice", engine::LoadSceneMode::Single,
                                                                     [&](HeroChoiceScene*) { loaded = true; });
    ASSERT_TRUE(app.RunUntil([&] { return loaded; }));
    PopupSelectHero* popup = nullptr;
    Kestrune::GameController::Instance().scene()->OpenPopup<PopupSelectHero>(
        "PopupSelectHero", [&](PopupSelectHero* p) { popup = p; });
    ASSERT_TRUE(app.RunUntil([&] { return popup != nullptr; }));
    app.Advance(1.0);  // the popup has faded in

    // The hero's number is part of the object's name: a click on Hero104 must give 104 both in the
    // player's playerWay and in the stored "PlayerWay", so the live value and the saved one can't
    // drift apart.
    ASSERT_TRUE(ui.Click("PopupSelectHero/Window/Hero104"));

    EXPECT_EQ(ThePlayer().playerWay, 104);
    EXPECT_EQ(Kestrune::Preferences::Current().GetInt("PlayerWay"), 104);
    EXPECT_TRUE(popup->IsClosed());
}

}  // namespace
