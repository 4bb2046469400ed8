/*
 * Keeps the callbacks and waiting tasks of one transfer and hands them the result. Callbacks added
 * before the end wait in listeners_ until the pump calls Deliver; those added later run inside
 * OnDone. Cancel drops the callbacks but leaves the waiters, which Deliver still resumes.
 */
#include "engine/net/HttpRequest.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/net/HttpPump.h"
#include "engine/net/HttpTransfer.h"
#include "engine/task/TaskScheduler.h"

namespace engine::net {

HttpRequest::HttpRequest(Passkey, std::string url) : url_(std::move(url)) {}

// Defined here because destroying the unique_ptr needs the complete HttpTransfer type, which the
// header only declares.
HttpRequest::~HttpRequest() = default;

void HttpRequest::OnDone(Callback callback) {
    if (!callback || result_.cancelled()) return;
    if (isDone()) {
        callback(result_);
        return;
    }
    listeners_.push_back({std::move(callback), nullptr, false});
}

void HttpRequest::OnDone(Callback callback, Object* owner) {
    if (!callback || result_.cancelled() || !owner) return;
    if (isDone()) {
        callback(result_);
        return;
    }
    // The true flag tells a listener whose owner has gone from one that never had an owner.
    listeners_.push_back({std::move(callback), Ref<Object>(owner), true});
}

void HttpRequest::Cancel() {
    if (isDone()) return;
    listeners_.clear();
    // Set before the pump is told, so isDone() already holds when Cancel returns.
    result_.outcome = HttpOutcome::Cancelled;
    if (pump_) pump_->OnCancelled(*this);
}

bool HttpRequest::HasListener() const {
    for (const Listener& l : listeners_)
        if (!l.owned || l.owner) return true;
    return false;
}

void HttpRequest::Deliver() {
    // Taken out first: a callback may add listeners or start new requests.
    std::vector<Listener> listeners = std::move(listeners_);
    listeners_.clear();
    std::vector<ResumeToken> waiters = std::move(waiters_);
    waiters_.clear();
    if (!result_.cancelled()) {
        for (Listener& l : listeners) {
            // Checked right before each call, because an earlier callback may have destroyed this
            // owner.
            if (l.owned && !l.owner) continue;
            // A throwing callback stops neither the later callbacks nor the resuming of waiters.
            try {
                l.fn(result_);
            } catch (const std::exception& e) {
                Log::Write("Http: a completion callback for " + url_ + " threw: " + e.what());
            } catch (...) {
                Log::Write("Http: a completion callback for " + url_ + " threw an unknown exception");
            }
        }
    }
    for (const ResumeToken& w : waiters) TaskScheduler::Current().Resume(w);
}

}  // namespace engine::net
