/*
 * Builds a model's object tree from template lines and attaches components through a table of
 * named builders. Register fills the table, and BuildModel calls Add for each component name it
 * reads, so a subsystem must register its builders before a model that names them is built.
 * BuildModel works in two passes: objects and their placement first, components second.
 */
#include "core/bundles/TemplateComponents.h"

#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace Kestrune::TemplateComponents {
namespace {

// Being local to the function, the map is created on first use, so Register also works during
// static initialization. std::less<> lets Add search with a string_view without building a string.
std::map<std::string, Builder, std::less<>>& Builders() {
    static std::map<std::string, Builder, std::less<>> builders;
    return builders;
}

std::string Trim(std::string_view s) {
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string_view::npos ? std::string() : std::string(s.substr(a, b - a + 1));
}

std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = s.find(sep, start);
        // Empty fields are kept, so positions stay meaningful: "| 0 1 0" gives "" and "0 1 0", and
        // BuildModel reads the "" as the root.
        out.push_back(Trim(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

bool ReadVector(const std::string& field, engine::Vector3& v) {
    std::istringstream in(field);
    float x, y, z;
    if (!(in >> x >> y >> z)) return false;
    v = {x, y, z};
    return true;
}

engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
    engine::Transform* at = root->transform();
    for (const std::string& name : Split(path, '/')) {
        if (name.empty()) continue;
        engine::Transform* next = nullptr;
        // The loop does not stop at a match, so among children of the same name the last one is
        // used.
        for (int i = 0; i < at->childCount(); ++i)
            if (at->GetChild(i)->gameObject()->name == name) next = at->GetChild(i);
        if (!next) next = engine::GameObject::Create(name, at)->transform();
        at = next;
    }
    return at->gameObject();
}

}  // namespace

// Registering a name again replaces its earlier builder.
void Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool Add(std::string_view name, engine::GameObject* target) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        engine::Log::Write("Bundle template: unknown component " + std::string(name) + " on " + target->name +
                           " skipped");
        return false;
    }
    it->second(target);
    return true;
}

engine::GameObject* BuildModel(const std::string& asset, const std::vector<std::string>& lines) {
    auto* root = engine::GameObject::Create(asset);
    std::vector<std::pair<engine::GameObject*, std::vector<std::string>>> pending;
    for (const std::string& line : lines) {
        if (line.find('|') == std::string::npos) {
            // A line without '|' makes a new child each time, and its text is used whole, neither
            // trimmed nor split at '/'.
            engine::GameObject::Create(line, root->transform());
            continue;
        }
        auto fields = Split(line, '|');
        // An empty path names the root itself.
        engine::GameObject* go = fields[0].empty() ? root : Child(root, fields[0]);
        size_t next = 1;
        engine::Vector3 v;
        // Vectors are recognized by content, and a scale is looked for only after a position. In
        // "Icon | 0 5 0 | Button" the second field sets the position, "Button" fails as a scale,
        // and it is then read as a component.
        if (next < fields.size() && ReadVector(fields[next], v)) {
            go->transform()->localPosition = v;
            ++next;
            if (next < fields.size() && ReadVector(fields[next], v)) {
                go->transform()->localScale = v;
                ++next;
            }
        }
        std::vector<std::string> components;
        for (; next < fields.size(); ++next) {
            std::istringstream in(fields[next]);
            for (std::string c; in >> c;) components.push_back(c);
        }
        if (!components.empty()) pending.emplace_back(go, std::move(components));
    }
    for (auto& [go, components] : pending)
        for (const auto& c : components) Add(c, go);
    return root;
}

}  // namespace Kestrune::TemplateComponents
