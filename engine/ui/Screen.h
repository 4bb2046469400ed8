#pragma once
// The screen the UI is laid out for, in pixels: a setting of the application (1440 x 2560 portrait
// unless changed). Overlay canvases cover it; pointer positions are in its pixels, origin at the
// lower-left corner.
#include "engine/object/Math.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static Vector2 size() { return {float(width()), float(height())}; }
    // Takes effect for canvases at the next canvas update (the next frame, or ForceUpdateCanvases).
    static void SetResolution(int width, int height);
    static float dpi() { return 480; }
};

}  // namespace engine
