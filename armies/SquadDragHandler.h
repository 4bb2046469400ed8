#pragma once
// Drags a squad panel between squad places. Only the panels move: the drop raises the panel's
// SquadChangePosition, which nothing acts on. Its statics are apart from the card drag's.
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace Kestrune {

class SquadDragHandler : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    static inline engine::Ref<engine::GameObject> itemDraging;
    static inline engine::Ref<engine::Transform> startParent;

    engine::Ref<engine::RectTransform> m_DraggingPlane;
    engine::Vector3 startPosition;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void SetDraggedPosition(engine::PointerEventData& data);
};

}  // namespace Kestrune
