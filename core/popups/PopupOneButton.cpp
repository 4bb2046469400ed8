/*
 * Builds the one-button alert and registers it under three template names. BuildAlertBase makes
 * the parts around the button (dimmed root, window, title, message and exit button) and
 * MakeMenuButton adds the button itself, so another alert can reuse both with its own window size.
 * Title, message and label references are stored in the popup, where the opener can set them.
 */
#include "core/popups/PopupOneButton.h"

#include <string>

#include "core/controller/UiBuild.h"
#include "core/popups/AlertParts.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Resources.h"

namespace Kestrune {
namespace {

using UiBuild::AddImage;
using UiBuild::AddText;
using UiBuild::Child;

using UiBuild::kButton;
using UiBuild::kDim;
using UiBuild::kWindow;

}  // namespace

namespace AlertParts {

// Label is written without a test, so the caller must pass the address of a real pointer.
MenuButton* MakeMenuButton(engine::GameObject* parent, std::string name, engine::Vector2 position,
                           engine::Text** label) {
    auto* go = Child(parent, std::move(name), position, {480, 160});
    AddImage(go, kButton);
    auto* button = go->AddComponent<MenuButton>();
    auto* glow = Child(go, "Glow", {0, 0}, {520, 200});
    // The glow starts with alpha 0, so it is invisible at first; at 520 by 200 it reaches 20 units
    // past the button on every side.
    button->onHoverGlow = AddImage(glow, {1, 0.9f, 0.6f, 0}, false);
    *label = AddText(Child(go, "Text", {0, 0}, {440, 140}), "OK", 56);
    return button;
}

engine::GameObject* BuildAlertBase(PopupOneButton* popup, engine::GameObject* root, engine::Vector2 windowSize) {
    root->rectTransform()->Stretch();
    AddImage(root, kDim);  // takes the clicks meant for what lies behind
    popup->canvasGroup = root->AddComponent<engine::CanvasGroup>();
    auto* window = Child(root, "Window", {0, 0}, windowSize);
    AddImage(window, kWindow);
    // Positions count from the window's centre, so half the height is the top edge. For a 1200 by
    // 900 window top is 450: the title sits at y 340, the exit button at (530, 380), and the
    // message is 460 high, from -210 to 250, which leaves it clear of the title above and the
    // button at -330 below.
    float top = windowSize.y / 2;
    popup->Title = AddText(Child(window, "Title", {0, top - 110}, {windowSize.x - 100, 120}), "", 64);
    popup->Message = AddText(Child(window, "Message", {0, 20}, {windowSize.x - 100, windowSize.y - 440}), "", 48);
    auto* exit = Child(window, "ExitButton", {windowSize.x / 2 - 70, top - 70}, {110, 110});
    AddImage(exit, kButton);
    popup->ExitButton = exit->AddComponent<engine::Button>();
    engine::Ref<PopupOneButton> self(popup);
    popup->ExitButton->onClick.AddPersistentListener([self] {
        if (self) self->Close();
    });
    return window;
}

}  // namespace AlertParts

namespace {

engine::GameObject* BuildPopupOneButton(const std::string& name, bool withMascot) {
    auto* root = engine::GameObject::CreateUI(name);
    auto* popup = root->AddComponent<PopupOneButton>();
    auto* window = AlertParts::BuildAlertBase(popup, root, {1200, 900});
    engine::Text* label = nullptr;
    popup->button = AlertParts::MakeMenuButton(window, "Button", {0, -330}, &label);
    popup->buttonText = label;
    // The picture hangs over the window's upper left corner: its left edge is at -730 and its top
    // at 680, while the window ends at -600 and 450.
    if (withMascot) AddImage(Child(window, "Mascote", {-520, 420}, {420, 520}), engine::Color::white(), false);
    return root;
}

}  // namespace

void RegisterPopupOneButtonTemplates() {
    // The first two names differ only in the capital U and are registered as separate templates
    // with the same layout.
    engine::Resources::Register("_Popups/PopupOneButton", [] { return BuildPopupOneButton("PopupOneButton", false); });
    engine::Resources::Register("_Popups/PopUpOneButton", [] { return BuildPopupOneButton("PopUpOneButton", false); });
    engine::Resources::Register("_Popups/PopupWithMascote", [] { return BuildPopupOneButton("PopupWithMascote", true); });
}

}  // namespace Kestrune
