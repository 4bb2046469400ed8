#pragma once
// The starter-hero choice of the comics: one card place per offered card type, the cards growing
// in one after another under a typed-out hint. Only one place is selected at a time. Main loop only.
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class Card3D;

namespace Kestrune {

class CardBlock;

class CardSelection : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Event<> CardChoosingClick;  // raised before a place is chosen: every place resets
    engine::Vector3 CardNormalScale{1, 1, 1};
    std::vector<engine::Ref<CardBlock>> CardPlaces;
    engine::Template CardPrefab;  // carries a Card3D
    std::vector<engine::Ref<Card3D>> Cards;
    engine::Vector3 CardStartScale{0.1f, 0.1f, 1};
    engine::Vector3 CardZoomScale{1.3f, 1.3f, 1};
    float EnteringDuration = 0.3f;
    std::vector<int> ShowCardIDs;
    engine::Ref<engine::GameObject> SifBlock;
    engine::Ref<engine::Text> SifText;
    float ZoomDuration = 0.3f;

    // The hint, then one card per offered id (a known card type shows its tier-1 card; an unknown
    // one keeps the template's art), without the preview on tap.
    void Start() override;
};

}  // namespace Kestrune
