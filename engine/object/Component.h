#pragma once
#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a game object. Components without behaviour (Transform, colliders) derive
// from this directly; scripts derive from Behaviour.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

protected:
    void DestroyNow() override;

private:
    friend class GameObject;
    friend struct ObjectAccess;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
