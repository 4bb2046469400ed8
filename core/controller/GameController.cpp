#include "core/controller/GameController.h"

#include "core/hooks/BattleLauncher.h"
#include "model/player/TimerRuntime.h"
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

GameController::GameController() : BattleStarter(BattleLauncher::Factory()), InGameTimers(TimerRuntime::Registry()) {}

GameController::~GameController() = default;

void GameController::Awake() {
    if (instance && instance != this) return;
    TakeCarriedComponents();
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    StartCoroutine(UpdateTimers());
    CreateSceneLoader();
}

void GameController::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    _graphics = nullptr;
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
