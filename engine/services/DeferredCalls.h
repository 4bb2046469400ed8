#pragma once
// Work a service hands to the main loop: each call runs in the next frame's Network phase through
// Application::Post, never inside the call that queued it. Calls still queued when their owner is
// destroyed are dropped, so a callback never reaches a service (or a caller) that is gone.
#include <functional>
#include <memory>
#include <utility>

#include "engine/loop/Application.h"

namespace engine::services {

class DeferredCalls {
public:
    DeferredCalls() = default;
    DeferredCalls(const DeferredCalls&) = delete;
    DeferredCalls& operator=(const DeferredCalls&) = delete;

    // Needs a current Application.
    void Post(std::function<void()> fn) {
        Application::Current().Post([alive = std::weak_ptr<char>(token_), fn = std::move(fn)] {
            if (alive.lock()) fn();
        });
    }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace engine::services
