#pragma once
// The use-or-buy item popup (templates "PopupUseItem", "PopUpUseItem" and "PopupUSeItem", one
// popup under three names). This is its least form: a fill shows the message and the button text
// and makes the exit button close the popup. Using or buying the item is not part of the client
// yet: the fill says so in the log, and the use button does nothing.
#include <memory>
#include <string>

#include "core/popups/Popup.h"
#include "engine/event/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/player/ResourceRuntime.h"

// How the popup acts on its item.
enum class UseItemTypes : int { USE = 0, BUY = 1, BUY_AND_USE = 2 };

class PopupUseItem : public Popup {
public:
    engine::Ref<engine::Text> Message;
    engine::Ref<engine::Text> buttonText;  // the use button's label
    engine::Ref<engine::Button> UseButton;
    engine::Ref<engine::Button> ExitButton;
    std::shared_ptr<Kestrune::ResourceRuntime> Item;  // the item shown
    engine::Event<> afterUseEvent;  // raised once the item was used; every fill clears it

    // An empty buttonText keeps the template's label. Called once, by the opener, once shown.
    void PopulateWithInfo(std::shared_ptr<Kestrune::ResourceRuntime> item, const std::string& message,
                          const std::string& buttonText, UseItemTypes actionType);
};

namespace Kestrune {
void RegisterPopupUseItemTemplates();
}  // namespace Kestrune
