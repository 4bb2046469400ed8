#pragma once
// Per-child overrides for layout groups. A value below 0 means "not set": the group then uses the
// child's own size (or its nested group's content size).
#include "engine/object/Behaviour.h"

namespace engine {

class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;  // the group leaves this child where it is and skips it
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine
