/*
 * Looks up a graphic's rectangle on its own object and its canvas by walking up the parents,
 * afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }

Canvas* Graphic::canvas() const {
    for (GameObject* g = gameObject(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

}  // namespace engine
