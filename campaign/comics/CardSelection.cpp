/*
 * Fills the hero choice when its object starts: types the hint, then pairs each offered id with
 * the place of the same index and puts a new card there. The cards wait at the start scale and
 * join one sequence, so each grows only after the one before it.
 */
#include "campaign/comics/CardSelection.h"

#include "campaign/comics/CardBlock.h"
#include "cards/Card3D.h"
#include "core/controller/GameController.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "model/cards/CardRuntime.h"
#include "model/player/Player.h"

namespace Kestrune {

void CardSelection::Start() {
    if (engine::GameObject* hint = SifBlock.Get()) hint->SetActive(true);
    // Typing lasts as long as a full row needs to grow: three ids at 0.3 seconds give 0.9.
    if (engine::Text* text = SifText.Get())
        engine::Tweens::TypeText(text, GameController::Instance().GetTranslate("Choose your hero"),
                                 EnteringDuration * float(ShowCardIDs.size()));
    engine::Sequence entering = engine::Tweens::NewSequence();
    for (size_t i = 0; i < ShowCardIDs.size() && i < CardPlaces.size(); ++i) {
        CardBlock* place = CardPlaces[i].Get();
        if (!place) continue;
        Card3D* card = engine::Instantiate<Card3D>(CardPrefab, place->transform());
        if (!card) continue;
        Cards.push_back(card);
        place->ShowingCard = card;
        if (auto type = Player::_gameConfiguration->FindCardType(ShowCardIDs[i]))
            card->PopulateWithInfo(std::make_shared<CardRuntime>(type, 1));
        card->SetBasePreview(false);
        card->transform()->localScale = CardStartScale;
        entering.Append(engine::Tweens::Scale(card->transform(), CardNormalScale, EnteringDuration));
    }
}

}  // namespace Kestrune
