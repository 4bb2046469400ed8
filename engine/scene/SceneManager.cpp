/*
 * Forwards static calls to two places: loads and unloads go to the current Application's
 * SceneLoadQueue, while lookups read the current ObjectRuntime directly. Loads and unloads return
 * the queue's operation, so a lookup straight after one should not count on the change having
 * happened.
 */
#include "engine/scene/SceneManager.h"

#include "engine/loop/Application.h"
#include "engine/object/ObjectRuntime.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneLoadQueue.h"

namespace engine {
namespace {
// Looked up on each call rather than cached, so the queue belongs to whichever Application is
// current.
SceneLoadQueue& Queue() { return Application::Current().Service<SceneLoadQueue>(); }
}  // namespace

bool SceneManager::IsRegistered(const std::string& name) { return SceneLoadQueue::FindBuilder(name) != nullptr; }

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    SceneLoadQueue::Register(name, std::move(builder));
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Queue().Load(name, mode);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) { return Queue().Unload(name); }

Scene* SceneManager::GetActiveScene() { return ObjectRuntime::Current().activeScene(); }

int SceneManager::sceneCount() { return int(ObjectRuntime::Current().LoadedScenes().size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = ObjectRuntime::Current().LoadedScenes();
    // With two scenes loaded, 0 and 1 are valid; -1 and 2 give null.
    return index >= 0 && index < int(scenes.size()) ? scenes[size_t(index)].get() : nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) { return ObjectRuntime::Current().FindScene(name); }

}  // namespace engine
