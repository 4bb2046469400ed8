#pragma once
// The army editor popup ("PopupEditArmy"): one of the player's armies in the army editor, with a
// button that closes it (raising onClosePopup). Main loop only.
#include <memory>

#include "armies/EditArmy.h"
#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "model/armies/Army.h"

class PopupEditArmy : public Popup {
public:
    engine::Ref<Orvenna_Main::Scripts::GUI::EditArmy> editArmy;
    engine::Ref<engine::Button> CloseButton;

    void PopulateWithInfo(std::shared_ptr<Kestrune::Army> army);

    static engine::GameObject* Build();
};
