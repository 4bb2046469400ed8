/*
 * Keeps the table that resolves a slot and generation to an object, owns the scenes, and moves
 * behaviours through their hooks. RefreshLifecycle compares a behaviour's recorded state with what
 * its active and enabled flags call for and runs the hooks that close the gap. The first enable
 * queues it for RunStarts, which puts it on the lists that RunUpdates and RunLateUpdates walk.
 * Hooks may create, disable or destroy objects, so state flags are set before a hook runs, queues
 * are moved out before they are walked, and list entries are nulled first and compacted later.
 */
#include "engine/object/ObjectRuntime.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/object/ObjectAccess.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

ObjectRuntime& ObjectRuntime::Current() {
    static ObjectRuntime rt;
    return rt;
}

uint32_t ObjectRuntime::Register(Object* o, uint32_t& generation) {
    uint32_t slot;
    if (!free_.empty()) {
        // The most recently freed slot is reused first. It keeps the generation that Unregister
        // raised, so handles to the former owner still fail to match.
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = uint32_t(table_.size());
        table_.push_back({});
    }
    table_[slot].ptr = o;
    generation = table_[slot].generation;
    return slot;
}

void ObjectRuntime::Unregister(Object* o) {
    uint32_t slot = o->InstanceSlot();
    if (slot >= table_.size() || table_[slot].ptr != o) return;
    table_[slot].ptr = nullptr;
    ++unregistrations_;
    // Example: an object in a new slot has generation 1; once it goes, the slot moves to 2 and a
    // handle holding 1 resolves to null.
    if (++table_[slot].generation == 0) table_[slot].generation = 1;  // 0 means "null handle"
    free_.push_back(slot);
}

// --- Scenes ------------------------------------------------------------------------------------
Scene* ObjectRuntime::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
    Scene* s = scenes_.back().get();
    if (!active_) active_ = s;
    return s;
}

