#pragma once
// Marks a slot or squad place that takes a dropped card view or squad panel: the dragged object
// becomes its child (world position kept) before the drag's end decides what the drop meant.
#include "engine/object/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace Kestrune {

class CardIconUI;
class ArmySquadUI;

class DropAndSwithHandler : public engine::Behaviour, public engine::IDropHandler {
public:
    // The first child that carries a CardIconUI / an ArmySquadUI; null when there is none.
    CardIconUI* item() const;
    ArmySquadUI* squad() const;

    void OnDrop(engine::PointerEventData& data) override;
};

}  // namespace Kestrune
