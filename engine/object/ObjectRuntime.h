#pragma once
// The object world of the current application: the slot table behind Ref<T>, loaded scenes, the
// start queue, update lists and deferred destroys. The Application drives its phases; the scene
// manager creates and removes scenes through it.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Scene;

class ObjectRuntime {
public:
    static ObjectRuntime& Current();

    // Scenes. The first scene created after Reset is the active one.
    Scene* CreateScene(const std::string& name);
    void UnloadScene(Scene* scene);  // destroys its objects at once, then forgets it
    Scene* activeScene() const { return active_; }
    void SetActiveScene(Scene* scene);
    Scene* dontDestroyScene();
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes_; }  // without DontDestroyOnLoad
    Scene* FindScene(const std::string& name) const;
    // Where objects created without a parent go: the active scene, unless a scene is being built
    // (the scene manager sets it around a scene's builder).
    Scene* newRootScene() const { return newRootScene_ ? newRootScene_ : active_; }
    void SetNewRootScene(Scene* scene) { newRootScene_ = scene; }
    std::vector<GameObject*> AllRoots() const;  // loaded scenes, then DontDestroyOnLoad

    // While a construction scope is open, Awake/OnEnable of new components wait; closing the
    // outermost scope runs them in creation order. Templates build inside one, so a whole tree
    // exists (fields wired) before any Awake.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();

    // Frame phases.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroys();

    void Reset();       // a fresh world with one empty active scene
    void DestroyAll();  // every object of every scene, OnDestroy included

    // Internal: used by objects.
    uint32_t Register(Object* o, uint32_t& generation);
    void Unregister(Object* o);
    // How many objects have gone so far: a holder of raw pointers checks them again when it moves.
    uint64_t Unregistrations() const { return unregistrations_; }
    Object* Resolve(uint32_t slot, uint32_t generation) const {
        return slot < table_.size() && table_[slot].generation == generation ? table_[slot].ptr : nullptr;
    }
    void QueueDestroy(Object* o);
    void RefreshLifecycle(Behaviour* b);  // brings hooks in line with active and enabled state
    void OnHierarchyActiveChanged(GameObject* go);
    void DestroyBehaviourHooks(Behaviour* b);  // OnDisable, task stop, OnDestroy of a dying behaviour
    void ForgetBehaviour(Behaviour* b);        // takes it off the update lists
    std::unique_ptr<GameObject> DetachRoot(GameObject* go);
    void AddRoot(Scene* scene, std::unique_ptr<GameObject> go, int index = -1);

private:
    struct Slot { Object* ptr = nullptr; uint32_t generation = 1; };
    void AddToList(std::vector<Behaviour*>& list, int32_t& index, Behaviour* b);
    void RemoveFromList(std::vector<Behaviour*>& list, int32_t& index, bool iterating);
    void Compact(std::vector<Behaviour*>& list, bool late);

    std::vector<Slot> table_;
    std::vector<uint32_t> free_;
    uint64_t unregistrations_ = 0;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> dontDestroy_;
    Scene* active_ = nullptr;
    Scene* newRootScene_ = nullptr;
    int nextSceneHandle_ = 1;
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Behaviour*> updates_, lateUpdates_;
    bool iteratingUpdates_ = false, iteratingLate_ = false;
    bool updatesDirty_ = false, lateDirty_ = false;
    std::vector<Ref<Object>> destroyQueue_;
    int constructionDepth_ = 0;
    std::vector<Ref<Behaviour>> pendingLifecycle_;
};

}  // namespace engine
