#pragma once
// A sprite in the scene's 2D/3D space, tinted by `color` (its alpha is what fades change).
#include "engine/media/Renderer.h"
#include "engine/resources/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
};

}  // namespace engine
