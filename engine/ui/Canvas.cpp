#include "engine/ui/Canvas.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"

namespace engine {

RectTransform* Canvas::rectTransform() const { return gameObject()->rectTransform(); }

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return const_cast<Canvas*>(root);
}

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting) return sortingOrder;
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return c->EffectiveSortingOrder();
    return sortingOrder;
}

void Canvas::OnEnable() {}

}  // namespace engine
