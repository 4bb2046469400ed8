#pragma once
// A view's one listener on one change event. Follow moves the listener to another event (the same
// event again keeps the listener it has); Reset, and the destructor, remove it. The subscription
// shares ownership of the event (and of the stat or timer event it lives in) while it listens.
// Listeners should still check that their view exists (capture an engine::Ref), so a call that is
// already under way when the view goes does nothing. Main loop only.
#include <functional>
#include <memory>

#include "engine/event/Event.h"
#include "model/player/Stat.h"

namespace Kestrune {

template <class... Args>
class Subscription {
public:
    using EventType = engine::Event<Args...>;

    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // False when already following this event (nothing added) or when the event is null (then
    // nothing is followed any more).
    bool Follow(std::shared_ptr<EventType> event, std::function<void(Args...)> listener) {
        if (event && event == event_) return false;
        Reset();
        if (!event) return false;
        event_ = std::move(event);
        handle_ = event_->AddListener(std::move(listener));
        return true;
    }
    void Reset() {
        if (event_) event_->RemoveListener(handle_);
        event_.reset();
        handle_ = {};
    }
    bool following() const { return event_ != nullptr; }
    const std::shared_ptr<EventType>& event() const { return event_; }

private:
    std::shared_ptr<EventType> event_;
    engine::ListenerHandle handle_;
};

// The change event of a stat, owning the stat with it; null for a null stat.
inline std::shared_ptr<engine::Event<int, int>> ChangeEventOf(const std::shared_ptr<Stat>& stat) {
    if (!stat) return nullptr;
    return std::shared_ptr<engine::Event<int, int>>(stat, &stat->onValueChanged);
}

}  // namespace Kestrune
