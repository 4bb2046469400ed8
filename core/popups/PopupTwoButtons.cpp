/*
 * Builds the two-button alert on the shared alert base, a content area and two menu buttons side
 * by side, and registers that builder under its resource path.
 */
#include "core/popups/PopupTwoButtons.h"

#include "core/controller/UiBuild.h"
#include "core/popups/AlertParts.h"
#include "engine/resources/Resources.h"

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupTwoButtons() {
    auto* root = engine::GameObject::CreateUI("PopupTwoButtons");
    auto* popup = root->AddComponent<PopupTwoButtons>();
    auto* window = AlertParts::BuildAlertBase(popup, root, {1200, 1100});
    popup->content = UiBuild::Child(window, "Content", {0, -80}, {1100, 300})->rectTransform();
    // Both MakeMenuButton calls write their label to this one pointer, so buttonText must be taken
    // before the second call overwrites it.
    engine::Text* label = nullptr;
    popup->button = AlertParts::MakeMenuButton(window, "Button", {-280, -430}, &label);
    popup->buttonText = label;
    popup->button2 = AlertParts::MakeMenuButton(window, "Button2", {280, -430}, &label);
    popup->button2Text = label;
    return root;
}

}  // namespace

void RegisterPopupTwoButtonsTemplate() { engine::Resources::Register("_Popups/PopupTwoButtons", BuildPopupTwoButtons); }

}  // namespace Kestrune
