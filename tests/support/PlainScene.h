#pragma once
// The least scene a test needs to open popups on: a scaling canvas, a panel with its canvas group,
// and a plain BaseScene root.
#include "core/controller/BaseScene.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"

namespace engine::testing {

inline void BuildPlainScene(engine::Scene&) {
    engine::GameObject* root = engine::GameObject::CreateUI("SceneCanvas");
    root->AddComponent<engine::CanvasScaler>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    engine::GameObject* panel = engine::GameObject::CreateUI("Panel", root->transform());
    auto* scene = root->AddComponent<BaseScene>();
    scene->canvas = canvas;
    scene->panelCanvasGroup = panel->AddComponent<engine::CanvasGroup>();
}

}  // namespace engine::testing
