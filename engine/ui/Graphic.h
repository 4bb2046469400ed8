#pragma once
// Base of drawable UI elements (Image, Text): a tint colour, an optional material and whether the
// element takes part in hit testing. There is no renderer; the state is kept for the game and tests.
#include "engine/media/Material.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"

namespace engine {

class RectTransform;
class Canvas;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    MaterialPtr material;      // null: the default UI material
    bool raycastTarget = true; // false: hits pass through this element

    RectTransform* rectTransform() const;
    // The nearest enabled Canvas above (or on) this object; null when there is none.
    Canvas* canvas() const;
    // Alpha of the colour, for fades.
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    void CrossFadeAlpha(float a) { color.a = a; }  // no renderer: applied at once
};

}  // namespace engine
