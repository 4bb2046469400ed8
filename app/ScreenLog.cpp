#include "app/ScreenLog.h"
#include "app/Tappables.h"

#include <ostream>
#include <unordered_map>
#include <vector>

#include "battle/playback/TurnWindow.h"
#include "core/popups/Popup.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRuntime.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

namespace Kestrune::App {
namespace {

// The scene a player sees: one loaded over the active scene (a fight over the scene it began on),
// else the active one.
std::string ShownSceneName() {
    auto& runtime = engine::ObjectRuntime::Current();
    engine::Scene* active = runtime.activeScene();
    const auto& scenes = runtime.LoadedScenes();
    for (auto it = scenes.rbegin(); it != scenes.rend() && it->get() != active; ++it) {
        if ((*it)->name().empty()) continue;
        for (engine::GameObject* root : (*it)->GetRootGameObjects())
            if (root->activeSelf()) return (*it)->name();
    }
    return active ? active->name() : "";
}

std::string Off(const engine::UiQuery::Control& c) { return c.pressable ? "" : " (off)"; }

bool HoldsTutorArrow(const engine::GameObject* go) {
    for (size_t i = 0; go && i < go->childCount(); ++i)
        if (const engine::GameObject* c = go->child(i); c->name == "TutorArrow" && c->activeSelf()) return true;
    return false;
}

// The tutorial arrow sits on the button it points at, or beside it under the same parent; a
// parent's children are looked through once however many buttons it holds.
class Arrows {
public:
    std::string Pointed(const engine::UiQuery::Control& c) {
        if (HoldsTutorArrow(c.object)) return "<-";
        engine::Transform* parent = c.object->transform()->parent();
        if (!parent) return "";
        auto [it, fresh] = parents_.try_emplace(parent->gameObject(), false);
        if (fresh) it->second = HoldsTutorArrow(parent->gameObject());
        return it->second ? "<-" : "";
    }

private:
    std::unordered_map<const engine::GameObject*, bool> parents_;
};

// "NAME: text | text [button] [toggle: on] [button (off)] <field: typed>", or "NAME" when nothing
// is shown; "[button]<-" is the one the tutorial arrow points at. Always one line.
std::string Describe(const std::string& name, const engine::UiQuery::Shown& shown) {
    std::string line = name;
    if (!shown.texts.empty() || !shown.buttons.empty() || !shown.fields.empty()) line += ":";
    for (size_t i = 0; i < shown.texts.size(); ++i) line += (i == 0 ? " " : " | ") + shown.texts[i];
    Arrows arrows;
    for (const auto& b : shown.buttons)
        line += " [" + b.label + (b.state.empty() ? "" : ": " + b.state) + Off(b) + "]" + arrows.Pointed(b);
    for (const auto& f : shown.fields) {
        auto* input = f.object->GetComponent<engine::InputField>();
        std::string typed = input ? input->text() : "";
        line += " <" + f.label + Off(f) + (typed.empty() ? "" : ": " + typed) + ">";
    }
    return engine::Text::OneLine(line);
}

std::string Describe(Popup* popup) {
    return Describe(popup->gameObject()->name, engine::UiQuery::Visible(popup->gameObject()));
}

// Every popup object, closing ones too (they are in no listing), and the open ones top-most first.
struct Popups {
    std::vector<const engine::GameObject*> all;
    std::vector<Popup*> open;
};

Popups FindPopups() {
    Popups out;
    std::vector<engine::GameObject*> open;
    for (Popup* p : engine::FindObjectsOfType<Popup>()) {
        out.all.push_back(p->gameObject());
        if (!p->IsClosed() && p->isActiveAndEnabled()) open.push_back(p->gameObject());
    }
    engine::UiQuery::SortTopFirst(open);
    for (engine::GameObject* go : open) out.open.push_back(go->GetComponent<Popup>());
    return out;
}

}  // namespace

void ScreenLog::Poll() {
    std::string name = ShownSceneName();
    if (first_ || name != lastScene_) {
        first_ = false;
        lastScene_ = name;
        if (!name.empty()) out_ << "scene " << engine::Text::OneLine(name) << std::endl;
    }
    std::map<uint64_t, std::string> now;
    for (Popup* p : FindPopups().open) {
        uint64_t key = engine::Ref<Popup>(p).Key();
        now[key] = p->gameObject()->name;
        if (!shown_.count(key)) out_ << "popup " << Describe(p) << std::endl;  // once, as it comes up
    }
    for (const auto& [key, popupName] : shown_)
        if (!now.count(key)) out_ << "close " << engine::Text::OneLine(popupName) << std::endl;
    shown_ = std::move(now);
    // A fight shows one banner per turn: the playback in the log.
    std::map<uint64_t, bool> banners;
    for (auto* banner : engine::FindObjectsOfType<Battles::TurnWindow>()) {
        uint64_t key = engine::Ref<Battles::TurnWindow>(banner).Key();
        banners[key] = true;
        if (!banners_.count(key) && banner->text) out_ << "banner " << banner->text->LineText() << std::endl;
    }
    banners_ = std::move(banners);
}

void ScreenLog::PrintScreen() {
    Popups popups = FindPopups();
    std::string scene = Describe(ShownSceneName(), engine::UiQuery::Visible(nullptr, popups.all));
    // Pressable 3D objects, as "{name}".
    for (const Tappable& t : VisibleTappables()) scene += " {" + engine::Text::OneLine(t.object->name) + "}";
    out_ << "scene " << scene << std::endl;
    for (Popup* p : popups.open) out_ << "popup " << Describe(p) << std::endl;
}

}  // namespace Kestrune::App
