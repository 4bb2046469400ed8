#include "cards/CardsSubsystem.h"

#include <memory>

#include "cards/CardViewTemplates.h"
#include "cards/PopupFindCard.h"
#include "cards/PopupFullCardInfo.h"
#include "core/controller/BaseScene.h"
#include "core/hooks/AnswerHooks.h"
#include "engine/ui/Button.h"
#include "model/cards/CardRuntime.h"

namespace Kestrune {
namespace {

// Queued: found cards show one at a time; a tap anywhere on the popup closes it.
void ShowFoundCard(BaseScene& scene, std::shared_ptr<CardType> cardType) {
    scene.OpenPopupUsingQue<PopupFindCard>("PopupFindCard", [cardType](PopupFindCard* p) {
        if (!p) return;
        p->card = std::make_shared<CardRuntime>(cardType, 1);
        p->LoadCardInfo(p->card);
        if (!p->button) return;
        engine::Ref<PopupFindCard> self(p);
        p->button->AddComponent<engine::Button>()->onClick.AddListener([self] {
            if (self) self->Close();
        });
    });
}

}  // namespace

void RegisterCards() {
    RegisterCardViewTemplates();
    RegisterPopupFindCardTemplate();
    RegisterPopupFullCardInfoTemplates();
    AnswerHooks::ShowFoundCard.Install(&ShowFoundCard);
}

}  // namespace Kestrune
