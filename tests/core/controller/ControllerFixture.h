/*
 * Registers small scenes and popups built in code, then loads and opens them through the real
 * GameController and BaseScene. Registration only stores builder functions under names; the scene
 * builders run later, on a load. The fixture's helpers turn the callback style of the controller
 * into plain calls by stepping the app until the callback has come.
 */
#pragma once
// Scenes and popups for the controller tests. Each scene: a root carrying the scene class, a main
// camera, a canvas with a panel (canvas group) holding a button "PanelButton". Each popup: a
// dimmed full-screen template with a "Close" button that closes it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/controller/BaseScene.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/popups/Popup.h"
#include "engine/log/Log.h"
#include "engine/media/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "model/player/Player.h"
#include "tests/support/TestApp.h"
#include "tests/support/UiDriver.h"

namespace controller_test {

// The classes add nothing to BaseScene; they only give LoadScene distinct types. One class can
// serve several names, as BarracksScene does for "BarracksScene" and "WithMusic".
class CityScene : public BaseScene {};
class BarracksScene : public BaseScene {};
class LoadingScene : public BaseScene {};
class OnTopScene : public BaseScene {};

class PopupAlpha : public Popup {};
class PopupBeta : public Popup {};
class PopupGamma : public Popup {};

// Counts builds of each scene name, for "loaded how often".
inline std::map<std::string, int>& SceneBuilds() {
    // A static inside an inline function is one object for the whole program, so all test files
    // that include this header share the counts.
    static std::map<std::string, int> builds;
    return builds;
}

template <class S>
void RegisterTestScene(const std::string& name, engine::AudioClipPtr music = nullptr) {
    // The name and music are captured by value because the builder runs after this function has
    // returned.
    engine::SceneManager::Register(name, [name, music](engine::Scene&) {
        // A missing name starts at 0, so the first build makes it 1. A scene that was never built
        // has no entry.
        ++SceneBuilds()[name];
        namespace ui = Kestrune::UiBuild;
        auto* root = engine::GameObject::Create(name + "Root");
        auto* camera = engine::GameObject::Create(name + "Camera", root->transform());
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        auto* canvasObject = engine::GameObject::CreateUI(name + "Canvas", root->transform());
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>();
        auto* panel = ui::Stretched(canvasObject, name + "Panel");
        auto* group = panel->AddComponent<engine::CanvasGroup>();
        // The object name is the same in each scene, so PanelClickable can look it up without
        // knowing which scene is loaded. The label carries the scene name instead.
        auto* button = ui::Child(panel, "PanelButton", {0, -900}, {500, 160});
        ui::AddImage(button, engine::Color::white());
        button->AddComponent<engine::Button>();
        ui::AddText(ui::Child(button, "Text", {0, 0}, {480, 140}), "Panel of " + name, 40);
        // Added after the canvas and panel exist, so its fields can point at finished objects.
        auto* scene = root->AddComponent<S>();
        scene->canvas = canvas;
        scene->panelCanvasGroup = group;
        scene->SceneMusic = music;
    });
}

template <class P>
void RegisterTestPopup(const std::string& name) {
    // The key is the popup folder followed by the name, while tests pass OpenPopup the bare name,
    // such as "PopupAlpha".
    engine::Resources::Register(std::string(BaseScene::POPUPSFOLDER) + name, [name] {
        namespace ui = Kestrune::UiBuild;
        auto* root = ui::Stretched(nullptr, name);
        ui::AddImage(root, {0, 0, 0, 0.5f});
        auto* popup = root->AddComponent<P>();
        auto* close = ui::Child(root, "Close", {0, 0}, {400, 160});
        ui::AddImage(close, engine::Color::white());
        auto* button = close->AddComponent<engine::Button>();
        // The listener holds a Ref and tests it on each click, so Close is not called through an
        // empty reference.
        engine::Ref<P> self(popup);
        button->onClick.AddPersistentListener([self] {
            if (self) self->Close();
        });
        // The label includes the popup name, so a test can click "Close PopupAlpha" while other
        // popups are open.
        ui::AddText(ui::Child(close, "Text", {0, 0}, {380, 140}), "Close " + name, 40);
        return root;
    });
}

class ControllerTest : public ::testing::Test {
protected:
    // Runs once for each test suite, before the app member of its first test is built. Several
    // suites deriving from this fixture in one program register the same names again.
    static void SetUpTestSuite() {
        Kestrune::RegisterCoreTemplates();
        RegisterTestScene<CityScene>("City");
        RegisterTestScene<BarracksScene>("BarracksScene");
        RegisterTestScene<LoadingScene>("Loading");
        RegisterTestScene<OnTopScene>("BattleScene");
        RegisterTestScene<BarracksScene>("WithMusic",
                                         std::make_shared<engine::AudioClip>(engine::AudioClip{"Theme", "Music/Theme", 0}));
        RegisterTestPopup<PopupAlpha>("PopupAlpha");
        RegisterTestPopup<PopupBeta>("PopupBeta");
        RegisterTestPopup<PopupGamma>("PopupGamma");
    }

    void SetUp() override {
        // The counts outlive a single test, so they are cleared to let each test count from zero.
        SceneBuilds().clear();
        Kestrune::Player::instance->isLoggedIn = true;
    }

    Kestrune::GameController& controller() { return Kestrune::GameController::Instance(); }
    BaseScene* current() { return controller().scene(); }

    // Loads a scene (single) and steps until its root is current and the load is done.
    template <class S>
    S* Load(const std::string& name) {
        S* root = nullptr;
        // Kept apart from the pointer so that a callback with a null root also ends the wait, and
        // the caller then gets null.
        bool called = false;
        controller().LoadScene<S>(name, engine::LoadSceneMode::Single, [&](S* s) {
            root = s;
            called = true;
        });
        // An ASSERT cannot be used in a function that returns a value, so the caller has to check
        // the result for null itself.
        EXPECT_TRUE(app.RunUntil([&] { return called; })) << name;
        app.Step();
        return root;
    }

    // Opens a popup of class P on the current scene and steps until it is shown.
    template <class P>
    P* Open(const std::string& name) {
        P* opened = nullptr;
        current()->OpenPopup<P>(name, [&](P* p) { opened = p; });
        // Unlike Load, a callback with null does not end the wait here; only a real popup does.
        EXPECT_TRUE(app.RunUntil([&] { return opened != nullptr; }, 30)) << name;
        return opened;
    }

    // WhyNotClickable gives a reason as text, and an empty reason means a click would get through.
    bool PanelClickable() { return ui.WhyNotClickable(engine::GameObject::Find("PanelButton")).empty(); }

    // Must be declared before the driver, which is constructed from it. Members are destroyed in
    // reverse order, so the driver goes first.
    engine::testing::TestApp app;
    engine::testing::UiDriver ui{app};
};

}  // namespace controller_test
