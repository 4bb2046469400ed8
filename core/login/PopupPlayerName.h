#pragma once
// The player-name popup ("_Popups/PopupPlayerName"): the name field, an additional message line,
// and OK, sign-up and paid-rename buttons, each inside a holder object. Openers fill it: the free
// or paid rename below, the new player's first name (loading scene) or a new name after a taken
// one (login handler), each with its own OK step. The close button closes it.
#include <string>

#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class PopupPlayerName : public Popup {
public:
    engine::Ref<engine::Text> AdditionalText;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Button> OkButton;
    engine::Ref<engine::Button> paidChangeButton;  // its child label "Price" shows the price
    engine::Ref<engine::InputField> PlayerName;    // the name being typed
    engine::Ref<engine::Button> SignUpButton;
    engine::Ref<engine::Button> FacebookButton;  // no behaviour

    // Free rename: OK's listeners are replaced by the rename step.
    void PopulateChangeName();
    // Rename for premium currency: only the paid button's holder shows, with the configuration's
    // ChangeNamePrice; the button is clickable only while the player holds that much "Premium
    // money"; its listeners are replaced by the rename step.
    void PopulatePaidChangeName();

    // The translated refusal of a short or blank name, in red in AdditionalText.
    void ShowNameRefused();
    void Update() override;  // keeps the paid button's clickability in step with the player's gems

private:
    // Refuses a short name; else sends "/api/ChangePlayerName" with the close button hidden while
    // it is out and, on success, takes the answer's name and closes; a refusal shows the close
    // button again as it was.
    void RenameStep();

    bool paidRename_ = false;
};

namespace Kestrune {
void RegisterPopupPlayerNameTemplate();  // "_Popups/PopupPlayerName"
}  // namespace Kestrune
