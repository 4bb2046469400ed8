#include "core/GameController.h"

#include "core/TimerRuntime.h"
#include "engine/object/GameObject.h"

namespace Kestrune {

GameController* GameController::instance = nullptr;

GameController& GameController::Instance() {
    if (!instance) {
        auto* go = engine::GameObject::Create("PlayerController");
        auto* controller = go->AddComponent<GameController>();
        // Inside a construction scope Awake runs later; the controller is the instance already.
        if (!instance) instance = controller;
    }
    return *instance;
}

void GameController::Awake() {
    if (instance && instance != this) return;
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    StartCoroutine(UpdateTimers());
}

void GameController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::Task GameController::UpdateTimers() {
    for (;;) {
        co_await engine::WaitSeconds{1.0f};
        // A tick may create or replace timers: walk a snapshot.
        auto timers = InGameTimers;
        for (auto& t : timers) t->DoTick();
    }
}

}  // namespace Kestrune
