/*
 * Stores a scene's identity and hands out its root objects as raw pointers, while the scene keeps
 * ownership.
 */
#include "engine/object/Scene.h"

#include "engine/object/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
// Defaulted here, where GameObject is complete, since destroying roots_ deletes its elements.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace engine
