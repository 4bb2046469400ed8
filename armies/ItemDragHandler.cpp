/*
 * Moves a dragged card view with the pointer and, when the drag ends, works out the outcome from
 * the parent the view has by then. OnBeginDrag records where the view started and stops it
 * blocking raycasts, OnDrag projects the pointer onto the plane of a rectangle, and OnEndDrag
 * restores the blocking and chooses between slot, drop-off zone and return. A drop handler must
 * therefore have re-parented the view before OnEndDrag runs. The DragSupport functions keep no
 * state of their own; the caller passes in the plane to follow.
 */
#include "armies/ItemDragHandler.h"

#include <cmath>
#include <vector>

#include "armies/DropAndSwithHandler.h"
#include "armies/DropOffHandler.h"
#include "cards/CardFull_UI.h"
#include "cards/CardIconUI.h"
#include "engine/log/Log.h"
#include "engine/media/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "widgets/RewardIconUI.h"
#include "widgets/SlotContainer.h"

namespace Kestrune {

namespace DragSupport {

void LiftOutOfLayout(engine::Transform* parent) {
    if (!parent) return;
    // The neighbours keep their places while one of them is away.
    if (auto* grid = parent->gameObject()->GetComponentInParent<engine::GridLayoutGroup>(); grid && grid->enabled())
        grid->SetEnabled(false);
    parent->SetAsLastSibling();
}

// Intersects the pointer's ray with the plane through the rectangle's position. With the plane at
// z 10, the camera at z 0 and a ray straight along z, facing is 1 and distance is 10. On false,
// out is not written, so the result must be checked first.
bool ProjectOnPlane(const engine::RectTransform& plane, engine::Vector2 screen, const engine::Camera* camera,
                    engine::Vector3& out) {
    const engine::Vector3 origin = plane.position();
    if (!camera) {
        out = {screen.x, screen.y, origin.z};
        return true;
    }
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    const engine::Vector3 normal = plane.forward();
    const float facing = engine::Vector3::Dot(ray.direction, normal);
    // A ray almost parallel to the plane has no usable crossing, and dividing by a facing near
    // zero would throw the view far away.
    if (std::fabs(facing) < 1e-6f) return false;
    const float distance = engine::Vector3::Dot(origin - ray.origin, normal) / facing;
    // A negative distance puts the crossing behind the ray's start.
    if (distance < 0) return false;
    out = ray.GetPoint(distance);
    return true;
}

void SetBlocksRaycasts(engine::GameObject* go, bool blocks) {
    if (auto* group = go->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = blocks;
}

void FollowPointer(engine::Transform* moved, engine::Ref<engine::RectTransform>& plane, engine::PointerEventData& data) {
    // The plane changes only while the pointer is over an object with a RectTransform; over a gap
    // the last one stays in use and the view keeps moving.
    if (auto* over = data.pointerEnter.Get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(over->transform())) plane = rect;
    auto* onPlane = plane.Get();
    if (!onPlane) return;
    engine::Vector3 point;
    if (!ProjectOnPlane(*onPlane, data.position, data.pressEventCamera().Get(), point)) return;
    moved->SetPosition(point);
    moved->SetRotation(onPlane->rotation());
}

}  // namespace DragSupport

void ItemDragHandler::OnBeginDrag(engine::PointerEventData& data) {
    engine::Transform* parent = transform()->parent();
    DragSupport::LiftOutOfLayout(parent);
    itemDraging = gameObject();
    startPosition = transform()->position();
    startParent = parent;
    DragSupport::SetBlocksRaycasts(gameObject(), false);
    m_DraggingPlane = dynamic_cast<engine::RectTransform*>(transform());
}

void ItemDragHandler::OnDrag(engine::PointerEventData& data) { SetDraggedPosition(data); }

void ItemDragHandler::SetDraggedPosition(engine::PointerEventData& data) {
    DragSupport::FollowPointer(transform(), m_DraggingPlane, data);
}

void ItemDragHandler::OnEndDrag(engine::PointerEventData& data) {
    DragSupport::SetBlocksRaycasts(gameObject(), true);
    engine::Transform* parent = transform()->parent();
    engine::GameObject* holder = parent ? parent->gameObject() : nullptr;
    if (holder && holder->GetComponent<DropAndSwithHandler>()) {
        transform()->localPosition = engine::Vector3::zero();
        engine::Transform* from = startParent.Get();
        if (holder->GetComponent<DropAndSwithHandler>()->item()) {
            // The former occupant takes the dragged view's old place.
            std::vector<engine::Transform*> children;
            // Copied first, because SetParent below takes children out of the list this loop
            // reads.
            for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i));
            for (auto* child : children) {
                if (child == transform()) continue;
                engine::GameObject* go = child->gameObject();
                if (!go->GetComponent<CardIconUI>() && !go->GetComponent<CardFull_UI>()) continue;
                if (!from) continue;
                child->SetParent(from, false);
                child->localPosition = engine::Vector3::zero();
            }
        }
        auto* fromSlot = from ? from->gameObject()->GetComponent<GUI::SlotContainer>() : nullptr;
        auto* toSlot = holder->GetComponent<GUI::SlotContainer>();
        // A parent without a SlotContainer counts as position 0, so a card dragged from a list
        // into slot 3 reports (0, 3).
        const int fromPosition = fromSlot ? fromSlot->position : 0;
        const int toPosition = toSlot ? toSlot->position : 0;
        if (auto* icon = GetComponent<CardIconUI>()) icon->CardChangePosition.Invoke(fromPosition, toPosition);
        if (auto* full = GetComponent<CardFull_UI>()) full->CardChangePosition.Invoke(fromPosition, toPosition);
        if (fromSlot)
            if (auto* reward = GetComponent<RewardIconUI>()) reward->CardChangePosition.Invoke(fromPosition, toPosition);
    } else if (holder && holder->GetComponent<DropOffHandler>()) {
        if (auto* icon = GetComponent<CardIconUI>()) icon->DropedBack.Invoke();
        if (auto* reward = GetComponent<RewardIconUI>()) reward->DropedBack.Invoke();
        if (auto* full = GetComponent<CardFull_UI>()) full->DropedBack.Invoke();
        engine::Log::Write("DropBAck INVOKED!!!");
    } else {
        transform()->SetPosition(startPosition);
    }
    // Cleared after the events, so their listeners can still read which object was dragged.
    itemDraging = nullptr;
}

}  // namespace Kestrune
