#pragma once
// Scene-wide look switches. There is no renderer; the values are kept for the game and tests.
// Plain process-wide values: a test that turns one on turns it off again.
#include "engine/media/Material.h"

namespace engine {

struct RenderSettings {
    static inline bool fog = false;
    static inline MaterialPtr skybox;  // the sky drawn behind everything; null: none
};

}  // namespace engine
