#pragma once
// What the four card views share: the rarity class and its frame colour, the built-in sprites of
// fraction and evolution marks and the preview that opens the card info popup (following the
// card's stats is CardStatFollower). Main loop only.
#include <functional>
#include <memory>
#include <string>

#include "engine/object/Math.h"
#include "engine/resources/Sprite.h"
#include "model/cards/CardRuntime.h"
#include "model/player/Stat.h"

namespace Kestrune::CardViewParts {

enum class RarityClass { Common, Rare, Epic };

// The card's stat of that name; null when it has none.
std::shared_ptr<Stat> StatOf(const CardRuntime& card, const std::string& name);
// The base value of the card's "Rarity" (0 without the stat).
int Rarity(const CardRuntime& card);
// 6 and above epic, 5 rare, below common.
RarityClass ClassOf(int rarity);
// The configuration's EpicColor, RareColor or CommonColor.
engine::Color ClassColor(RarityClass rarity);
engine::Color FrameColor(int rarity);  // ClassColor(ClassOf(rarity))

// "CardComponents/FractionIcons/" + the type's fraction in lower case.
std::string FractionIconPath(const CardRuntime& card);
// The flat evolution mark of the large and list cards: "CardComponents/EvolutionIcons/evolution-"
// + the tier, "evolution-1" for a type with a single tier.
std::string EvolutionIconPath(const CardRuntime& card);
// The star line of the 3D card and the icon: "GUI/CardFrameNew/lines-stars/" + the tier, "noevo"
// when the card cannot evolve.
std::string EvolutionStarsPath(const CardRuntime& card);
// A built-in picture; null when nothing is registered at the path.
engine::SpritePtr BuiltInSprite(const std::string& path);

// The preview listener: on the current scene opens "PopUpCardInfo" and, once it is open, fills it
// with the card `cardNow` gives then. Nothing without a current scene.
void OpenCardInfo(const std::function<std::shared_ptr<CardRuntime>()>& cardNow);

}  // namespace Kestrune::CardViewParts
