/*
 * Answers whether a control may react, combining its own flag with its canvas groups, and passes
 * selection on to the current EventSystem.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(gameObject()); }

RectTransform* Selectable::rectTransform() const { return gameObject()->rectTransform(); }

void Selectable::Select() { EventSystem::Current().SetSelectedGameObject(gameObject()); }

}  // namespace engine
