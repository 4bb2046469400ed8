#pragma once
// Frame timing, written by the Application at the start of each frame. Read anywhere.
#include <cstdint>

namespace engine {

struct Time {
    static inline double time = 0;            // scaled seconds since the application started
    static inline double unscaledTime = 0;
    static inline float deltaTime = 0;        // scaled seconds of this frame
    static inline float unscaledDeltaTime = 0;
    static inline float timeScale = 1;        // 0 pauses scaled time; tasks on WaitSeconds wait too
    static inline int64_t frameCount = 0;     // frames started so far
    static void Reset() {
        time = unscaledTime = 0;
        deltaTime = unscaledDeltaTime = 0;
        timeScale = 1;
        frameCount = 0;
    }
};

}  // namespace engine
