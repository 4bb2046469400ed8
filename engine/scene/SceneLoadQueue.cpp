/*
 * Runs scene loads and unloads in call order during the Scene phase. Load and Unload only record
 * the request and hand back its AsyncOperation; Step later advances the load counters and takes at
 * most one operation off the queue per frame. Activate creates a scene and runs its builder,
 * RunUnload removes one, and both end in Finish, which sets the final state and calls the
 * listeners. Requests that fail at once also wait for Step, which leaves the caller time to add a
 * listener.
 */
#include "engine/scene/SceneLoadQueue.h"

#include <algorithm>
#include <map>

#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/object/ObjectRuntime.h"
#include "engine/object/Scene.h"

namespace engine {
namespace {

std::map<std::string, SceneBuilder>& Builders() {
    static std::map<std::string, SceneBuilder> builders;
    return builders;
}

// Lets Activate hold scenes by handle: unloading runs scene code that may remove further scenes,
// and a kept Scene pointer would then dangle.
Scene* FindByHandle(int handle) {
    for (auto& s : ObjectRuntime::Current().LoadedScenes())
        if (s->handle() == handle) return s.get();
    return nullptr;
}

// Closes the construction scope and forgets the new-root scene even when a builder throws.
class BuildScope {
public:
    explicit BuildScope(Scene* scene) {
        auto& rt = ObjectRuntime::Current();
        rt.BeginConstruction();
        rt.SetNewRootScene(scene);
    }
    ~BuildScope() {
        auto& rt = ObjectRuntime::Current();
        // Cleared before EndConstruction, so the setting no longer applies to objects created by
        // the hooks that run there.
        rt.SetNewRootScene(nullptr);
        rt.EndConstruction();
    }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace

void SceneLoadQueue::Register(const std::string& name, SceneBuilder builder) { Builders()[name] = std::move(builder); }

const SceneBuilder* SceneLoadQueue::FindBuilder(const std::string& name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

SceneLoadQueue::SceneLoadQueue(Application& app) : app_(app) {
    // The hook captures this, so the destructor has to remove it.
    hook_ = app_.AddFrameHook(FramePhase::Scene, [this] { Step(); });
}

SceneLoadQueue::~SceneLoadQueue() { app_.RemoveFrameHook(hook_); }

AsyncOperationPtr SceneLoadQueue::Fail(std::string logLine) {
    Log::Write(logLine);
    auto op = std::make_shared<AsyncOperation>();
    failed_.push_back(op);
    return op;
}

AsyncOperationPtr SceneLoadQueue::Load(const std::string& name, LoadSceneMode mode) {
    const SceneBuilder* builder = FindBuilder(name);
    if (!builder)
        return Fail("SceneManager: no scene named '" + name + "' is registered; register it with SceneManager::Register");
    Pending p;
    p.op = std::make_shared<AsyncOperation>();
    p.name = name;
    p.mode = mode;
    // Copied, so registering the name again does not change a load already queued.
    p.builder = *builder;
    queue_.push_back(std::move(p));
    return queue_.back().op;
}

AsyncOperationPtr SceneLoadQueue::Unload(const std::string& name) {
    // A load still in the queue counts as well, because it comes up before this unload: Load("A")
    // followed by Unload("A") in the same frame is accepted.
    bool queuedLoad = std::any_of(queue_.begin(), queue_.end(), [&](const Pending& p) { return !p.unload && p.name == name; });
    if (!queuedLoad && !ObjectRuntime::Current().FindScene(name))
        return Fail("SceneManager: cannot unload '" + name + "': no such scene is loaded");
    Pending p;
    p.op = std::make_shared<AsyncOperation>();
    p.unload = true;
    p.name = name;
    queue_.push_back(std::move(p));
    return queue_.back().op;
}

void SceneLoadQueue::Step() {
    // Moved to a local first, since a listener called by Finish may make another failing request
    // and grow failed_ during the loop.
    auto failed = std::move(failed_);
    failed_.clear();
    for (auto& op : failed) Finish(op, true);

    // Every queued load advances, also behind a held one. With 3 frames the progress reads 0.3,
    // 0.6 and 0.9, the last taken straight from kReady rather than computed.
    for (auto& p : queue_)
        if (!p.unload && p.loadFrames < kLoadFrames)
            p.op->progress_ = ++p.loadFrames == kLoadFrames ? kReady : kReady * float(p.loadFrames) / kLoadFrames;

    if (queue_.empty()) return;
    const Pending& head = queue_.front();
    // A load that is not ready or is held back blocks everything behind it; an unload at the head
    // never waits.
    if (!head.unload && (head.loadFrames < kLoadFrames || !head.op->allowSceneActivation)) return;
    // Taken off the queue first: the scene's own code may queue more operations.
    Pending p = std::move(queue_.front());
    queue_.pop_front();
    if (p.unload) RunUnload(p);
    else Activate(p);
}

void SceneLoadQueue::Activate(const Pending& p) {
    auto& rt = ObjectRuntime::Current();
    Scene* scene = rt.CreateScene(p.name);
    const int handle = scene->handle();
    if (p.mode == LoadSceneMode::Single) {
        // Handles are collected before unloading, as UnloadScene may change the list being walked.
        // The new scene already exists and is told apart by handle, since an old one may have the
        // same name.
        std::vector<int> replaced;
        for (auto& s : rt.LoadedScenes())
            if (s->handle() != handle) replaced.push_back(s->handle());
        for (int h : replaced)
            if (Scene* s = FindByHandle(h)) rt.UnloadScene(s);
        scene = FindByHandle(handle);
        if (!scene) {  // unloaded by code run from the replaced scenes' OnDestroy
            Finish(p.op, true);
            return;
        }
        rt.SetActiveScene(scene);
    }
    {
        // The inner block closes the scope before Finish, so the tree's hooks have run when
        // completed is raised.
        BuildScope scope(scene);
        p.builder(*scene);
    }
    Finish(p.op, false);
}

void SceneLoadQueue::RunUnload(const Pending& p) {
    // Looked up again because the scene may have gone since Unload accepted the request.
    Scene* scene = ObjectRuntime::Current().FindScene(p.name);
    if (!scene) {
        Log::Write("SceneManager: cannot unload '" + p.name + "': no such scene is loaded");
        Finish(p.op, true);
        return;
    }
    ObjectRuntime::Current().UnloadScene(scene);
    Finish(p.op, false);
}

void SceneLoadQueue::Finish(const AsyncOperationPtr& op, bool failed) {
    // A copy keeps the operation alive while its listeners run. The state is set before Invoke, so
    // they already see the final values.
    AsyncOperationPtr keep = op;
    keep->failed_ = failed;
    keep->progress_ = 1;
    keep->isDone_ = true;
    keep->completed.Invoke(*keep);
}

}  // namespace engine
