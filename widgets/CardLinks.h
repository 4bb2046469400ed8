#pragma once
// The card parts of the shared widgets. The card views and the card info popup build on these
// widgets, so the widgets reach them through what is declared here, which the cards fill in when
// they register their templates.
#include <functional>
#include <memory>
#include <string>

#include "core/controller/BaseScene.h"
#include "engine/media/Material.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/resources/Sprite.h"
#include "model/player/ResourceRuntime.h"

namespace Kestrune {

// What a resource icon draws in its card frame for a card resource.
struct CardFrameLook {
    std::string name;               // the card's name in the current language
    engine::SpritePtr fractionIcon;  // "CardComponents/FractionIcons/" + the fraction in lower case
    engine::SpritePtr icon;          // from the art lookup; null: the picture stays as it is
    engine::MaterialPtr iconMaterial;
    engine::Color color;  // the configuration's colour of the card's rarity class
};

// The rarity frame of a resource icon; the cards' frame component derives from it.
class CardFrameView : public engine::Behaviour {
public:
    virtual void ShowCard(const CardFrameLook& look) = 0;
};

struct CardLinks {
    // Adds a card frame under a resource icon's object being built (inactive) and returns it.
    // Unset: resource icon templates have no card frame, and their card resources are shown like
    // any other resource.
    static inline std::function<CardFrameView*(engine::GameObject* icon)> BuildCardFrame;
    // Opens the card info popup on the scene for a card resource. Unset: a click on a card reward
    // writes a log line and opens nothing.
    static inline std::function<void(BaseScene& scene, const std::shared_ptr<ResourceRuntime>& card)> OpenCardInfo;
};

}  // namespace Kestrune
