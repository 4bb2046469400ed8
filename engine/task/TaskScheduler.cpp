/*
 * Runs started coroutine tasks and ends them. Start and Resume run a task up to its next wait and
 * then call AfterResume, which ends it if it is done or was stopped. A wait leaves a token in a
 * wait list, or with the task it waits for, and RunFrameWaits, RunEndOfFrame or Finish later
 * resumes it. running_ is the stack of tasks whose code is executing; Stop only marks those,
 * because a frame must not be destroyed while it runs.
 */
#include "engine/task/TaskScheduler.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
namespace {
void LogTaskException(std::exception_ptr ex) {
    try {
        std::rethrow_exception(ex);
    } catch (const std::exception& e) {
        Log::Write(std::string("Task ended with an exception: ") + e.what());
    } catch (...) {
        Log::Write("Task ended with an unknown exception");
    }
}
}  // namespace

TaskScheduler::TaskScheduler() = default;
TaskScheduler::~TaskScheduler() { StopAll(); }

TaskScheduler& TaskScheduler::Current() { return Application::Current().Tasks(); }

CoroutineHandle TaskScheduler::Start(Task task, Behaviour* owner) {
    if (!task.Valid() || task.Done()) return {};
    uint64_t id = nextId_++;
    Task::Handle h = task.handle();
    // This must be set before the first resume: waits copy rootId into their tokens and nested
    // tasks inherit it. The record is also stored before that, so code in the body can already
    // find or stop the task by its id.
    h.promise().rootId = id;
    Record rec;
    rec.task = std::move(task);
    rec.ownerKey = owner ? Ref<Behaviour>(owner).Key() : 0;
    tasks_.emplace(id, std::move(rec));
    if (owner) byOwner_.emplace(Ref<Behaviour>(owner).Key(), id);
    running_.push_back(id);
    h.resume();
    running_.pop_back();
    AfterResume(id);
    return {id};
}

bool TaskScheduler::Alive(uint64_t id) const {
    auto it = tasks_.find(id);
    return it != tasks_.end() && !it->second.stopRequested;
}

bool TaskScheduler::IsRunning(CoroutineHandle handle) const { return Alive(handle.id); }

bool TaskScheduler::Resume(const ResumeToken& token) {
    // The handle may belong to a frame that was destroyed with its task, so the id is checked
    // before the handle is touched.
    if (!token || !Alive(token.taskId)) return false;
    running_.push_back(token.taskId);
    token.handle.resume();
    running_.pop_back();
    AfterResume(token.taskId);
    return true;
}

// Callers pop running_ first, or a stopped task would still find itself on the stack and not be
// finished. If A starts B and B stops A, A is only marked; it ends when its own resume has
// returned.
void TaskScheduler::AfterResume(uint64_t id) {
    auto it = tasks_.find(id);
    if (it == tasks_.end()) return;
    if (it->second.stopRequested) {
        // A task still on the resume stack (it resumed another that stopped it) ends once unwound.
        if (std::find(running_.begin(), running_.end(), id) == running_.end()) Finish(id, true);
        return;
    }
    if (it->second.task.Done()) Finish(id, false);
}

void TaskScheduler::Stop(CoroutineHandle handle) {
    auto it = tasks_.find(handle.id);
    if (it == tasks_.end() || it->second.stopRequested) return;
    it->second.stopRequested = true;
    if (std::find(running_.begin(), running_.end(), handle.id) == running_.end()) Finish(handle.id, true);
}

void TaskScheduler::StopAllOwnedBy(const Behaviour* owner) {
    if (!owner) return;
    uint64_t key = Ref<Behaviour>(const_cast<Behaviour*>(owner)).Key();
    // The ids are copied first because Stop can erase entries from byOwner_ as it ends tasks.
    std::vector<uint64_t> ids;
    auto [b, e] = byOwner_.equal_range(key);
    for (auto it = b; it != e; ++it) ids.push_back(it->second);
    for (uint64_t id : ids) Stop({id});
}

void TaskScheduler::Finish(uint64_t id, bool stopped) {
    auto it = tasks_.find(id);
    if (it == tasks_.end()) return;
    // The record leaves the map before anything else runs: destructors of the task's locals and
    // the waiters may start or stop tasks, which changes tasks_.
    Record rec = std::move(it->second);
    tasks_.erase(it);
    if (rec.ownerKey) {
        auto [b, e] = byOwner_.equal_range(rec.ownerKey);
        for (auto o = b; o != e; ++o)
            if (o->second == id) { byOwner_.erase(o); break; }
    }
    // The exception lives in the frame's promise, so it is read before the frame is destroyed.
    // Tasks waiting by handle on a task that threw are resumed normally; the exception is not
    // passed on to them.
    if (auto ex = rec.task.handle().promise().exception; ex && !stopped) LogTaskException(ex);
    rec.task = Task();  // destroys the frame and every nested frame with their locals
    for (const ResumeToken& w : rec.waiters) {
        if (stopped) Stop({w.taskId});
        else Resume(w);
    }
}

