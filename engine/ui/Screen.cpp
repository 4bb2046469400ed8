/*
 * Keeps the UI resolution as a service of the current application, so each application has its
 * own.
 */
#include "engine/ui/Screen.h"

#include "engine/loop/Application.h"

namespace engine {

namespace {
struct ScreenSettings {
    int width = 1440;
    int height = 2560;
};
ScreenSettings& Settings() { return Application::Current().Service<ScreenSettings>(); }
}  // namespace

int Screen::width() { return Settings().width; }
int Screen::height() { return Settings().height; }

void Screen::SetResolution(int w, int h) {
    auto& s = Settings();
    // Sizes below 1 become 1, so neither dimension can be zero or negative.
    s.width = w > 0 ? w : 1;
    s.height = h > 0 ? h : 1;
}

}  // namespace engine
