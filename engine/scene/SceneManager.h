#pragma once
// Scenes by name. A scene is registered once per process with a builder that creates its root
// objects; loads and unloads run on the current Application, in the Scene phase of its frames.
//
// LoadSceneAsync: the load progresses over three frames to 0.9, then activates in a later Scene
// phase once allowSceneActivation is set and every earlier operation is done (one activation per
// frame, in call order). Activation of a Single load unloads every loaded scene (objects living
// across scenes stay), builds the new one and makes it active; an Additive load builds it beside
// the others and leaves the active scene as it is. The builder runs inside a construction scope:
// objects it creates without a parent land in the new scene, and Awake/OnEnable of the whole scene
// run after the builder returns, before the operation completes. Start runs in the next frame.
// A name that is not registered gives an operation that fails (with a log line) in the next
// Scene phase; the scenes already loaded stay as they are.
#include <functional>
#include <string>

#include "engine/scene/AsyncOperation.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    // Process-wide; registering a name again replaces its builder for later loads.
    static void Register(const std::string& name, SceneBuilder builder);
    // A builder is registered under that name (a load of it can succeed).
    static bool IsRegistered(const std::string& name);

    static AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads the first loaded scene of that name when the operation's turn comes (a load of that
    // name queued before counts). Fails, with a log line, when there is none.
    static AsyncOperationPtr UnloadSceneAsync(const std::string& name);

    // Pointers stay valid until that scene is unloaded; keep the name across frames.
    static Scene* GetActiveScene();  // null only when no scene is loaded
    static int sceneCount();         // loaded scenes, without the one of objects living across scenes
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(const std::string& name);  // the first loaded one, or null
};

}  // namespace engine
