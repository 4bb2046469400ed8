#pragma once
// Multicast events.
//
// Event<Args...>: AddListener returns a handle for RemoveListener. Invoke runs over a snapshot of
// the listeners taken when it starts: a listener added during Invoke runs from the next Invoke; a
// listener removed during Invoke that has not run yet is skipped - except when RemoveAllListeners
// ran, which leaves the rest of that snapshot to run (the whole current round completes).
//
// UnityEvent-style UI events (UiEvent<Args...>): persistent listeners (bound by a template) run
// first, in order, each switchable by index; runtime listeners follow. RemoveAllListeners removes
// the runtime ones only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct ListenerHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ListenerHandle&) const = default;
};

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    ListenerHandle AddListener(Fn fn) {
        auto entry = std::make_shared<Entry>(Entry{nextId_++, std::move(fn), true});
        listeners_.push_back(entry);
        return {entry->id};
    }
    bool RemoveListener(ListenerHandle h) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if ((*it)->id == h.id) {
                (*it)->alive = false;
                listeners_.erase(it);
                return true;
            }
        return false;
    }
    void RemoveAllListeners() {
        // Entries stay alive for a running Invoke so its round completes.
        listeners_.clear();
    }
    size_t ListenerCount() const { return listeners_.size(); }
    bool HasListeners() const { return !listeners_.empty(); }

    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        for (auto& e : snapshot)
            if (e->alive) e->fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        uint64_t id;
        Fn fn;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> listeners_;
    uint64_t nextId_ = 1;
};

template <class... Args>
class UiEvent {
public:
    using Fn = std::function<void(Args...)>;

    // Template-bound listeners.
    int AddPersistentListener(Fn fn) {
        persistent_.push_back({std::move(fn), true});
        return int(persistent_.size()) - 1;
    }
    int GetPersistentEventCount() const { return int(persistent_.size()); }
    void SetPersistentListenerState(int index, bool on) {
        if (index >= 0 && index < int(persistent_.size())) persistent_[size_t(index)].on = on;
    }
    bool GetPersistentListenerState(int index) const {
        return index >= 0 && index < int(persistent_.size()) && persistent_[size_t(index)].on;
    }

    ListenerHandle AddListener(Fn fn) { return runtime_.AddListener(std::move(fn)); }
    bool RemoveListener(ListenerHandle h) { return runtime_.RemoveListener(h); }
    void RemoveAllListeners() { runtime_.RemoveAllListeners(); }
    size_t RuntimeListenerCount() const { return runtime_.ListenerCount(); }

    void Invoke(Args... args) const {
        auto persistent = persistent_;
        for (auto& p : persistent)
            if (p.on && p.fn) p.fn(args...);
        runtime_.Invoke(args...);
    }

private:
    struct Persistent {
        Fn fn;
        bool on;
    };
    std::vector<Persistent> persistent_;
    Event<Args...> runtime_;
};

}  // namespace engine
