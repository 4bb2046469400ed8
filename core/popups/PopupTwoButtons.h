#pragma once
// The two-button alert: PopupOneButton with a second button and a content container.
#include "core/popups/PopupOneButton.h"
#include "engine/object/RectTransform.h"

class PopupTwoButtons : public PopupOneButton {
public:
    engine::Ref<MenuButton> button2;
    engine::Ref<engine::Text> button2Text;
    engine::Ref<engine::RectTransform> content;
};

namespace Kestrune {
// Registers "_Popups/PopupTwoButtons".
void RegisterPopupTwoButtonsTemplate();
}  // namespace Kestrune
