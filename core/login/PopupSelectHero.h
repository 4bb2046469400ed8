#pragma once
// The starter-hero choice of a new player (template "PopupSelectHero"). Each hero button of the
// template is bound to ConfirmButtonPressed with its hero's card type id.
#include "core/popups/Popup.h"

class PopupSelectHero : public Popup {
public:
    // Logs the id, stores it as the preference "PlayerWay" (saved), sets Player.playerWay, closes.
    void ConfirmButtonPressed(int choosedCard);
};

namespace Kestrune {
// Registers "_Popups/PopupSelectHero".
void RegisterPopupSelectHeroTemplate();
}  // namespace Kestrune