// A wait made in frame 12 is stamped 12: RunFrameWaits keeps it while frameCount is 12 and resumes
// it at 13.
void TaskScheduler::WaitFrame(ResumeToken t) { frameWaits_.push_back({t, Time::frameCount}); }

void TaskScheduler::WaitTime(ResumeToken t, double until, bool unscaled) { timeWaits_.push_back({t, until, unscaled}); }

void TaskScheduler::WaitPredicate(ResumeToken t, std::function<bool()> ready) {
    predWaits_.push_back({t, std::move(ready)});
}

bool TaskScheduler::WaitTask(ResumeToken t, CoroutineHandle other) {
    auto it = tasks_.find(other.id);
    if (it == tasks_.end() || it->second.stopRequested) return false;
    it->second.waiters.push_back(t);
    return true;
}

void TaskScheduler::RunFrameWaits() {
    // Waits registered while this phase runs belong to a later frame: work on what is due now.
    // A frame wait awaited during this frame (in Start or Update) is due in the next one.
    std::vector<ResumeToken> frames;
    std::vector<FrameWait> later;
    for (auto& w : frameWaits_) {
        if (w.frame < Time::frameCount) frames.push_back(w.token);
        else later.push_back(w);
    }
    frameWaits_ = std::move(later);
    // Moving the lists out lets resumed tasks add waits without disturbing the loops below. A
    // WaitSeconds{0} awaited by a task resumed here is first tested in the next run.
    std::vector<TimeWait> times = std::move(timeWaits_);
    timeWaits_.clear();
    std::vector<PredWait> preds = std::move(predWaits_);
    predWaits_.clear();

    for (auto& t : frames) Resume(t);
    const double now = Time::time, unow = Time::unscaledTime;
    for (auto& w : times) {
        if (!Alive(w.token.taskId)) continue;
        if ((w.unscaled ? unow : now) >= w.until) Resume(w.token);
        else timeWaits_.push_back(std::move(w));
    }
    for (auto& w : preds) {
        // This is checked before the predicate is called, because the predicate may refer to
        // locals of a frame that is already destroyed.
        if (!Alive(w.token.taskId)) continue;
        bool ready = false;
        try {
            ready = w.ready();
        } catch (...) {  // the task's own code: it ends like a task that threw
            LogTaskException(std::current_exception());
            Stop({w.token.taskId});
            continue;
        }
        if (ready) Resume(w.token);
        else predWaits_.push_back(std::move(w));
    }
}

void TaskScheduler::RunEndOfFrame() {
    // An EndOfFrame awaited by a task resumed here goes into the emptied list and waits for the
    // next call.
    std::vector<ResumeToken> ends = std::move(endWaits_);
    endWaits_.clear();
    for (auto& t : ends) Resume(t);
}

void TaskScheduler::StopAll() {
    // Ending a task can start another, for example from a destructor, so this repeats until the
    // map is empty. Finish ignores ids that went down with an earlier task.
    while (!tasks_.empty()) {
        std::vector<uint64_t> ids;
        for (auto& [id, rec] : tasks_) ids.push_back(id);
        for (auto id : ids) Finish(id, true);
    }
    frameWaits_.clear();
    endWaits_.clear();
    timeWaits_.clear();
    predWaits_.clear();
}

// --- Waits -----------------------------------------------------------------------------------
void NextFrame::await_suspend(Task::Handle h) { TaskScheduler::Current().WaitFrame(ResumeToken::From(h)); }
void EndOfFrame::await_suspend(Task::Handle h) { TaskScheduler::Current().WaitEndOfFrame(ResumeToken::From(h)); }
void WaitSeconds::await_suspend(Task::Handle h) {
    TaskScheduler::Current().WaitTime(ResumeToken::From(h), Time::time + seconds, false);
}
void WaitSecondsRealtime::await_suspend(Task::Handle h) {
    TaskScheduler::Current().WaitTime(ResumeToken::From(h), Time::unscaledTime + seconds, true);
}
void WaitUntil::await_suspend(Task::Handle h) { TaskScheduler::Current().WaitPredicate(ResumeToken::From(h), predicate); }
void WaitWhile::await_suspend(Task::Handle h) {
    TaskScheduler::Current().WaitPredicate(ResumeToken::From(h), [p = predicate] { return !p(); });
}
bool WaitForTask::await_ready() const { return !TaskScheduler::Current().IsRunning(other); }
void WaitForTask::await_suspend(Task::Handle h) {
    auto& s = TaskScheduler::Current();
    ResumeToken t = ResumeToken::From(h);
    // Without the frame wait, a task that WaitTask refused would stay suspended with nothing to
    // resume it.
    if (!s.WaitTask(t, other)) s.WaitFrame(t);
}

}  // namespace engine
