#pragma once
// A loaded scene: a named set of root objects. Created and removed by the runtime (and the scene
// manager); the scene that holds objects living across scenes is named "DontDestroyOnLoad".
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name, int handle);
    ~Scene();
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return isLoaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t rootCount() const { return roots_.size(); }

private:
    friend class GameObject;
    friend class ObjectRuntime;
    std::string name_;
    int handle_;
    bool isLoaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
