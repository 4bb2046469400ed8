/*
 * Runs the loading overlay and builds its template. Show and Hide only switch the object on and
 * off; the work hangs on OnEnable and OnDisable, which lock and release the panel of the scene
 * that was current when the overlay appeared. In between, Update copies the load's progress to the
 * slider. The builder puts SceneLoaderUI on the root, so switching that one object covers the
 * whole overlay.
 */
#include "core/controller/SceneLoaderUI.h"

#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/controller/UiFade.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

void SceneLoaderUI::Show() { gameObject()->SetActive(true); }

void SceneLoaderUI::Hide() { gameObject()->SetActive(false); }

void SceneLoaderUI::OnEnable() {
    if (canvasGroup) Kestrune::FadeGroup(canvasGroup.Get(), 0, 0.3f);
    auto* controller = Kestrune::GameController::instance.get();
    BaseScene* scene = controller ? controller->scene() : nullptr;
    // Kept in a field because the controller's current scene may be another one by the time
    // OnDisable runs, and the saved flag belongs to this panel only. Without a controller or scene
    // it is null and nothing is locked.
    oldSceneCanvasGroup = scene ? scene->panelCanvasGroup : nullptr;
    if (auto* panel = oldSceneCanvasGroup.Get()) {
        // The flag must be read before it is cleared; the other way round OnDisable would always
        // restore false.
        uiIsActive = panel->interactable;
        panel->interactable = false;
    }
    // Clears what the previous load left on the slider.
    if (progressSlider) progressSlider->SetValue(0);
}

void SceneLoaderUI::OnDisable() {
    // Takes the cover back towards opaque, so that the next showing has something to fade out
    // from.
    if (canvasGroup) Kestrune::FadeGroup(canvasGroup.Get(), 1, 0.3f);
    if (auto* panel = oldSceneCanvasGroup.Get()) panel->interactable = uiIsActive;
}

void SceneLoaderUI::Update() {
    if (!loading || !progressSlider) return;
    float progress = loading->progress();
    // Progress 0.45 shows as 0.45, while 0.9 and above jump to 1. With no load set, the slider
    // keeps its last value.
    progressSlider->SetValue(progress >= 0.9f ? 1.0f : progress);
}

namespace Kestrune {
namespace {

// The bar is 60 high around y -420, so it spans -450 to -390 and leaves a gap of 80 to the loading
// text, which spans -310 to -190.
engine::Slider* BuildSlider(engine::GameObject* parent) {
    auto* go = UiBuild::Child(parent, "ProgressSlider", {0, -420}, {1000, 60});
    UiBuild::AddImage(go, {0.2f, 0.2f, 0.2f, 1}, false);
    auto* fill = UiBuild::Stretched(go, "Fill");
    UiBuild::AddImage(fill, {0.95f, 0.75f, 0.3f, 1}, false);
    auto* slider = go->AddComponent<engine::Slider>();
    slider->interactable = false;  // shows progress only
    slider->fillRect = fill->rectTransform();
    return slider;
}

engine::GameObject* BuildSceneLoader() {
    auto* root = UiBuild::Stretched(nullptr, "Sceneloader");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = 1000;  // above every scene
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1440, 2560};
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    auto* ui = root->AddComponent<SceneLoaderUI>();

    // The background takes every click while a scene loads.
    UiBuild::AddImage(UiBuild::Stretched(root, "Background"), {0.05f, 0.05f, 0.08f, 1});
    ui->loadingText = UiBuild::AddText(UiBuild::Child(root, "LoadingText", {0, -250}, {1200, 120}), "Loading...", 72);
    ui->progressSlider = BuildSlider(root);
    // Made after the background, text and slider so that it lies over them as it fades.
    auto* cover = UiBuild::Stretched(root, "Cover");
    UiBuild::AddImage(cover, engine::Color::black(), false);
    ui->canvasGroup = cover->AddComponent<engine::CanvasGroup>();
    // The cover stays out of hit testing; the background is what catches the clicks.
    ui->canvasGroup->blocksRaycasts = false;
    return root;
}

}  // namespace

// Registers the builder function, not a finished object.
void RegisterSceneLoaderTemplate() { engine::Resources::Register("Sceneloader", BuildSceneLoader); }

}  // namespace Kestrune
