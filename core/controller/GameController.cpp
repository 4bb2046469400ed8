/*
 * Covers the controller's life and its timer loop. Awake claims the single place first, and only
 * the object that gets it takes its components, starts the ticking and makes the overlay;
 * OnDestroy undoes the claim.
 */
#include "core/controller/GameController.h"

#include <algorithm>

#include "core/hooks/BattleLauncher.h"
#include "engine/object/GameObject.h"
#include "model/player/TimerRuntime.h"

namespace Kestrune {

const engine::PersistentPointer<GameController> GameController::instance;

GameController& GameController::Instance() { return engine::Persistent<GameController>::Current("PlayerController"); }

GameController::GameController() : BattleStarter(BattleLauncher::Factory()), InGameTimers(TimerRuntime::Registry()) {}

GameController::~GameController() = default;

void GameController::Awake() {
    if (!engine::Persistent<GameController>::Claim(this)) return;
    TakeCarriedComponents();
    engine::DontDestroyOnLoad(gameObject());
    StartCoroutine(UpdateTimers());
    CreateSceneLoader();
}

void GameController::OnDestroy() {
    // A duplicate that lost the claim must not clear the static _graphics of the live controller.
    if (instance.get() != this) return;
    engine::Persistent<GameController>::Release(this);
    _graphics = nullptr;
}

engine::Task GameController::UpdateTimers() {
    for (;;) {
        co_await engine::WaitSeconds{1.0f};
        // A tick may create or replace timers: walk a snapshot, skipping the ones replaced meanwhile
        // (their listeners now follow the new timer).
        auto timers = InGameTimers;
        // The copy shares ownership, so a timer dropped from the registry during the pass stays
        // alive until the pass ends; one added meanwhile waits for the next pass.
        for (auto& t : timers)
            if (std::find(InGameTimers.begin(), InGameTimers.end(), t) != InGameTimers.end()) t->DoTick();
    }
}

}  // namespace Kestrune
