/*
 * Makes the basic UI objects the templates are put together from. Child and Stretched create and
 * place an object, and AddImage and AddText then give it something to draw, returning the new
 * component for further setup.
 */
#include "core/controller/UiBuild.h"

#include "engine/object/RectTransform.h"

namespace Kestrune::UiBuild {

// Position {0, -420} with size {1000, 60} covers x -500 to 500 and y -450 to -390 around the
// parent's centre.
engine::GameObject* Child(engine::GameObject* parent, std::string name, engine::Vector2 position, engine::Vector2 size) {
    auto* go = engine::GameObject::CreateUI(std::move(name), parent ? parent->transform() : nullptr);
    auto* rect = go->rectTransform();
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return go;
}

engine::GameObject* Stretched(engine::GameObject* parent, std::string name) {
    auto* go = engine::GameObject::CreateUI(std::move(name), parent ? parent->transform() : nullptr);
    go->rectTransform()->Stretch();
    return go;
}

engine::Image* AddImage(engine::GameObject* go, engine::Color color, bool raycastTarget) {
    auto* image = go->AddComponent<engine::Image>();
    image->color = color;
    // Pass false for decoration, or the image takes hits meant for controls beneath it.
    image->raycastTarget = raycastTarget;
    return image;
}

engine::Text* AddText(engine::GameObject* go, std::string text, float fontSize) {
    auto* label = go->AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->raycastTarget = false;
    return label;
}

}  // namespace Kestrune::UiBuild
