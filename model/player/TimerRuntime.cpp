/*
 * Creates countdown timers and registers them by ID. Create looks for a registered timer with the
 * same ID, hands its change event to the new timer, removes it and appends the new one at the end.
 * Code looping over Registry() must not call Create, which changes that vector.
 */
#include "model/player/TimerRuntime.h"

#include <algorithm>

#include "engine/loop/Application.h"

namespace Kestrune {
namespace {

struct TimerRegistry {
    std::vector<std::shared_ptr<TimerRuntime>> timers;
};

}  // namespace

std::vector<std::shared_ptr<TimerRuntime>>& TimerRuntime::Registry() {
    return engine::Application::Current().Service<TimerRegistry>().timers;
}

TimerRuntime::TimerRuntime(Key, std::int64_t time, std::string id) : ID(std::move(id)) {
    SetTimeRemain(time);  // no event yet: nothing is raised
}

std::shared_ptr<TimerRuntime> TimerRuntime::Create(std::int64_t time, std::string id) {
    auto timer = std::make_shared<TimerRuntime>(Key{}, time, std::move(id));
    auto& timers = Registry();
    auto found = std::find_if(timers.begin(), timers.end(), [&](const auto& t) { return t->ID == timer->ID; });
    if (found != timers.end()) {
        // Listeners are not told of the new time here: when a timer at 60 replaces one at 3, they
        // first hear (60, 59) on its next tick.
        timer->onValueChanged = (*found)->onValueChanged;
        timers.erase(found);
    } else {
        timer->onValueChanged = std::make_shared<TimerTickEvent>();
    }
    timers.push_back(timer);
    return timer;
}

void TimerRuntime::SetTimeRemain(std::int64_t value) {
    const std::int64_t previous = _time;
    _time = value < 0 ? 0 : value;
    if (onValueChanged && previous != _time) onValueChanged->Invoke(previous, value);
}

}  // namespace Kestrune
