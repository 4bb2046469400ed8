#pragma once
// The card views' art requests, one call per art getter of the game controller's art collection.
// Without a game controller (or its collection) each gives an empty result. Main loop only.
#include <string>

#include "core/art/GraphicCollection.h"

namespace Kestrune::CardArt {

ImageArt CardImage(const std::string& graphicPartName, bool withoutParallax);
ImageArt CardImageUI(const std::string& graphicPartName);
CardShirtArt CardShirt(int cardTypeId);
ImageArt IconUI(const std::string& graphicPartName);
ImageArt ComboIcon(const std::string& graphicPartName);
ImageArt FractionIcon(const std::string& fraction);

}  // namespace Kestrune::CardArt
