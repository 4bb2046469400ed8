#pragma once
// A popup that says the client is waiting for something; screens open it as "PopupLoading" and
// the error handling closes every open one.
#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class PopupLoading : public Popup {
public:
    engine::Ref<engine::Text> text;
};

namespace Kestrune {
// Registers "_Popups/PopupLoading".
void RegisterPopupLoadingTemplate();
}  // namespace Kestrune
