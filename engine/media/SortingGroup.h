#pragma once
// Sorts the renderers below it as one unit (kept for the game and tests; nothing is drawn).
#include <string>

#include "engine/object/Behaviour.h"

namespace engine {

class SortingGroup : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace engine