void ObjectRuntime::UnloadScene(Scene* scene) {
    if (!scene) return;
    // Cleared first, so a hook that runs during the unload can't make this scene active again
    // through SetActiveScene.
    scene->isLoaded_ = false;
    // Repeats until no roots are left, since a hook run by one pass may add new roots to the
    // scene.
    while (!scene->roots_.empty()) {
        auto roots = scene->GetRootGameObjects();
        for (auto* r : roots) Object::DestroyImmediate(r);
    }
    if (newRootScene_ == scene) newRootScene_ = nullptr;
    std::erase_if(scenes_, [scene](auto& s) { return s.get() == scene; });
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void ObjectRuntime::SetActiveScene(Scene* scene) {
    if (scene && scene->isLoaded_) active_ = scene;
}

Scene* ObjectRuntime::dontDestroyScene() {
    // Made on first use and kept outside scenes_, so FindScene doesn't find it and UnloadScene of
    // another scene never falls back to it as the active one.
    if (!dontDestroy_) dontDestroy_ = std::make_unique<Scene>("DontDestroyOnLoad", nextSceneHandle_++);
    return dontDestroy_.get();
}

Scene* ObjectRuntime::FindScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

std::vector<GameObject*> ObjectRuntime::AllRoots() const {
    std::vector<GameObject*> out;
    for (auto& s : scenes_)
        for (auto& r : s->roots_) out.push_back(r.get());
    if (dontDestroy_)
        for (auto& r : dontDestroy_->roots_) out.push_back(r.get());
    return out;
}

// Passes ownership to the caller: the object is freed if the result is dropped. Null means it has
// no scene or is not a root of it, as for a child object.
std::unique_ptr<GameObject> ObjectRuntime::DetachRoot(GameObject* go) {
    Scene* s = go->scene();
    if (!s) return nullptr;
    auto& roots = s->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [go](auto& r) { return r.get() == go; });
    if (it == roots.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    return owned;
}

static void SetSceneRecursive(GameObject* g, Scene* s) {
    ObjectAccess::SceneOf(g) = s;
    for (auto& c : ObjectAccess::Children(g)) SetSceneRecursive(c.get(), s);
}

void ObjectRuntime::AddRoot(Scene* scene, std::unique_ptr<GameObject> go, int index) {
    GameObject* g = go.get();
    ObjectAccess::ParentOf(g) = nullptr;
    // The whole subtree is updated, because every descendant stores its own scene pointer.
    SetSceneRecursive(g, scene);
    auto& roots = scene->roots_;
    // With 3 roots, indexes 0 to 3 insert at that place; -1 or 4 appends.
    if (index < 0 || index > int(roots.size())) roots.push_back(std::move(go));
    else roots.insert(roots.begin() + index, std::move(go));
}

// --- Lifecycle ---------------------------------------------------------------------------------
void ObjectRuntime::EndConstruction() {
    // Only the outermost scope goes on: closing at depth 2 leaves 1 and returns, closing at depth
    // 1 runs the waiting hooks. A call with no open scope is ignored.
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
    auto pending = std::move(pendingLifecycle_);
    pendingLifecycle_.clear();
    for (auto& ref : pending)
        if (Behaviour* b = ref.Get()) RefreshLifecycle(b);
}

void ObjectRuntime::RefreshLifecycle(Behaviour* b) {
    if (constructionDepth_ > 0) {
        pendingLifecycle_.push_back(b);
        return;
    }
    GameObject* go = b->gameObject();
    // A dying object gets no further hooks from here; DestroyBehaviourHooks runs its last ones.
    if (ObjectAccess::Destroying(go) || ObjectAccess::Destroying(b)) return;
    Ref<Behaviour> self(b);
    if (go->activeInHierarchy() && !b->awoken_) {
        b->awoken_ = true;
        b->Awake();
        // Awake may have destroyed the behaviour, and b must not be touched then.
        if (!self) return;
    }
    // Worked out after Awake, which may itself have changed the active or enabled state.
    bool want = go->activeInHierarchy() && b->enabled_;
    if (want && !b->enabledCalled_) {
        b->enabledCalled_ = true;
        // A behaviour that has already started rejoins the update lists directly; one that hasn't
        // waits for RunStarts, so Update doesn't run before Start.
        if (b->started_) {
            if (b->wantsUpdate_) AddToList(updates_, b->updateIndex_, b);
            if (b->wantsLateUpdate_) AddToList(lateUpdates_, b->lateIndex_, b);
        } else if (!b->startQueued_) {
            b->startQueued_ = true;
            startQueue_.push_back(b);
        }
        // Comes last because OnEnable may destroy b; nothing reads it afterwards.
        b->OnEnable();
    } else if (!want && b->enabledCalled_) {
        b->enabledCalled_ = false;
        RemoveFromList(updates_, b->updateIndex_, iteratingUpdates_);
        RemoveFromList(lateUpdates_, b->lateIndex_, iteratingLate_);
        b->OnDisable();
    }
}

static void RecomputeActive(GameObject* g, bool parentActive, std::vector<GameObject*>& changed) {
    bool now = parentActive && g->activeSelf();
    if (now != g->activeInHierarchy()) {
        ObjectAccess::ActiveInHierarchy(g) = now;
        changed.push_back(g);
    }
    // Children are visited even when g didn't change, and each gets the state just computed for
    // its parent.
    for (auto& c : ObjectAccess::Children(g)) RecomputeActive(c.get(), now, changed);
}

// Works in two passes: the flags of the whole subtree are settled first, then hooks run. A hook
// therefore sees the final active state everywhere, and the Refs skip behaviours that an earlier
// hook destroyed.
void ObjectRuntime::OnHierarchyActiveChanged(GameObject* go) {
    bool parentActive = go->parent() ? go->parent()->activeInHierarchy() : true;
    std::vector<GameObject*> changed;
    RecomputeActive(go, parentActive, changed);
    std::vector<Ref<Behaviour>> bs;
    for (GameObject* g : changed)
        for (auto& c : ObjectAccess::ComponentsOf(g))
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) bs.push_back(b);
    for (auto& ref : bs) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        if (!b->gameObject()->activeInHierarchy() && Application::Exists()) TaskScheduler::Current().StopAllOwnedBy(b);
        RefreshLifecycle(b);
    }
}

void ObjectRuntime::DestroyBehaviourHooks(Behaviour* b) {
    Ref<Behaviour> self(b);
    if (b->enabledCalled_) {
        b->enabledCalled_ = false;
        RemoveFromList(updates_, b->updateIndex_, iteratingUpdates_);
        RemoveFromList(lateUpdates_, b->lateIndex_, iteratingLate_);
        b->OnDisable();
    }
    if (!self) return;
    if (Application::Exists()) TaskScheduler::Current().StopAllOwnedBy(b);
    // A behaviour that never ran Awake, for example on an object that was never active, gets no
    // OnDestroy.
    if (b->awoken_) b->OnDestroy();
}

