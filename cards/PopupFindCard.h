#pragma once
// The found-card popup (template "PopupFindCard"): reveals a card the player has just obtained, a
// list card growing from small over Duration seconds, then its salute. Each opener adds its own
// closing (a button on the `button` object, which covers the popup). Main loop only.
#include <memory>

#include "cards/Card3D.h"
#include "core/popups/Popup.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Text.h"
#include "model/cards/CardRuntime.h"

class PopupFindCard : public Popup {
public:
    engine::Ref<engine::GameObject> button;  // openers add a button to it
    std::shared_ptr<Kestrune::CardRuntime> card;  // the card shown, set by the opener
    engine::Ref<Card3D> CardGO;                   // may be absent
    engine::Template revealedCard;                // carries a CardFull_UI
    float Duration = 0.6f;
    engine::Ref<engine::GameObject> Parent;  // where the revealed card goes
    engine::Ref<engine::GameObject> PS_FinalSalute;
    engine::Ref<engine::Text> text;

    void LoadCardInfo(std::shared_ptr<Kestrune::CardRuntime> card);
};

namespace Kestrune {
void RegisterPopupFindCardTemplate();
}  // namespace Kestrune
