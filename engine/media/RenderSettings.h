#pragma once
// Scene-wide look switches. There is no renderer; the values are kept for the game and tests.
// Plain process-wide values: a test that turns one on turns it off again.
namespace engine {

struct RenderSettings {
    static inline bool fog = false;
};

}  // namespace engine
