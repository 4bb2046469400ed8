#pragma once
// A text label placed in the scene's space (not on a canvas), such as the numbers on a card.
#include <string>

#include "engine/media/Renderer.h"

namespace engine {

class TextMesh : public Renderer {
public:
    std::string text;
    Color color = Color::white();
    float fontSize = 36;

    void SetText(std::string value) { text = std::move(value); }
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
};

}  // namespace engine
