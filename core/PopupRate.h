#pragma once
// The rate-the-game popup (template "PopupRate"). This is its least form: the stars, the stored
// rating and the store page are not part of the client yet, so its rate button only closes it.
#include "core/Popup.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace Orvenna_Main::Scripts::Popups {

class PopupRate : public ::Popup {
public:
    engine::Ref<engine::Button> rateButton;  // bound to OnRateClick by the template

    void OnRateClick();
};

}  // namespace Orvenna_Main::Scripts::Popups

namespace Kestrune {
void RegisterPopupRateTemplate();
}  // namespace Kestrune
