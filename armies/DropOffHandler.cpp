/*
 * Moves the card view being dragged under this zone; without one, a drop changes nothing.
 */
#include "armies/DropOffHandler.h"

#include "armies/ItemDragHandler.h"
#include "engine/object/GameObject.h"

namespace Kestrune {

void DropOffHandler::OnDrop(engine::PointerEventData&) {
    if (auto* dragged = ItemDragHandler::itemDraging.Get()) dragged->transform()->SetParent(transform(), true);
}

}  // namespace Kestrune
