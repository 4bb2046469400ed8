#pragma once
// Runs started tasks for the current Application. Frame waits resume in the Tasks phase (after
// Update), end-of-frame waits in the EndOfFrame phase. A task owned by a behaviour stops when
// that behaviour's object is deactivated or destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/task/Task.h"

namespace engine {

class Behaviour;

class TaskScheduler {
public:
    TaskScheduler();
    ~TaskScheduler();
    static TaskScheduler& Current();  // of the current Application

    // Starts the task at once; `owner` may be null for a task owned by nobody (stopped only by
    // handle or when the application ends).
    CoroutineHandle Start(Task task, Behaviour* owner);
    // Safe from inside the task itself: it then ends at its next wait.
    void Stop(CoroutineHandle handle);
    void StopAllOwnedBy(const Behaviour* owner);
    bool IsRunning(CoroutineHandle handle) const;
    size_t RunningCount() const { return tasks_.size(); }

    // Resumes a suspended task; returns false (doing nothing) when its task is gone.
    bool Resume(const ResumeToken& token);

    void WaitFrame(ResumeToken t);  // resumes in a later frame than the one it was awaited in
    void WaitEndOfFrame(ResumeToken t) { endWaits_.push_back(t); }
    void WaitTime(ResumeToken t, double until, bool unscaled);
    void WaitPredicate(ResumeToken t, std::function<bool()> ready);
    // Returns false when `other` is not running (the waiter goes on at once).
    bool WaitTask(ResumeToken t, CoroutineHandle other);

    // Frame phases, called by the Application.
    void RunFrameWaits();
    void RunEndOfFrame();
    void StopAll();

private:
    struct Record {
        Task task;
        uint64_t ownerKey = 0;
        bool stopRequested = false;
        std::vector<ResumeToken> waiters;  // tasks awaiting this one by handle
    };
    struct FrameWait { ResumeToken token; int64_t frame; };
    struct TimeWait { ResumeToken token; double until; bool unscaled; };
    struct PredWait { ResumeToken token; std::function<bool()> ready; };

    bool Alive(uint64_t id) const;
    void AfterResume(uint64_t id);
    void Finish(uint64_t id, bool stopped);

    uint64_t nextId_ = 1;
    std::unordered_map<uint64_t, Record> tasks_;
    std::unordered_multimap<uint64_t, uint64_t> byOwner_;
    std::vector<uint64_t> running_;
    std::vector<FrameWait> frameWaits_;
    std::vector<ResumeToken> endWaits_;
    std::vector<TimeWait> timeWaits_;
    std::vector<PredWait> predWaits_;
};

}  // namespace engine
