#pragma once
// Clips its children to its own rectangle: hits outside it do not reach anything below the mask.
#include "engine/object/Behaviour.h"

namespace engine {

class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
