/*
 * Makes a view from one template at each place that is set and gives it the picture of the same
 * index.
 */
#include "cards/CardSummon.h"

#include "cards/Card3D.h"
#include "engine/resources/Instantiate.h"

void CardSummon::Start() {
    for (size_t i = 0; i < SpawnPlaces.size(); ++i) {
        if (!SpawnPlaces[i]) continue;
        auto* view = engine::Instantiate<Card3D>(cardTemplate, SpawnPlaces[i].Get());
        if (view && view->cardSprite && i < SpawnedCards.size()) view->cardSprite->sprite = SpawnedCards[i];
    }
}
