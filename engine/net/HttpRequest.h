#pragma once
// One HTTP transfer, made by engine::net::Http and run by HttpPump in the Network phase.
//
// Delivery happens on the main loop, in the Network phase of the frame the transfer ends in:
// first the callbacks (in the order added), then the tasks awaiting it. Keep the handle, await
// it, or give a callback for as long as the answer matters: a request that nobody holds any more
// and whose callbacks' owners are all gone is aborted in the next Network phase, without callback.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpTypes.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"

namespace engine::net {

struct HttpTransfer;
class HttpPump;
class Http;

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
    struct Passkey {};

public:
    using Callback = std::function<void(const HttpResult&)>;

    HttpRequest(Passkey, std::string url);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool isDone() const { return result_.outcome != HttpOutcome::Pending; }
    // Meaningful once isDone().
    const HttpResult& result() const { return result_; }
    const HttpProgress& progress() const { return progress_; }
    const std::string& url() const { return url_; }

    // Runs `callback` with the result on delivery; at once when the request has already ended
    // (never after Cancel).
    void OnDone(Callback callback);
    // The same, skipped when `owner` has been destroyed by then.
    void OnDone(Callback callback, Object* owner);

    // Stops the transfer now: isDone() turns true with the outcome Cancelled, no callback runs, and
    // a task awaiting it resumes in the next Network phase. Does nothing once the request has ended.
    void Cancel();

    struct Awaiter {
        std::shared_ptr<HttpRequest> request;
        bool await_ready() const noexcept { return request->isDone(); }
        void await_suspend(Task::Handle h) { request->waiters_.push_back(ResumeToken::From(h)); }
        const HttpResult& await_resume() const noexcept { return request->result_; }
    };
    // `const HttpResult& r = co_await *request;` inside a task. A stopped task is never resumed.
    Awaiter operator co_await() { return Awaiter{shared_from_this()}; }

private:
    friend class HttpPump;
    friend class Http;
    struct Listener {
        Callback fn;
        Ref<Object> owner;
        bool owned = false;
    };

    bool HasListener() const;
    void Deliver();

    std::string url_;
    HttpResult result_;
    HttpProgress progress_;
    std::vector<Listener> listeners_;
    std::vector<ResumeToken> waiters_;
    std::unique_ptr<HttpTransfer> transfer_;  // while the transfer runs
    HttpPump* pump_ = nullptr;                // while the transfer runs
};

}  // namespace engine::net
