/*
 * Carries a popup from invisible creation to its close: Awake finds or adds the canvas group and
 * settles the scene, and Close notifies the listeners before the scene.
 */
#include "core/popups/Popup.h"

#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "engine/object/GameObject.h"

void Popup::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    canvasGroup->alpha = 0;
    if (!parentScene) parentScene = Kestrune::GameController::Instance().scene();
}

void Popup::Start() {
    if (auto* canvas = TemporarilyDisabledCanvas()) canvas->SetEnabled(false);
}

void Popup::Close() {
    // Set before the event is raised, so close listeners already see IsClosed as true.
    closed_ = true;
    onClosePopup.Invoke();
    if (auto* scene = parentScene.Get()) scene->OnPopupClosed(this);
    onClosePopup.RemoveAllListeners();
    if (auto* canvas = TemporarilyDisabledCanvas()) canvas->SetEnabled(true);
}
