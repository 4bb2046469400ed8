/*
 * Builds the waiting popup as a dimmed full-screen root with a window and one text, and registers
 * that builder under the popup's template path.
 */
#include "core/popups/PopupLoading.h"

#include "core/controller/UiBuild.h"
#include "engine/resources/Resources.h"

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupLoading() {
    auto* root = UiBuild::Stretched(nullptr, "PopupLoading");
    UiBuild::AddImage(root, {0, 0, 0, 0.6f});
    auto* popup = root->AddComponent<PopupLoading>();
    popup->canvasGroup = root->AddComponent<engine::CanvasGroup>();
    auto* window = UiBuild::Child(root, "Window", {0, 0}, {1000, 420});
    UiBuild::AddImage(window, {0.16f, 0.13f, 0.11f, 1});
    // The label starts empty; popup->text is the handle through which a message can be set later.
    popup->text = UiBuild::AddText(UiBuild::Child(window, "Text", {0, 0}, {900, 300}), "", 52);
    return root;
}

}  // namespace

void RegisterPopupLoadingTemplate() { engine::Resources::Register("_Popups/PopupLoading", BuildPopupLoading); }

}  // namespace Kestrune
