/*
 * Implements the Tween and Sequence handles as thin forwards to the TweenManager, which holds all
 * the state. Each call first looks up the manager through Manager(), and a dead handle turns the
 * call into a no-op or a zero or false result. Setters write straight into the tween's slot,
 * timing or cold record and return the handle for chaining. Kill, Complete, Restart and the
 * sequence builders pass the index on to the manager.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
// Gives the manager only while the handle still names a live tween, so callers may use index_
// without checking it again. A handle can outlive the Application, which is why that is tested
// before Current() is called.
TweenManager* Manager(const Tween& t) {
    if (!Application::Exists()) return nullptr;
    TweenManager& m = TweenManager::Current();
    return m.Valid(t) ? &m : nullptr;
}
using M = TweenManager;
}  // namespace

bool Tween::IsActive() const { return Manager(*this) != nullptr; }

bool Tween::IsComplete() const {
    auto* m = Manager(*this);
    return m && (m->SlotOf(index_).flags & M::kComplete);
}

bool Tween::IsNested() const {
    auto* m = Manager(*this);
    return m && (m->SlotOf(index_).flags & M::kNested);
}

// A 2 second tween with 3 loops gives 6, or 2 without loops. Endless loops give -1 and a dead
// handle 0, so callers must not take every result as a length.
float Tween::Duration(bool includeLoops) const {
    auto* m = Manager(*this);
    if (!m) return 0;
    const auto& w = m->TimingOf(index_);
    if (!includeLoops) return w.duration;
    return w.loops < 0 ? -1 : w.duration * float(w.loops);
}

Tween& Tween::SetEase(Ease ease) {
    // The ease is read afresh at each step, so changing it mid-run makes the value jump to the new
    // curve at the current progress.
    if (auto* m = Manager(*this)) m->SlotOf(index_).ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    auto* m = Manager(*this);
    if (!m) return *this;
    auto& s = m->SlotOf(index_);
    // kStarted alone is not enough: a tween still waiting out its delay has not started, but its
    // time is already above 0.
    if ((s.flags & (M::kStarted | M::kNested)) || s.time > 0) {
        Log::Write("Tween::SetDelay: set the delay before the tween starts or joins a sequence");
        return *this;
    }
    m->TimingOf(index_).delay = std::max(0.0f, seconds);
    // Stepping reads tBase, tScale and passEnd from the slot, not this timing record, so a timing
    // change is followed by SetWindow.
    m->SetWindow(s);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    auto* m = Manager(*this);
    if (!m) return *this;
    auto& s = m->SlotOf(index_);
    if ((s.flags & (M::kStarted | M::kNested)) || s.time > 0) {
        Log::Write("Tween::SetLoops: set loops before the tween starts or joins a sequence");
        return *this;
    }
    auto& w = m->TimingOf(index_);
    // Any negative count is stored as -1, which Duration tests for, and 0 becomes 1: SetLoops(-5)
    // loops endlessly, SetLoops(0) plays once.
    w.loops = count < 0 ? -1 : std::max(1, count);
    w.loopType = type;
    m->SetWindow(s);
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    if (auto* m = Manager(*this)) {
        auto& s = m->SlotOf(index_);
        // The flag mirrors whether the cold record holds an id, so both must change together; an
        // empty id clears it.
        if (id.empty()) s.flags &= ~M::kHasId;
        else s.flags |= M::kHasId;
        m->ColdOf(index_).id = std::move(id);
    }
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    auto* m = Manager(*this);
    if (!m) return *this;
    auto& s = m->SlotOf(index_);
    if (s.kind != TweenKind::Sequence && s.kind != TweenKind::Float) {
        // Its target is the component it writes to; another one would be written as that type.
        Log::Write("Tween::SetTarget: only sequences and Tweens::To tweens take a target");
        return *this;
    }
    m->SetTargetOf(s, target);
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    // The step reads this flag every frame, so unlike delay and loops it may change while the
    // tween runs.
    if (auto* m = Manager(*this)) {
        auto& s = m->SlotOf(index_);
        if (ignore) s.flags |= M::kUnscaled;
        else s.flags &= ~M::kUnscaled;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (auto* m = Manager(*this)) m->ColdOf(index_).onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (auto* m = Manager(*this)) m->ColdOf(index_).onStepComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* m = Manager(*this)) m->ColdOf(index_).onComplete = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto* m = Manager(*this)) m->KillTop(index_, complete);
}

void Tween::Complete() {
    if (auto* m = Manager(*this)) m->CompleteTop(index_);
}

void Tween::Restart() {
    if (auto* m = Manager(*this)) m->RestartTop(index_);
}

// --- Sequence -----------------------------------------------------------------------------------

namespace {
// Both handles must be alive in the same manager. A dead sequence fails silently and leaves m
// null, while a dead tween is logged; callers touch m only when this returns true.
bool Pair(const Sequence& s, const Tween& t, TweenManager*& m) {
    m = Manager(s);
    if (!m) return false;
    if (!m->Valid(t)) {
        Log::Write("Sequence: the tween to add is no longer alive");
        return false;
    }
    return true;
}
}  // namespace

Sequence& Sequence::Append(Tween t) {
    TweenManager* m;
    // The sequence's present length, without delay or loops, is where the new tween begins:
    // appending to a 2 second sequence places it at 2.
    if (Pair(*this, t, m)) m->AddToSequence(index_, t.handle(), m->TimingOf(index_).duration, false);
    return *this;
}

Sequence& Sequence::Join(Tween t) {
    TweenManager* m;
    // The true marks a join, whose start comes from the last thing added, so the 0 is not a
    // position on the timeline.
    if (Pair(*this, t, m)) m->AddToSequence(index_, t.handle(), 0, true);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween t) {
    TweenManager* m;
    if (Pair(*this, t, m)) m->AddToSequence(index_, t.handle(), at, false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* m = Manager(*this)) m->AddInterval(index_, seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    // Differs from AppendInterval only in the last argument, which asks for the interval at the
    // front.
    if (auto* m = Manager(*this)) m->AddInterval(index_, seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // The true tells an appended callback from one inserted at a chosen time, even when both land
    // on the same moment.
    if (auto* m = Manager(*this)) m->AddCallback(index_, m->TimingOf(index_).duration, std::move(fn), true);
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (auto* m = Manager(*this)) m->AddCallback(index_, at, std::move(fn), false);
    return *this;
}

}  // namespace engine
