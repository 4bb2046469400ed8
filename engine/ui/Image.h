#pragma once
// A picture on the UI: a sprite tinted by `color`, drawn whole (simple) or partly (filled, by
// fillAmount in 0..1).
#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    // The sprite's own size, for layouts (100 x 100 without a sprite).
    Vector2 NativeSize() const { return sprite ? sprite->size : Vector2{100, 100}; }
    void SetNativeSize();

private:
    float fillAmount_ = 1;
};

}  // namespace engine
