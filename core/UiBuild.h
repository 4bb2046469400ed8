#pragma once
// Small pieces for the builders of the core's templates: UI objects placed by their centre in
// the parent (portrait 1440 x 2560 reference units), stretched objects, images and labels.
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestrune::UiBuild {

// A UI object centred on `position` (from the parent's centre) with `size`; a root when parent is null.
engine::GameObject* Child(engine::GameObject* parent, std::string name, engine::Vector2 position, engine::Vector2 size);
// A UI object filling its parent (a root when parent is null).
engine::GameObject* Stretched(engine::GameObject* parent, std::string name);
engine::Image* AddImage(engine::GameObject* go, engine::Color color, bool raycastTarget = true);
// A label that takes no hits, so clicks reach the control under it.
engine::Text* AddText(engine::GameObject* go, std::string text, float fontSize);

}  // namespace Kestrune::UiBuild
