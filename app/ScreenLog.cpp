#include "app/ScreenLog.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "core/popups/Popup.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRuntime.h"
#include "engine/object/Scene.h"
#include "engine/ui/UiQuery.h"

namespace Kestrune::App {
namespace {

std::string ActiveSceneName() {
    auto* s = engine::ObjectRuntime::Current().activeScene();
    return s ? s->name() : "";
}

// "NAME: text | text [button] [button]"
std::string Describe(Popup* popup) {
    engine::GameObject* go = popup->gameObject();
    auto texts = engine::UiQuery::VisibleTexts(go);
    auto buttons = engine::UiQuery::VisibleButtons(go);
    for (const auto& b : buttons)  // a button's label is shown with the button, not twice
        if (auto it = std::find(texts.begin(), texts.end(), b); it != texts.end()) texts.erase(it);
    std::string line = go->name;
    for (size_t i = 0; i < texts.size(); ++i) line += (i == 0 ? ": " : " | ") + texts[i];
    for (const auto& b : buttons) line += " [" + b + "]";
    return line;
}

std::vector<Popup*> OpenPopups() {
    std::vector<Popup*> out;
    for (Popup* p : engine::FindObjectsOfType<Popup>())
        if (!p->IsClosed() && p->isActiveAndEnabled()) out.push_back(p);
    return out;
}

}  // namespace

void ScreenLog::Poll() {
    std::string name = ActiveSceneName();
    if (first_ || name != lastScene_) {
        first_ = false;
        lastScene_ = name;
        if (!name.empty()) out_ << "scene " << name << std::endl;
    }
    std::map<uint64_t, std::string> now;
    for (Popup* p : OpenPopups()) {
        uint64_t key = engine::Ref<Popup>(p).Key();
        now[key] = p->gameObject()->name;
        if (!shown_.count(key)) out_ << "popup " << Describe(p) << std::endl;
    }
    for (const auto& [key, popupName] : shown_)
        if (!now.count(key)) out_ << "close " << popupName << std::endl;
    shown_ = std::move(now);
}

void ScreenLog::PrintScreen() {
    out_ << "scene " << ActiveSceneName() << std::endl;
    for (Popup* p : OpenPopups()) out_ << "popup " << Describe(p) << std::endl;
}

}  // namespace Kestrune::App
