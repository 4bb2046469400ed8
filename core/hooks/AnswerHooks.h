#pragma once
// What the common answer handling and the start path ask of the screens above the core: the
// found-card popup, the item popup that offers a bottle, and the tutorial chains. Each subsystem
// installs its part when it registers; until then a call writes to the debug log that the
// subsystem is not there (the first-start tutorial still goes on to "City", so that a new player
// never stays in the loading scene).
#include <memory>
#include <string>

#include "engine/event/Hook.h"

class BaseScene;

namespace Kestrune {

class ResourceRuntime;
struct CardType;

struct AnswerHooks {
    // Queues "PopupFindCard" on the scene for a found card of that type.
    static engine::Hook<void(BaseScene& scene, std::shared_ptr<CardType> cardType)> ShowFoundCard;
    // Opens "PopUpUseItem" on the scene offering to buy and use the item, with that message and
    // button text.
    static engine::Hook<void(BaseScene& scene, std::shared_ptr<ResourceRuntime> item, const std::string& message,
                             const std::string& buttonText)>
        OfferItem;
    // The tutorial chains: the first start (which ends in "City"), the stash and the disenchant
    // tutorials for a card.
    static engine::Hook<void()> FirstStartTutor;
    static engine::Hook<void(std::shared_ptr<ResourceRuntime> card)> StartTutorStash;
    static engine::Hook<void(std::shared_ptr<ResourceRuntime> card)> StartTutorDisenchant;
};

}  // namespace Kestrune
