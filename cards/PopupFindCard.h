#pragma once
// The found-card popup (template "PopupFindCard"): reveals a card the player has just obtained.
// This is its least form: the parts its openers write. Each opener adds its own closing (a button
// on the `button` object, which covers the popup). The reveal of the card is not part of the
// client yet: LoadCardInfo says in the log which card it would reveal.
#include <memory>

#include "core/popups/Popup.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "model/cards/CardRuntime.h"

class PopupFindCard : public Popup {
public:
    engine::Ref<engine::GameObject> button;  // openers add a button to it
    std::shared_ptr<Kestrune::CardRuntime> card;  // the card shown, set by the opener
    engine::Ref<engine::Text> text;

    void LoadCardInfo(std::shared_ptr<Kestrune::CardRuntime> card);
};

namespace Kestrune {
void RegisterPopupFindCardTemplate();
}  // namespace Kestrune
