#pragma once
// The game controller: one long-lived object above all scenes. It ticks every registered in-game
// timer once a second (the first tick one second after it is created).
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"

namespace Kestrune {

class TimerRuntime;

class GameController : public engine::Behaviour {
public:
    static GameController* instance;
    // The single controller; made on first use on an object "PlayerController" living across scenes.
    static GameController& Instance();

    // Every timer registers itself here when created (see TimerRuntime).
    std::vector<std::shared_ptr<TimerRuntime>> InGameTimers;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task UpdateTimers();
};

}  // namespace Kestrune
