#pragma once
// Card views laid out at fixed places with fixed pictures, one per place, made when the component
// starts. Main loop only.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"

class CardSummon : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> SpawnPlaces;
    std::vector<engine::SpritePtr> SpawnedCards;  // the picture of each place, by index
    engine::Template cardTemplate;                // a Card3D

    void Start() override;
};
