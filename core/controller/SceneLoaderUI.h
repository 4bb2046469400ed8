#pragma once
// The scene-loader overlay, made once by the game controller from the template "Sceneloader" and
// kept across scenes. Shown (its object active), it fades its cover out, takes input from the
// current scene's panel and follows the load's progress on its slider; hidden, it fades the cover
// back in and gives the panel back the interactable flag it had. Main loop only.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class SceneLoaderUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::Slider> progressSlider;  // 0 to 1
    engine::Ref<engine::CanvasGroup> canvasGroup;  // the cover that fades
    engine::Ref<engine::CanvasGroup> oldSceneCanvasGroup;  // the panel of the scene current when shown
    engine::AsyncOperationPtr loading;  // the scene load in progress, set by the controller
    bool uiIsActive = false;  // that panel's interactable flag before the overlay

    void Show();
    void Hide();

    void OnEnable() override;
    void OnDisable() override;
    // A held load stops at 0.9, which reads as full.
    void Update() override;
};

namespace Kestrune {
// Registers "Sceneloader": a screen-overlay canvas scaled for 1440 x 2560 (expand) with the
// loading text, the progress slider and the fading cover.
void RegisterSceneLoaderTemplate();
}  // namespace Kestrune
