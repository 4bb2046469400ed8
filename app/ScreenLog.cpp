#include "app/ScreenLog.h"

#include <ostream>

#include "engine/object/ObjectRuntime.h"
#include "engine/object/Scene.h"

namespace kestrune::app {

static std::string ActiveSceneName() {
    auto* s = engine::ObjectRuntime::Get().activeScene();
    return s ? s->name() : "";
}

void ScreenLog::Poll() {
    std::string name = ActiveSceneName();
    if (first_ || name != lastScene_) {
        first_ = false;
        lastScene_ = name;
        if (!name.empty()) out_ << "scene " << name << std::endl;
    }
}

void ScreenLog::PrintScreen() { out_ << "scene " << ActiveSceneName() << std::endl; }

}  // namespace kestrune::app
