#pragma once
// A named picture. The client has no renderer: a sprite is identified by its name and the path it
// was loaded from, and carries its size so that layouts can use it.
#include <memory>
#include <string>

#include "engine/object/Math.h"

namespace engine {

struct Sprite {
    std::string name;
    std::string path;   // built-in resource path or "bundle:<bundle>/<asset>"
    Vector2 size{100, 100};
};
using SpritePtr = std::shared_ptr<const Sprite>;

// Raw text or bytes stored under a path.
struct TextAsset {
    std::string name;
    std::string path;
    std::string text;   // also the bytes, for binary assets
};
using TextAssetPtr = std::shared_ptr<const TextAsset>;

}  // namespace engine
