#pragma once
// A source of hits beyond the UI, such as the physics raycaster of the main camera. Registered
// with the EventSystem (AddRaycaster) by its owner, which removes it before it goes away. Its hits
// rank below every UI hit, so a tap reaches 3D colliders only where no UI element is hit.
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace engine {

class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    // Appends the objects under eventData.position, nearest first (with distance set).
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
};

}  // namespace engine
