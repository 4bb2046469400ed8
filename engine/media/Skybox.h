#pragma once
// A sky material carried by a camera or a piece of scenery; whoever places the scenery decides
// whether it becomes RenderSettings::skybox. Kept for the game and tests, nothing is drawn.
#include "engine/media/Material.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Skybox : public Behaviour {
public:
    MaterialPtr material;  // may be null
};

}  // namespace engine
