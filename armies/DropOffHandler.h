#pragma once
// Marks a zone where a dragged card view is given back (the army editor's card list, the stash
// list of mass disenchant): the view becomes its child, and the drag's end raises DropedBack.
#include "engine/object/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace Kestrune {

class DropOffHandler : public engine::Behaviour, public engine::IDropHandler {
public:
    void OnDrop(engine::PointerEventData& data) override;
};

}  // namespace Kestrune
