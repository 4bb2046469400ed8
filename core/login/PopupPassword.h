#pragma once
// A password entry popup ("_Popups/PopupPassword"): a field and a button, with no behaviour of
// its own; nothing opens it yet.
#include "core/popups/MenuButton.h"
#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/ui/InputField.h"

class PopupPassword : public Popup {
public:
    engine::Ref<MenuButton> button;
    engine::Ref<engine::InputField> inputField;
};

namespace Kestrune {
void RegisterPopupPasswordTemplate();  // "_Popups/PopupPassword"
}  // namespace Kestrune
