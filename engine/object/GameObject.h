#pragma once
// A node of the scene tree: owns its child objects and its components. Every game object has a
// Transform (a RectTransform for UI objects). Created objects go to the active scene (or the scene
// being built) unless given a parent.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace engine {

class Scene;
class Transform;
class RectTransform;

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // Hook-driven lifecycle runs for the components added later (see Behaviour).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr);  // with a RectTransform

    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const;  // null for a plain Transform
    Scene* scene() const { return scene_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component class");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* c = owned.get();
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            Behaviour* b = c;
            b->wantsUpdate_ = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
            b->wantsLateUpdate_ = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
        }
        Attach(std::move(owned));
        return c;
    }

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects (and what lies under them) are skipped
    // unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (includeInactive || g->activeInHierarchy_)
                if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const GameObject* g = this; g; g = g->parent_)
            if (includeInactive || g->activeInHierarchy_)
                for (auto* t : g->GetComponents<T>()) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    void SetActive(bool value);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }

    // Active objects in the loaded scenes (and those living across scenes). A name with "/" is a
    // path from a root ("PlayerBoard/SquadPosition 3"); a leading "/" demands a root match.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

protected:
    void DestroyNow() override;

private:
    friend class Transform;
    friend class ObjectRuntime;
    friend class Component;
    friend struct ObjectAccess;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> c);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

// Moves a root object (or the root of the given object) into the scene that lives across loads.
void DontDestroyOnLoad(GameObject* go);

// Every object of class T in the loaded scenes and in the scene living across loads.
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

// --- Component helpers that need GameObject ----------------------------------------------------
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
    return gameObject_->GetComponentInChildren<T>(inc);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return gameObject_->GetComponentsInChildren<T>(inc);
}
template <class T> T* Component::GetComponentInParent(bool inc) const {
    return gameObject_->GetComponentInParent<T>(inc);
}

}  // namespace engine

#include "engine/object/ObjectRuntime.h"

namespace engine {
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* root : ObjectRuntime::Current().AllRoots()) {
        auto part = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}
}  // namespace engine
