#pragma once
// Art the shared widgets put on their images, from the art lookup on the game controller.
#include <string>

#include "engine/media/Material.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"

namespace Kestrune::WidgetArt {

struct Icon {
    engine::SpritePtr picture;  // null: the lookup has none
    engine::MaterialPtr material;
};

// The icon of an art name (GraphicCollection::GetIconUI); nothing when the controller has no
// art collection.
Icon FindIcon(const std::string& graphicPartName);

// The icon of an art name (picture and material) onto the image. False, leaving the image as it
// was, when the image is null or the lookup has no picture for the name.
bool ShowIcon(engine::Image* image, const std::string& graphicPartName);

// A built-in sprite onto the image (null when the path has none).
void ShowSprite(engine::Image* image, const std::string& path);

}  // namespace Kestrune::WidgetArt
