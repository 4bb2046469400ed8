/*
 * Moves a squad panel with the pointer and settles it when the drag ends. The start records the
 * panel's position and parent and stops it blocking raycasts, so the pointer can reach the place
 * beneath it. The end goes by the parent the panel has at that moment: a squad place means
 * settling or swapping, a drop-off area is left alone, and elsewhere the panel returns to its
 * recorded position. The dragged object and first parent are static, so they describe one drag at
 * a time.
 */
#include "armies/SquadDragHandler.h"

#include "armies/ArmySquadUI.h"
#include "armies/DropAndSwithHandler.h"
#include "armies/DropOffHandler.h"
#include "armies/ItemDragHandler.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "model/armies/SquadRuntime.h"

namespace Kestrune {

void SquadDragHandler::OnBeginDrag(engine::PointerEventData&) {
    engine::Transform* parent = transform()->parent();
    DragSupport::LiftOutOfLayout(parent);
    itemDraging = gameObject();
    startPosition = transform()->position();
    startParent = parent;
    DragSupport::SetBlocksRaycasts(gameObject(), false);
    m_DraggingPlane = dynamic_cast<engine::RectTransform*>(transform());
}

void SquadDragHandler::OnDrag(engine::PointerEventData& data) { SetDraggedPosition(data); }

void SquadDragHandler::SetDraggedPosition(engine::PointerEventData& data) {
    DragSupport::FollowPointer(transform(), m_DraggingPlane, data);
}

void SquadDragHandler::OnEndDrag(engine::PointerEventData&) {
    DragSupport::SetBlocksRaycasts(gameObject(), true);
    engine::Transform* parent = transform()->parent();
    engine::GameObject* holder = parent ? parent->gameObject() : nullptr;
    if (auto* place = holder ? holder->GetComponent<DropAndSwithHandler>() : nullptr) {
        transform()->localPosition = {1, 20, 0};
        if (ArmySquadUI* other = place->squad()) {
            engine::Log::Write("NORMPArent");
            const int otherNumber = other->squad ? other->squad->squadNumber : 0;
            if (auto* from = startParent.Get()) {
                // The swap: the panel already in this place moves to where the dragged one came
                // from.
                other->transform()->SetParent(from, false);
                other->transform()->localPosition = engine::Vector3::zero();
            }
            if (auto* own = GetComponent<ArmySquadUI>())
                own->SquadChangePosition.Invoke(own->squad ? own->squad->squadNumber : 0, otherNumber);
        }
    } else if (!holder || !holder->GetComponent<DropOffHandler>()) {
        transform()->SetPosition(startPosition);
    }
    itemDraging = nullptr;
}

}  // namespace Kestrune
