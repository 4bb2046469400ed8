#pragma once
// The one component of class T per Application that lives across scenes and is made on first use
// (the game controller, the game-server client, the chat client, the tutorial driver). The place
// is a generation-checked handle kept as a per-application service: it goes with the Application,
// and reads null once the object is destroyed, so the next use makes a new one. Main loop only.
#include <string>

#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

template <class T>
class Persistent {
public:
    // The current one; null when there is none (or no Application).
    static T* Find() { return Application::Exists() ? Place().Get() : nullptr; }

    // The current one, made when there is none: a T on a new object `objectName` kept across
    // scenes. Inside a construction scope T's Awake runs later; the new one holds the place already.
    static T& Current(const std::string& objectName) {
        Ref<T>& place = Place();
        if (!place) {
            GameObject* go = GameObject::Create(objectName);
            DontDestroyOnLoad(go);
            T* made = go->AddComponent<T>();
            if (!place) place = made;
        }
        return *place;
    }

    // A T made some other way takes the place when it is free; true when `component` holds it.
    static bool Claim(T* component) {
        Ref<T>& place = Place();
        if (!place) place = component;
        return place.Get() == component;
    }
    // Frees the place when `component` holds it.
    static void Release(T* component) {
        if (!Application::Exists()) return;
        Ref<T>& place = Place();
        if (place.Get() == component) place = nullptr;
    }

private:
    struct Holder {
        Ref<T> ref;
    };
    static Ref<T>& Place() { return Application::Current().Service<Holder>().ref; }
};

// Reads like a static pointer member of class T: the current persistent T or null, never making
// one.
template <class T>
struct PersistentPointer {
    T* get() const { return Persistent<T>::Find(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
};

}  // namespace engine
