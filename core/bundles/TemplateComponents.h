#pragma once
// The built-in component classes a bundle's model template may name. Bundles carry data only: a
// template line names a child object, its place and the components it gets; each name maps to a
// builder registered here by the subsystem owning the class. A name with no builder is skipped
// with a log line; nothing from a bundle is ever run as code.
//
// Line form (plain names, as before, make empty children):
//   <child path> | <x y z> [| <sx sy sz>] [| <Component> ...]
// The child path uses "/" between names; missing parents are made on the way. Components are added
// once the whole tree exists, in line order, so a builder may wire fields to named children.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace Kestrune::TemplateComponents {

using Builder = std::function<void(engine::GameObject* target)>;

void Register(const std::string& name, Builder builder);
// False, with the log line, when no builder has that name.
bool Add(std::string_view name, engine::GameObject* target);
// Builds a model's tree from its lines under a root named `asset`.
engine::GameObject* BuildModel(const std::string& asset, const std::vector<std::string>& lines);

}  // namespace Kestrune::TemplateComponents
