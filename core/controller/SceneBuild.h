#pragma once
// The frame every scene template shares: a root carrying the scene class, the main camera, and a
// screen canvas (1440 x 2560, "expand") with the scene's main panel and its canvas group.
#include <string>

#include "core/controller/BaseScene.h"
#include "core/controller/UiBuild.h"
#include "engine/media/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"

namespace Kestrune::SceneBuild {

struct Frame {
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;  // lay the scene's widgets out here
};

// Builds the frame and adds the scene class S to the root, with its canvas and panel wired.
template <class S>
S* BuildScene(const std::string& name, Frame* frame = nullptr) {
    auto* root = engine::GameObject::Create(name);
    auto* camera = engine::GameObject::Create("Main Camera", root->transform());
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    auto* canvasObject = engine::GameObject::CreateUI("Canvas", root->transform());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>();
    auto* panel = UiBuild::Stretched(canvasObject, "Panel");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    auto* scene = root->AddComponent<S>();
    scene->canvas = canvas;
    scene->panelCanvasGroup = group;
    if (frame) *frame = {root, panel};
    return scene;
}

}  // namespace Kestrune::SceneBuild
