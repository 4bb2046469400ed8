#pragma once
// A scripted component with the lifecycle hooks below and frame-driven tasks.
//
// Order: Awake and OnEnable run inside AddComponent/Instantiate when the object is active in the
// hierarchy (Awake even when the behaviour itself is disabled); Start runs in the Start phase of a
// later frame, before the behaviour's first Update, never inside Instantiate; then Update and
// LateUpdate every frame while active and enabled; OnDisable on deactivation or disabling;
// OnDestroy once, when the object is destroyed (only if Awake ran).
// Tasks started here stop when the object is deactivated or destroyed (not when only the
// behaviour is disabled).
#include <cstdint>

#include "engine/object/Component.h"
#include "engine/task/Task.h"

namespace engine {

class Behaviour : public Component {
public:
    ~Behaviour() override;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Runs the task at once up to its first wait; it then belongs to this behaviour. Refused (with a
    // log line and an empty handle) while the object is inactive.
    CoroutineHandle StartCoroutine(Task task);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

private:
    friend class GameObject;
    friend struct ObjectAccess;
    friend class ObjectRuntime;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool startQueued_ = false;
    bool wantsUpdate_ = false;
    bool wantsLateUpdate_ = false;
    int32_t updateIndex_ = -1;
    int32_t lateIndex_ = -1;
};

}  // namespace engine
