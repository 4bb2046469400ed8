#pragma once
// The one-button alert: a title, a message and a button whose onClickEvent carries the opener's
// action. Opened under the template names "PopupOneButton", "PopUpOneButton" and
// "PopupWithMascote"; the template's ExitButton closes it.
#include "core/popups/MenuButton.h"
#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class PopupOneButton : public Popup {
public:
    engine::Ref<MenuButton> button;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Button> ExitButton;
    engine::Ref<engine::Text> Message;
    engine::Ref<engine::Text> Title;
};

namespace Kestrune {
// Registers "_Popups/PopupOneButton", "_Popups/PopUpOneButton" and "_Popups/PopupWithMascote".
void RegisterPopupOneButtonTemplates();
}  // namespace Kestrune