void ObjectRuntime::ForgetBehaviour(Behaviour* b) {
    RemoveFromList(updates_, b->updateIndex_, iteratingUpdates_);
    RemoveFromList(lateUpdates_, b->lateIndex_, iteratingLate_);
}

void ObjectRuntime::AddToList(std::vector<Behaviour*>& list, int32_t& index, Behaviour* b) {
    // An index of 0 or more means it is already listed, which prevents a second Update per frame.
    if (index >= 0) return;
    index = int32_t(list.size());
    list.push_back(b);
}

void ObjectRuntime::RemoveFromList(std::vector<Behaviour*>& list, int32_t& index, bool) {
    if (index < 0) return;
    // The entry is nulled, not erased, so other behaviours' indexes stay valid and a loop in
    // progress doesn't skip its neighbour.
    list[size_t(index)] = nullptr;
    index = -1;
    if (&list == &updates_) updatesDirty_ = true;
    else lateDirty_ = true;
}

// Closes the gaps in order and rewrites each stored index: [A, null, B] becomes [A, B] and B's
// index goes from 2 to 1.
void ObjectRuntime::Compact(std::vector<Behaviour*>& list, bool late) {
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
        Behaviour* b = list[r];
        if (!b) continue;
        (late ? b->lateIndex_ : b->updateIndex_) = int32_t(w);
        list[w++] = b;
    }
    list.resize(w);
}

// --- Frame phases ------------------------------------------------------------------------------
void ObjectRuntime::RunStarts() {
    if (startQueue_.empty()) return;
    // Behaviours queued by a Start land in the emptied member queue and wait for the next
    // RunStarts.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        b->startQueued_ = false;
        // One disabled while waiting is dropped here; as startQueued_ is already false, enabling
        // it later queues it again.
        if (b->started_ || !b->enabledCalled_) continue;
        b->started_ = true;
        if (b->wantsUpdate_) AddToList(updates_, b->updateIndex_, b);
        if (b->wantsLateUpdate_) AddToList(lateUpdates_, b->lateIndex_, b);
        b->Start();
    }
}

void ObjectRuntime::RunUpdates() {
    if (updatesDirty_) { Compact(updates_, false); updatesDirty_ = false; }
    iteratingUpdates_ = true;
    // The count is fixed up front, so behaviours added during the loop get their first Update on
    // the next run. Access by index stays valid if the list reallocates.
    const size_t n = updates_.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = updates_[i]) b->Update();
    iteratingUpdates_ = false;
}

void ObjectRuntime::RunLateUpdates() {
    if (lateDirty_) { Compact(lateUpdates_, true); lateDirty_ = false; }
    iteratingLate_ = true;
    const size_t n = lateUpdates_.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = lateUpdates_[i]) b->LateUpdate();
    iteratingLate_ = false;
}

void ObjectRuntime::QueueDestroy(Object* o) { destroyQueue_.push_back(o); }

void ObjectRuntime::FlushDestroys() {
    // Destroys requested by hooks during the flush are handled in the same flush. An object that
    // already went with its parent reads as null and is skipped.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue)
            if (Object* o = ref.Get()) Object::DestroyImmediate(o);
    }
}

void ObjectRuntime::DestroyAll() {
    destroyQueue_.clear();
    while (!scenes_.empty()) UnloadScene(scenes_.back().get());
    if (dontDestroy_) {
        while (!dontDestroy_->roots_.empty()) {
            auto roots = dontDestroy_->GetRootGameObjects();
            for (auto* r : roots) Object::DestroyImmediate(r);
        }
    }
    active_ = nullptr;
    newRootScene_ = nullptr;
    startQueue_.clear();
    pendingLifecycle_.clear();
}

// The slot table and its generations are kept, so handles from the former world still read as
// null.
void ObjectRuntime::Reset() {
    DestroyAll();
    dontDestroy_.reset();
    updates_.clear();
    lateUpdates_.clear();
    updatesDirty_ = lateDirty_ = false;
    constructionDepth_ = 0;
    CreateScene("");
}

}  // namespace engine
