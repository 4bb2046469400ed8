/*
 * Forwards each art request to the game controller's collection, looked up anew on every call, so
 * requests made before the controller exists do not spoil later ones.
 */
#include "cards/CardArt.h"

#include "core/controller/GameController.h"

namespace Kestrune::CardArt {
namespace {

// Null when there is no controller, and passed on as is when the controller has no collection;
// callers check one pointer for both cases.
GraphicCollection* Graphics() { return GameController::instance ? GameController::instance->graphics() : nullptr; }

}  // namespace

ImageArt CardImage(const std::string& graphicPartName, bool withoutParallax) {
    auto* graphics = Graphics();
    return graphics ? graphics->GetCardImage(graphicPartName, withoutParallax) : ImageArt{};
}

ImageArt CardImageUI(const std::string& graphicPartName) {
    auto* graphics = Graphics();
    return graphics ? graphics->GetCardImageUI(graphicPartName) : ImageArt{};
}

// Unlike the picture getters this one is keyed by the numeric card type and returns the face and
// frame materials along with the picture.
CardShirtArt CardShirt(int cardTypeId) {
    auto* graphics = Graphics();
    return graphics ? graphics->GetCardShirt(cardTypeId) : CardShirtArt{};
}

ImageArt IconUI(const std::string& graphicPartName) {
    auto* graphics = Graphics();
    return graphics ? graphics->GetIconUI(graphicPartName) : ImageArt{};
}

ImageArt ComboIcon(const std::string& graphicPartName) {
    auto* graphics = Graphics();
    return graphics ? graphics->GetComboIcon(graphicPartName) : ImageArt{};
}

ImageArt FractionIcon(const std::string& fraction) {
    auto* graphics = Graphics();
    return graphics ? graphics->GetFractionIcon(fraction) : ImageArt{};
}

}  // namespace Kestrune::CardArt
