#pragma once
// Small pieces for the builders of the core's templates: UI objects placed by their centre in
// the parent (portrait 1440 x 2560 reference units), stretched objects, images and labels.
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestrune::UiBuild {

// The popup templates' palette: the dimmed backdrop, the window and its buttons.
constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kWindow{0.16f, 0.13f, 0.11f, 1};
constexpr engine::Color kButton{0.55f, 0.36f, 0.12f, 1};

// A UI object centred on `position` (from the parent's centre) with `size`; a root when parent is null.
engine::GameObject* Child(engine::GameObject* parent, std::string name, engine::Vector2 position, engine::Vector2 size);
// A UI object filling its parent (a root when parent is null).
engine::GameObject* Stretched(engine::GameObject* parent, std::string name);
engine::Image* AddImage(engine::GameObject* go, engine::Color color, bool raycastTarget = true);
// A label that takes no hits, so clicks reach the control under it.
engine::Text* AddText(engine::GameObject* go, std::string text, float fontSize);

}  // namespace Kestrune::UiBuild
