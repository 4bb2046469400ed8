/*
 * Gives the value-display tests a running app with one loaded scene, and helpers to place widgets
 * and make the resources they show. SetUpTestSuite registers the templates and the scene builder,
 * which SetUp relies on when it loads the scene by name and waits for it. Tests then create
 * widgets with Make and fill them from Resource, using the type names SetUp has added to the
 * player's config. A derived fixture that overrides SetUp must call this one first, because
 * `panel` is null until the scene is loaded.
 */
#pragma once
// A scene for the value displays: the controller's current scene with a canvas, its panel (where
// the widgets go) and a "PopUpCanvas"; fake platform services; the item types "Money", "Premium
// money" and "Box"; the widget and item-popup templates.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/controller/SceneBuild.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeServices.h"
#include "model/player/Player.h"
#include "tests/support/TestApp.h"
#include "tests/support/UiDriver.h"
#include "widgets/PopupUseItem.h"
#include "widgets/ValueWidgetTemplates.h"

namespace values_test {

// The texts are built from item.Type because the parameter has been moved from by then; "Box"
// gives "Box name" and "Box description".
inline Kestrune::ResourceStatic ItemType(std::string type, int id, std::string art) {
    Kestrune::ResourceStatic item;
    item.Type = std::move(type);
    item.ItemTypeId = id;
    item.ResourceType = Kestrune::ResourceType::CURRENCY;
    item.GraphicPartName = std::move(art);
    item.Name = {{"EN", item.Type + " name"}};
    item.Description = {{"EN", item.Type + " description"}};
    return item;
}

class ValuesTest : public ::testing::Test {
protected:
    // gtest calls this once per suite, so the registrations are repeated when several derived
    // fixtures run in one process.
    static void SetUpTestSuite() {
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterValueWidgetTemplates();
        Kestrune::RegisterPopupUseItemTemplates();
        engine::SceneManager::Register("WidgetsScene", [](engine::Scene&) {
            Kestrune::SceneBuild::Frame frame;
            auto* scene = Kestrune::SceneBuild::BuildScene<BaseScene>("WidgetsScene", &frame);
            Kestrune::UiBuild::Stretched(scene->canvas->gameObject(), "PopUpCanvas");
        });
    }

    void SetUp() override {
        fakes.Install(engine::services::Services::Current());
        auto& player = Kestrune::Player::Instance();
        player.isLoggedIn = true;
        auto& config = player.config();
        // Elements of an initializer list are const, so the loop takes copies, which can then be
        // moved into the config.
        for (auto item : {ItemType("Money", 1, "coin"), ItemType("Premium money", 2, "gem"), ItemType("Box", 3, "box")})
            config.resouceTypes.push_back(std::move(item));
        bool loaded = false;
        Kestrune::GameController::Instance().LoadScene<BaseScene>("WidgetsScene", engine::LoadSceneMode::Single,
                                                                   [&](BaseScene* s) { loaded = s != nullptr; });
        // The callback sets `loaded` only for a non-null scene, so a load that yields none fails
        // here.
        ASSERT_TRUE(app.RunUntil([&] { return loaded; }));
        app.Step();
        panel = engine::GameObject::Find("WidgetsScene/Canvas/Panel");
        ASSERT_NE(panel, nullptr);
    }

    BaseScene* scene() { return Kestrune::GameController::Instance().scene(); }

    // The template's root component, placed on the scene's panel.
    template <class T>
    T* Make(const std::string& path, engine::GameObject* parent = nullptr) {
        return engine::Instantiate<T>(engine::Resources::Load(path), (parent ? parent : panel)->transform());
    }

    static std::shared_ptr<Kestrune::ResourceRuntime> Resource(const std::string& type, int amount,
                                                               int maximum = INT_MAX) {
        return std::make_shared<Kestrune::ResourceRuntime>(type, amount, 0, maximum, false);
    }

    // Declared before `ui`, which is built from it; members are destroyed in reverse order, so
    // `ui` goes first.
    engine::testing::TestApp app;
    engine::testing::UiDriver ui{app};
    engine::services::FakeServices fakes;
    engine::GameObject* panel = nullptr;
};

}  // namespace values_test
