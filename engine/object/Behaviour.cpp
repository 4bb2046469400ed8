/*
 * Forwards a behaviour's lifecycle changes to ObjectRuntime and its coroutines to TaskScheduler,
 * where `this` is the owner key that ties tasks to the behaviour.
 */
#include "engine/object/Behaviour.h"

#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRuntime.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

Behaviour::~Behaviour() {
    ObjectRuntime::Current().ForgetBehaviour(this);
    // Guarded because a behaviour can be destroyed when no Application exists.
    if (Application::Exists()) TaskScheduler::Current().StopAllOwnedBy(this);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Set before the refresh, which has to see the new value.
    enabled_ = value;
    ObjectRuntime::Current().RefreshLifecycle(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

CoroutineHandle Behaviour::StartCoroutine(Task task) {
    // Tests the object, not enabled_, so a disabled behaviour on an active object may still start
    // tasks.
    if (!gameObject()->activeInHierarchy()) {
        Log::Write("StartCoroutine: '" + gameObject()->name +
                   "' is inactive; activate it before starting a task on it");
        return {};
    }
    return TaskScheduler::Current().Start(std::move(task), this);
}

void Behaviour::StopCoroutine(CoroutineHandle handle) { TaskScheduler::Current().Stop(handle); }

void Behaviour::StopAllCoroutines() { TaskScheduler::Current().StopAllOwnedBy(this); }

}  // namespace engine
