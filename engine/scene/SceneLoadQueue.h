#pragma once
// The per-application side of SceneManager: operations in call order, stepped in the Scene phase.
// Internal to the scene module; use SceneManager.
#include <deque>
#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class Application;

class SceneLoadQueue {
public:
    explicit SceneLoadQueue(Application& app);
    ~SceneLoadQueue();
    SceneLoadQueue(const SceneLoadQueue&) = delete;
    SceneLoadQueue& operator=(const SceneLoadQueue&) = delete;

    AsyncOperationPtr Load(const std::string& name, LoadSceneMode mode);
    AsyncOperationPtr Unload(const std::string& name);

    // Process-wide builders by scene name; null when the name is not registered.
    static void Register(const std::string& name, SceneBuilder builder);
    static const SceneBuilder* FindBuilder(const std::string& name);

private:
    static constexpr int kLoadFrames = 3;
    static constexpr float kReady = 0.9f;

    struct Pending {
        AsyncOperationPtr op;
        bool unload = false;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        SceneBuilder builder;
        int loadFrames = 0;
    };

    void Step();
    AsyncOperationPtr Fail(std::string logLine);
    static void Activate(const Pending& p);
    static void RunUnload(const Pending& p);
    static void Finish(const AsyncOperationPtr& op, bool failed);

    Application& app_;
    int hook_ = 0;
    std::deque<Pending> queue_;
    std::vector<AsyncOperationPtr> failed_;
};

}  // namespace engine
