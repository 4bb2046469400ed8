/*
 * Builds the rating popup with a title and one button, and binds the button's click to the popup
 * while the template is built, so no opener has to do it.
 */
#include "core/PopupRate.h"

#include "core/PopupFrame.h"
#include "core/UiBuild.h"
#include "engine/resources/Resources.h"

namespace Orvenna_Main::Scripts::Popups {

void PopupRate::OnRateClick() { Close(); }

}  // namespace Orvenna_Main::Scripts::Popups

namespace Kestrune {
namespace {

using Orvenna_Main::Scripts::Popups::PopupRate;

engine::GameObject* BuildPopupRate() {
    auto* root = engine::GameObject::CreateUI("PopupRate");
    auto* popup = root->AddComponent<PopupRate>();
    auto* window = PopupFrame::Build(popup, root, {1200, 900});
    UiBuild::AddText(UiBuild::Child(window, "Title", {0, 300}, {1100, 140}), "Do you like the game?", 60);
    // With its height of 160 the button reaches from -380 to -220, inside the window's lower edge
    // at -450.
    popup->rateButton = PopupFrame::AddButton(window, "rateButton", {0, -300}, "Rate");
    // The handler holds a Ref, so a click after the popup is gone does nothing.
    engine::Ref<PopupRate> self(popup);
    popup->rateButton->onClick.AddPersistentListener([self] {
        if (self) self->OnRateClick();
    });
    return root;
}

}  // namespace

void RegisterPopupRateTemplate() { engine::Resources::Register("_Popups/PopupRate", BuildPopupRate); }

}  // namespace Kestrune
