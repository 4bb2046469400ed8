#pragma once
// A named countdown in whole seconds, never below 0, ticked once a second by the game controller.
//
// Creating a timer registers it in the current Application's timer registry, which the game
// controller ticks (GameController::InGameTimers is that registry). A timer created with the ID of a registered one replaces it in that list and takes over
// its change event, so every listener of the old timer hears the new one; the old timer is no
// longer ticked. The list owns the timer until it is replaced; nothing removes an expired timer.
// Main loop only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Event.h"

namespace Kestrune {

// (previous seconds, seconds set); views add and remove their listeners.
using TimerTickEvent = engine::Event<std::int64_t, std::int64_t>;

class TimerRuntime {
    struct Key {};

public:
    // Negative time is stored as 0.
    static std::shared_ptr<TimerRuntime> Create(std::int64_t time, std::string id);
    // Every registered timer of the current Application, in creation order; it goes with the
    // Application.
    static std::vector<std::shared_ptr<TimerRuntime>>& Registry();
    TimerRuntime(Key, std::int64_t time, std::string id);
    TimerRuntime(const TimerRuntime&) = delete;
    TimerRuntime& operator=(const TimerRuntime&) = delete;

    std::string ID;
    // Shared with the timers this one replaced and the one that replaces it.
    std::shared_ptr<TimerTickEvent> onValueChanged;

    std::int64_t TimeRemain() const { return _time; }
    // Stores the value (0 when negative); when the stored time changes, raises onValueChanged with
    // (previous stored time, the value given).
    void SetTimeRemain(std::int64_t value);

    // One second less; at 0 nothing changes and nothing is raised.
    void DoTick() { SetTimeRemain(TimeRemain() - 1); }

private:
    std::int64_t _time = 0;
};

}  // namespace Kestrune
