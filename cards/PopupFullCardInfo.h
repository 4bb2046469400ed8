#pragma once
// The card info popup (templates "PopUpCardInfo" and "PopupCardInfo", one popup under two names).
// This is its least form: a popup with a close button. The card's detail and its tabs are not
// part of the client yet: PopulateWithCardInfo says in the log which card it would show.
#include <memory>

#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "model/cards/CardRuntime.h"

class PopupFullCardInfo : public Popup {
public:
    engine::Ref<engine::Button> CloseButton;  // closes the popup

    void PopulateWithCardInfo(std::shared_ptr<Kestrune::CardRuntime> card);
};

namespace Kestrune {
void RegisterPopupFullCardInfoTemplates();
}  // namespace Kestrune
