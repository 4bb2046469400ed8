/*
 * Looks up art by name through the game controller and puts it on images, passing a missing
 * collection or picture back as an empty result.
 */
#include "widgets/WidgetArt.h"

#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "engine/resources/Resources.h"

namespace Kestrune::WidgetArt {

Icon FindIcon(const std::string& graphicPartName) {
    auto* graphics = GameController::Instance().graphics();
    if (!graphics) return {};
    auto art = graphics->GetIconUI(graphicPartName);
    return {std::move(art.picture), std::move(art.material)};
}

bool ShowIcon(engine::Image* image, const std::string& graphicPartName) {
    if (!image) return false;
    Icon icon = FindIcon(graphicPartName);
    if (!icon.picture) return false;
    // Picture and material are replaced together, so an icon without a material also clears the
    // one left by the previous icon.
    image->sprite = std::move(icon.picture);
    image->material = std::move(icon.material);
    return true;
}

void ShowSprite(engine::Image* image, const std::string& path) {
    if (image) image->sprite = engine::Resources::LoadSprite(path);
}

}  // namespace Kestrune::WidgetArt
