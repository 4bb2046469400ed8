#include "cards/CardsSubsystem.h"

#include <memory>

#include "cards/CardLibraryScene.h"
#include "cards/CardViewTemplates.h"
#include "cards/PopupDefender.h"
#include "cards/PopupFindCard.h"
#include "cards/PopupFullCardInfo.h"
#include "cards/PopupSummonReward.h"
#include "cards/SummoneScene.h"
#include "cards/PopupPetInBarracks.h"
#include "core/controller/BaseScene.h"
#include "core/hooks/AnswerHooks.h"
#include "engine/ui/Button.h"
#include "engine/log/Log.h"
#include "model/cards/CardRuntime.h"
#include "widgets/CardLinks.h"

namespace Kestrune {
namespace {

// Queued: found cards show one at a time; a tap anywhere on the popup closes it.
void ShowFoundCard(BaseScene& scene, std::shared_ptr<CardType> cardType) {
    scene.OpenPopupUsingQue<PopupFindCard>("PopupFindCard", [cardType](PopupFindCard* p) {
        if (!p) return;
        p->card = std::make_shared<CardRuntime>(cardType, 1);
        p->LoadCardInfo(p->card);
        engine::Ref<PopupFindCard> self(p);
        if (p->CardGO)
            p->CardGO->_cardViewEvent.AddListener([self](const std::shared_ptr<CardRuntime>&) {
                if (self) self->Close();
            });
        if (!p->button) return;
        p->button->AddComponent<engine::Button>()->onClick.AddListener([self] {
            if (self) self->Close();
        });
    });
}

// A card reward: the card info popup of a card built from the resource; a card of a type the static
// data lacks opens nothing.
void OpenCardInfo(BaseScene& scene, const std::shared_ptr<ResourceRuntime>& resource) {
    if (!resource || !resource->cardType) {
        engine::Log::Write("Cards: the card reward names no card type of the static data; nothing opened");
        return;
    }
    auto card = std::make_shared<CardRuntime>(*resource);
    scene.OpenPopup<PopupFullCardInfo>("PopupCardInfo", [card](PopupFullCardInfo* popup) {
        if (popup) popup->PopulateWithCardInfo(card);
    });
}

}  // namespace

void RegisterCards() {
    RegisterCardViewTemplates();
    RegisterPopupFindCardTemplate();
    RegisterPopupFullCardInfoTemplates();
    RegisterPopupSummonRewardTemplate();
    SummoneScene::RegisterScene();
    CardLibraryScene::RegisterScene();
    RegisterPopupPetInfoTemplate();
    RegisterPopupDefenderTemplate();
    AnswerHooks::ShowFoundCard.Install(&ShowFoundCard);
    CardLinks::OpenCardInfo = &OpenCardInfo;
}

}  // namespace Kestrune
