#pragma once
// Drags a card view (CardFull_UI, CardIconUI or RewardIconUI) between slots and drop-off zones.
// While dragged, the view lets pointer hits through, so the event system finds the drop target
// beneath it; the target's drop handler re-parents the view before the drag end here decides
// what happened and tells the view through its own events (CardChangePosition for a slot,
// DropedBack for a drop-off zone). Released anywhere else, the view goes back where it was.
// One card drag at a time (the statics). Main loop only.
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Camera;
}

namespace Kestrune {

class ItemDragHandler : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    // The object being dragged (null when none) and its parent when the drag began.
    static inline engine::Ref<engine::GameObject> itemDraging;
    static inline engine::Ref<engine::Transform> startParent;

    engine::Ref<engine::RectTransform> m_DraggingPlane;
    engine::Vector3 startPosition;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    // Follows the pointer on the rectangle under it (or the last one found).
    void SetDraggedPosition(engine::PointerEventData& data);
};

// The shared parts of a card and a squad drag.
namespace DragSupport {
// Disables an enabled grid layout on `parent` or above, and draws `parent` above its siblings.
void LiftOutOfLayout(engine::Transform* parent);
// The pointer's screen point on `plane` seen by `camera` (null: an overlay canvas, screen = world).
bool ProjectOnPlane(const engine::RectTransform& plane, engine::Vector2 screen, const engine::Camera* camera,
                    engine::Vector3& out);
void SetBlocksRaycasts(engine::GameObject* go, bool blocks);
void FollowPointer(engine::Transform* moved, engine::Ref<engine::RectTransform>& plane, engine::PointerEventData& data);
}  // namespace DragSupport

}  // namespace Kestrune
