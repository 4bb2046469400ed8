/*
 * Keeps tweens in a dense slot array reached through stable handle indices, with timing and rarely
 * read data in arrays indexed by handle. A step goes from Advance to Goto, which turns a time into
 * a pass and a position, then through GotoPasses and EndPass to the values or a sequence's
 * children; Finish then carries out what callbacks asked for meanwhile. User callbacks may kill
 * tweens or create new ones, so after each one the code compares the handle's generation and
 * fetches its slot again. Killing only marks a slot; Compact later removes it and frees its
 * handle.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/ObjectRuntime.h"

namespace engine {
namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
// Numbers each manager, so that Valid refuses a handle made by another one.
uint32_t g_nextOwner = 1;
}  // namespace

TweenManager::TweenManager(Application& app) : app_(app), owner_(g_nextOwner++) {
    hook_ = app.AddFrameHook(FramePhase::Tweens, [this] { Update(Time::deltaTime, Time::unscaledDeltaTime); });
}

// The hook captures `this`, so it must go before the manager does.
TweenManager::~TweenManager() { app_.RemoveFrameHook(hook_); }

TweenManager& TweenManager::Current() { return Application::Current().Service<TweenManager>(); }

// The low 32 bits and the high 32 bits of a key are the two separate arguments of the runtime's
// lookup.
Object* TweenManager::Resolve(const ObjectRuntime& rt, uint64_t key) {
    return rt.Resolve(uint32_t(key), uint32_t(key >> 32));
}

Object* TweenManager::Resolve(uint64_t key) const { return Resolve(ObjectRuntime::Current(), key); }

// kTargeted and `object` change together: the pointer is kept only if the key resolves back to the
// same object.
void TweenManager::SetTargetOf(Slot& s, Object* target) {
    s.target = target ? Ref<Object>(target).Key() : 0;
    const bool held = s.target && Resolve(s.target) == target;
    s.flags = held ? (s.flags | kTargeted) : (s.flags & ~kTargeted);
    s.object = held ? target : nullptr;
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (const Slot& s : slots_)
        if (s.flags & kAlive) ++n;
    return n;
}

// Closes the gaps left by killed tweens without changing the order of the rest, which decides who
// writes last. With A dead in A, B, C, B moves to slot 0 and C to slot 1, and their handles are
// pointed there.
void TweenManager::Compact() {
    size_t w = 0;
    for (size_t r = 0; r < slots_.size(); ++r) {
        if (!(slots_[r].flags & kAlive)) continue;
        if (w != r) slots_[w] = slots_[r];
        handles_[slots_[w].id].slot = uint32_t(w);
        ++w;
    }
    slots_.resize(w);
    // Only now does no slot carry a dead id, so only now may Create hand it out again.
    freeHandles_.insert(freeHandles_.end(), deadHandles_.begin(), deadHandles_.end());
    deadHandles_.clear();
}

// Takes a freed handle, whose generation has already moved on, or grows the by-handle arrays
// together so one index fits them all. The new slot may reallocate slots_, so no Slot reference
// survives this call.
Tween TweenManager::Create(TweenKind kind, Object* target, float duration) {
    uint32_t h;
    if (!freeHandles_.empty()) {
        h = freeHandles_.back();
        freeHandles_.pop_back();
    } else {
        h = uint32_t(handles_.size());
        handles_.push_back({});
        cold_.emplace_back();
        timing_.emplace_back();
    }
    Slot s;
    s.id = h;
    s.kind = kind;
    timing_[h] = Timing{};
    timing_[h].duration = std::max(0.0f, duration);
    s.flags = kAlive | (kind == TweenKind::Sequence ? uint32_t(kSequenceFlag) : 0u);
    SetTargetOf(s, target);
    // Reads timing_ through s.id, so both must be filled in first.
    SetWindow(s);
    handles_[h].slot = uint32_t(slots_.size());
    slots_.push_back(s);
    return Tween(owner_, h, handles_[h].generation);
}

bool TweenManager::Valid(const Tween& t) const {
    return t.owner_ == owner_ && t.index_ < handles_.size() && handles_[t.index_].generation == t.generation_;
}

// Must follow any change of pass, delay, duration or loop type. Example: delay 0.5, duration 2,
// Yoyo, pass 1 spans 2.5 to 4.5 and runs in reverse, so tBase is 4.5 and tScale -0.5; at time 3
// progress is 0.75.
void TweenManager::SetWindow(Slot& s) {
    const Timing& w = timing_[s.id];
    double d = w.duration;
    const double passStart = w.delay + double(w.pass) * d;
    s.passEnd = passStart + d;
    const float inverse = w.duration > 0 ? 1.0f / w.duration : 0;
    if (w.loopType == LoopType::Yoyo && (w.pass & 1)) {
        s.flags |= kReverse;
        s.tBase = s.passEnd;
        s.tScale = -inverse;
    } else {
        s.flags &= ~kReverse;
        s.tBase = passStart;
        s.tScale = inverse;
    }
}

double TweenManager::LocalOf(const Slot& s, double pos) const { return (s.flags & kReverse) ? timing_[s.id].duration - pos : pos; }

// A zero-length pass counts as finished: 1 going forward, 0 in reverse.
float TweenManager::PassT(const Slot& s, double pos) const {
    const float d = timing_[s.id].duration;
    float t = d > 0 ? float(pos / d) : 1.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return (s.flags & kReverse) ? 1 - t : t;
}

void TweenManager::Fire(uint32_t h, std::function<void()> Cold::*which) {
    auto fn = cold_[h].*which;  // a copy: the callback may replace itself or kill the tween
    if (fn) fn();
}

// --- Time ---------------------------------------------------------------------------------------

void TweenManager::Advance(uint32_t h, double tau) {
    const uint32_t gen = handles_[h].generation;
    // While this is set, controls called from callbacks mostly leave a kWant flag for Finish
    // instead of acting in the middle of the step.
    SlotOf(h).flags |= kBusy;
    Goto(h, tau, Mode::Fire);
    Finish(h, gen);
}

// Requests are taken in the order kill, restart, complete. Restart comes before the removal of a
// finished tween, so a restart asked for in onComplete keeps it alive.
void TweenManager::Finish(uint32_t h, uint32_t gen) {
    if (!Alive(h, gen)) return;
    Slot& s = SlotOf(h);
    const uint32_t want = s.flags & kWantAny;
    s.flags &= ~(kBusy | want);
    if (want & kWantKill) {
        if (want & kWantComplete) {
            SlotOf(h).flags |= kBusy;
            CompleteNow(h);
            if (!Alive(h, gen)) return;
        }
        KillNow(h);
    } else if (want & kWantRestart) {
        RestartNow(h);
    } else if (want & kWantComplete) {
        SlotOf(h).flags |= kBusy;
        CompleteNow(h);
        // The completion callbacks may have left new requests; without any, this second call finds
        // kComplete and kills the tween.
        Finish(h, gen);
    } else if (s.flags & kComplete) {
        KillNow(h);
    }
}

void TweenManager::Goto(uint32_t h, double tau, Mode mode) {
    const uint32_t gen = handles_[h].generation;
    Slot* s = &SlotOf(h);
    const bool endless = timing_[h].loops < 0;
    const double d = timing_[h].duration;
    const double total = endless ? kInf : d * timing_[h].loops;
    tau = std::clamp(tau, 0.0, timing_[h].delay + total);
    s->time = tau;
    // A zero-length tween has no position to rewind to, so jumping back always means its start.
    // One that never started has written nothing and is left alone.
    if (tau < timing_[h].delay || (d <= 0 && mode == Mode::JumpBack)) {
        if (s->flags & kStarted) {  // back before the start: start values
            timing_[h].pass = 0;
            s->flags &= ~kComplete;
            SetWindow(*s);
            if (s->flags & kSequenceFlag) DriveTo(h, 0, false);
            else ApplyAt(h, 0);
        }
        return;
    }
    if (!(s->flags & kStarted)) {
        s->flags |= kStarted;
        timing_[h].pass = 0;
        // Passes of no length cannot be told apart by time, so they become one.
        if (d <= 0) timing_[h].loops = 1;
        SetWindow(*s);
        Startup(h);
        if (mode == Mode::Fire) {
            Fire(h, &Cold::onStart);
            if (!Alive(h, gen)) return;
        }
        s = &SlotOf(h);
    }
    const double e = tau - timing_[h].delay;
    int newPass = 0;
    double pos = 0;
    bool finishing = false;
    // The exact end belongs to the last pass, not to one after it. With duration 2 and 3 loops, e
    // = 5 gives pass 2 at 1, while e = 6 gives pass 2 at 2 and finishes; dividing would give pass
    // 3.
    if (d <= 0 || (!endless && e >= total)) {
        newPass = timing_[h].loops - 1;
        pos = d;
        finishing = true;
    } else {
        newPass = int(std::floor(e / d));
        pos = e - double(newPass) * d;
    }
    // Jumps go straight to the pass, skipping those between, and can clear kComplete again when
    // rewinding.
    if (mode != Mode::Fire) {
        timing_[h].pass = newPass;
        SetWindow(*s);
        if (finishing) s->flags |= kComplete;
        else s->flags &= ~kComplete;
        if (s->flags & kSequenceFlag) DriveTo(h, LocalOf(*s, pos), false);
        else ApplyAt(h, PassT(*s, pos));
        return;
    }
    if (s->flags & kComplete) return;
    GotoPasses(h, gen, newPass, pos, finishing);
}

// Ends every pass in between one by one, so a long frame still fires onStepComplete for each. From
// pass 0 to pass 2, EndPass runs twice before the final position is set.
void TweenManager::GotoPasses(uint32_t h, uint32_t gen, int newPass, double pos, bool finishing) {
    while (timing_[h].pass < newPass)
        if (!EndPass(h, gen)) return;
    Slot& s = SlotOf(h);
    if (s.flags & kSequenceFlag) {
        DriveTo(h, LocalOf(s, pos), true);
        if (!Alive(h, gen)) return;
    } else {
        ApplyAt(h, PassT(s, pos));
    }
    if (!finishing || (SlotOf(h).flags & kComplete)) return;
    // Set before the callbacks, so IsTweening already answers false inside them.
    SlotOf(h).flags |= kComplete;
    Fire(h, &Cold::onStepComplete);
    if (!Alive(h, gen)) return;
    Fire(h, &Cold::onComplete);
}

bool TweenManager::EndPass(uint32_t h, uint32_t gen) {
    Slot* s = &SlotOf(h);
    if (s->flags & kSequenceFlag) {
        DriveTo(h, LocalOf(*s, timing_[h].duration), true);
        if (!Alive(h, gen)) return false;
    } else {
        ApplyAt(h, PassT(*s, timing_[h].duration));
    }
    Fire(h, &Cold::onStepComplete);
    if (!Alive(h, gen)) return false;
    s = &SlotOf(h);
    // A pending request stops the tween at this pass's end, before the next one begins.
    if (s->flags & kWantAny) return false;
    ++timing_[h].pass;
    SetWindow(*s);
    // Lets the next pass include items lying exactly at its starting position.
    s->flags &= ~kPassEntered;
    // A Restart sequence silently rewinds its children; a Yoyo one stays at the end, from which
    // LocalOf runs back.
    if ((s->flags & kSequenceFlag) && timing_[h].loopType == LoopType::Restart) DriveTo(h, 0, false);
    return Alive(h, gen);
}

// Does nothing for a finished or endless tween. Skipped passes fire no onStepComplete of their
// own: it fires once here, then onComplete. The final value respects the loop type, so two Yoyo
// passes end at the start value.
void TweenManager::CompleteNow(uint32_t h) {
    const uint32_t gen = handles_[h].generation;
    Slot* s = &SlotOf(h);
    if ((s->flags & kComplete) || timing_[h].loops < 0) return;
    if (!(s->flags & kStarted)) {
        s->flags |= kStarted;
        timing_[h].pass = 0;
        if (timing_[h].duration <= 0) timing_[h].loops = 1;
        SetWindow(*s);
        Startup(h);
        Fire(h, &Cold::onStart);
        if (!Alive(h, gen)) return;
        s = &SlotOf(h);
    }
    const int last = timing_[h].loops - 1;
    if (s->flags & kSequenceFlag) {
        DriveTo(h, LocalOf(*s, timing_[h].duration), true);  // the rest of this loop plays out
        if (!Alive(h, gen)) return;
        s = &SlotOf(h);
        if (timing_[h].pass != last) {
            timing_[h].pass = last;
            SetWindow(*s);
            // The passes skipped in between, and the last one, are set without callbacks.
            DriveTo(h, LocalOf(*s, timing_[h].duration), false);
            s = &SlotOf(h);
        }
    } else {
        timing_[h].pass = last;
        SetWindow(*s);
        ApplyAt(h, PassT(*s, timing_[h].duration));
        s = &SlotOf(h);
    }
    s->time = timing_[h].delay + double(timing_[h].duration) * timing_[h].loops;
    s->flags |= kComplete;
    Fire(h, &Cold::onStepComplete);
    if (!Alive(h, gen)) return;
    Fire(h, &Cold::onComplete);
}

// kStarted stays set, so Startup and onStart do not run again; the delay is waited out again
// because time returns to 0.
void TweenManager::RestartNow(uint32_t h) {
    Slot& s = SlotOf(h);
    s.flags &= ~(kComplete | kPassEntered);
    if (s.flags & kStarted) {
        timing_[h].pass = 0;
        SetWindow(s);
        if (s.flags & kSequenceFlag) DriveTo(h, 0, false);
        else ApplyAt(h, 0);
    }
    SlotOf(h).time = 0;
    cold_[h].local = 0;
}

// Raising the generation invalidates outstanding handles and tells callers further up the stack to
// stop. No callback fires.
void TweenManager::KillNow(uint32_t h) {
    Slot& s = SlotOf(h);
    if (!(s.flags & kAlive)) return;
    s.flags &= ~kAlive;
    ++handles_[h].generation;
    deadHandles_.push_back(h);
    // Taken out first, because clearing the cold data would lose the list of children to kill.
    std::vector<Item> items = std::move(cold_[h].items);
    cold_[h] = Cold{};  // lets go of the callbacks now
    for (const Item& it : items)
        if (it.child >= 0) KillNow(uint32_t(it.child));
}

// --- Controls -----------------------------------------------------------------------------------

void TweenManager::KillTop(uint32_t h, bool complete) {
    Slot& s = SlotOf(h);
    if (s.flags & kNested) {
        Log::Write("Tween::Kill: a tween inside a sequence is controlled by its sequence; kill the sequence");
        return;
    }
    // A plain kill works even in mid-step, as the step checks Alive after callbacks; completing
    // first has to wait for Finish.
    if (s.flags & kBusy) {
        if (complete) s.flags |= kWantKill | kWantComplete;
        else KillNow(h);
        return;
    }
    const uint32_t gen = handles_[h].generation;
    if (complete && timing_[h].loops >= 0) {
        s.flags |= kBusy;
        CompleteNow(h);
        if (!Alive(h, gen)) return;
        // Requests made by the completion callbacks are dropped, since the kill follows
        // regardless.
        SlotOf(h).flags &= ~(kBusy | kWantAny);
    }
    KillNow(h);
}

void TweenManager::CompleteTop(uint32_t h) {
    Slot& s = SlotOf(h);
    if (s.flags & kNested) {
        Log::Write("Tween::Complete: a tween inside a sequence is controlled by its sequence");
        return;
    }
    if (timing_[h].loops < 0) return;
    if (s.flags & kBusy) {
        s.flags |= kWantComplete;
        return;
    }
    const uint32_t gen = handles_[h].generation;
    s.flags |= kBusy;
    CompleteNow(h);
    // Removes the completed tween, unless a callback asked for a restart.
    Finish(h, gen);
}

void TweenManager::RestartTop(uint32_t h) {
    Slot& s = SlotOf(h);
    if (s.flags & kNested) {
        Log::Write("Tween::Restart: a tween inside a sequence is controlled by its sequence");
        return;
    }
    if (s.flags & kBusy) s.flags |= kWantRestart;
    else RestartNow(h);
}

// --- Queries ------------------------------------------------------------------------------------

bool TweenManager::IsTweening(uint64_t targetKey) const {
    for (const Slot& s : slots_)
        if ((s.flags & (kAlive | kComplete)) == kAlive && s.target == targetKey) return true;
    return false;
}

bool TweenManager::IsTweening(const TweenId& id) const {
    // The flag is tested first, so cold data is read only for tweens that have an id.
    for (const Slot& s : slots_)
        if ((s.flags & (kAlive | kComplete | kHasId)) == (kAlive | kHasId) && cold_[s.id].id == id) return true;
    return false;
}

// Returns handle indices, not slots, so the caller can kill or create tweens while walking the
// list. Nested tweens are left out because the controls refuse them.
std::vector<uint32_t> TweenManager::TopLevel(const std::function<bool(const Slot&, const Cold&)>& match) const {
    std::vector<uint32_t> out;
    for (const Slot& s : slots_)
        if ((s.flags & (kAlive | kNested)) == kAlive && match(s, cold_[s.id])) out.push_back(s.id);
    return out;
}

}  // namespace engine
