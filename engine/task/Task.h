#pragma once
// Frame-driven tasks on C++20 coroutines. A function returning `engine::Task` is a task body:
//
//   engine::Task Blink(Image* img) {
//       co_await engine::WaitSeconds{0.5f};    // scaled time
//       co_await engine::NextFrame{};          // the Tasks phase of the next frame
//       co_await engine::WaitUntil{[&] { return ready; }};
//       co_await Other();                      // nested: runs at once, resumes here when it ends
//   }
//   CoroutineHandle h = behaviour->StartCoroutine(Blink(img));
//
// A Task does nothing until it is started (Behaviour::StartCoroutine, TaskScheduler::Start) or
// awaited by a running task. Started, it runs at once up to its first wait. A stopped task's
// frame is destroyed with its locals; a task awaiting a stopped task (by handle) is stopped too.
// An exception escaping a task body is logged by the loop (the task ends), never swallowed.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// Names a started task; empty (id 0) when nothing was started.
struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

class Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the awaiting task, for a nested task
        uint64_t rootId = 0;                   // the started task this frame runs under
        std::exception_ptr exception;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool Valid() const { return bool(h_); }
    bool Done() const { return h_ && h_.done(); }
    Handle handle() const { return h_; }
    Handle Release() { return std::exchange(h_, {}); }

    // Awaiting a Task runs it nested inside the awaiting task.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().rootId = parent.promise().rootId;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };
    Awaiter operator co_await() & { return Awaiter{h_}; }
    Awaiter operator co_await() && { return Awaiter{h_}; }

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// What a wait hands to whoever resumes it later (the scheduler, a network pump). Resuming goes
// through TaskScheduler::Resume, which drops the token when its task has been stopped meanwhile.
struct ResumeToken {
    uint64_t taskId = 0;
    std::coroutine_handle<> handle;
    explicit operator bool() const { return taskId != 0; }
    static ResumeToken From(Task::Handle h) { return {h.promise().rootId, h}; }
};

// --- Waits -----------------------------------------------------------------------------------
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame (after LateUpdate and scene activation, before the
// deferred destroys).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Scaled time; resumes in the Tasks phase of the first frame at or after the deadline.
struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Unscaled time.
struct WaitSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Goes on at once when the predicate already holds; otherwise tests it in each Tasks phase.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Waits for another started task to end; when that task is stopped, the waiting task is stopped.
struct WaitForTask {
    CoroutineHandle other;
    bool await_ready() const;
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};
inline WaitForTask operator co_await(CoroutineHandle h) { return WaitForTask{h}; }

}  // namespace engine
