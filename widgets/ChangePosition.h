#pragma once
// The event of a drag that moves a card or a squad: (from position, to position). Card views and
// squad panels own one and the drag handlers raise it; listeners come and go like any event.
#include "engine/event/Event.h"

namespace Kestrune {

class ChangePosition : public engine::Event<int, int> {};

}  // namespace Kestrune
