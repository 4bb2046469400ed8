// Sequences: driving the nested tweens and callbacks of a timeline, and building it.
#include <algorithm>

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void TweenManager::DriveTo(uint32_t h, double toLocal, bool fire) {
    if (fire && toLocal >= cold_[h].local) DriveForward(h, toLocal);
    else DriveJump(h, toLocal);
}

// Forward with callbacks, in sub-steps that stop at every start, end and callback time, so that
// whatever falls due in one frame happens in time order.
void TweenManager::DriveForward(uint32_t h, double to) {
    const uint32_t gen = handles_[h].generation;
    double cur = cold_[h].local;
    if (!(SlotOf(h).flags & kPassEntered)) {
        SlotOf(h).flags |= kPassEntered;
        if (!ProcessAt(h, gen, cur, true, cur)) return;
    }
    while (cur < to) {
        double e = NextBoundary(h, cur, to);
        if (!ProcessAt(h, gen, cur, false, e)) return;
        cold_[h].local = cur = e;
    }
    cold_[h].local = to;
}

double TweenManager::NextBoundary(uint32_t h, double cur, double to) const {
    double best = to;
    for (const Item& it : cold_[h].items) {
        if (it.at > cur && it.at < best) best = it.at;
        double end = it.at + it.span;
        if (it.child >= 0 && end > cur && end < best) best = end;
    }
    return best;
}

// Brings every item due by `e` up to it, in the order added: callbacks in (lo, e] (or [lo, e]),
// tweens reached by e. False when the sequence was killed meanwhile.
bool TweenManager::ProcessAt(uint32_t h, uint32_t gen, double lo, bool includeLo, double e) {
    for (size_t i = 0; i < cold_[h].items.size(); ++i) {
        const Item& it = cold_[h].items[i];
        const double at = it.at;
        if (it.child < 0) {
            if ((includeLo ? at >= lo : at > lo) && at <= e) {
                FireCallback(h, i);
                if (!Alive(h, gen)) return false;
            }
            continue;
        }
        if (e < at) continue;
        const auto c = uint32_t(it.child);
        const double tau = std::min(e - at, it.span);
        const Slot& cs = SlotOf(c);
        if (cs.time >= 0 && cs.time >= tau) continue;
        Goto(c, tau, Mode::Fire);
        if (!Alive(h, gen)) return false;
    }
    return true;
}

void TweenManager::FireCallback(uint32_t seq, size_t item) {
    auto fn = cold_[seq].items[item].callback;  // a copy: the callback may kill the sequence
    if (fn) fn();
}

// Sets the nested tweens to where the timeline is at `to`, without callbacks: in the order added
// going forward, in reverse going back (so the earliest tween on a property writes last).
void TweenManager::DriveJump(uint32_t h, double to) {
    const uint32_t gen = handles_[h].generation;
    const bool forward = to >= cold_[h].local;
    const size_t n = cold_[h].items.size();
    for (size_t k = 0; k < n && k < cold_[h].items.size(); ++k) {
        const Item& it = cold_[h].items[forward ? k : n - 1 - k];
        if (it.child < 0) continue;
        const auto c = uint32_t(it.child);
        const double tau = std::clamp(to - it.at, 0.0, it.span);
        const Slot& cs = SlotOf(c);
        if (cs.time < 0 ? to < it.at : cs.time == tau) continue;  // not reached yet, or already there
        Goto(c, tau, forward ? Mode::JumpForward : Mode::JumpBack);
        if (!Alive(h, gen)) return;
    }
    cold_[h].local = to;
}

// --- Building -----------------------------------------------------------------------------------

bool TweenManager::Building(uint32_t seq) const {
    const Slot& s = SlotOf(seq);
    if (!(s.flags & kSequenceFlag)) {
        Log::Write("Sequence: the handle is not a sequence");
        return false;
    }
    if ((s.flags & (kStarted | kNested)) || s.time > 0) {
        Log::Write("Sequence: it has started or sits in another sequence; build it right where it is made");
        return false;
    }
    return true;
}

bool TweenManager::AddToSequence(uint32_t seq, uint32_t child, double at, bool join) {
    if (!Building(seq)) return false;
    Slot& c = SlotOf(child);
    if (child == seq || (c.flags & (kStarted | kNested)) || c.time > 0) {
        Log::Write("Sequence: a tween can join a sequence only before it starts, and only one");
        return false;
    }
    if (timing_[child].loops < 0) {
        Log::Write("Sequence: a tween looping without end cannot sit in a sequence; it plays once there");
        timing_[child].loops = 1;
    }
    Cold& cold = cold_[seq];
    if (join) at = cold.lastInsert;
    at = std::max(0.0, at);
    double span = double(timing_[child].delay) + double(timing_[child].duration) * timing_[child].loops;
    c.flags |= kNested;
    c.time = -1;
    cold.items.push_back({at, span, int64_t(child), {}});
    cold.lastInsert = at;
    Slot& s = SlotOf(seq);
    timing_[seq].duration = float(std::max(double(timing_[seq].duration), at + span));
    SetWindow(s);
    return true;
}

void TweenManager::AddCallback(uint32_t seq, double at, std::function<void()> fn, bool append) {
    if (!Building(seq)) return;
    at = std::max(0.0, at);
    cold_[seq].items.push_back({at, 0, -1, std::move(fn)});
    if (append) cold_[seq].lastInsert = at;
    Slot& s = SlotOf(seq);
    timing_[seq].duration = float(std::max(double(timing_[seq].duration), at));
    SetWindow(s);
}

void TweenManager::AddInterval(uint32_t seq, double seconds, bool prepend) {
    if (!Building(seq) || seconds <= 0) return;
    Slot& s = SlotOf(seq);
    Cold& cold = cold_[seq];
    if (prepend) {
        for (Item& it : cold.items) it.at += seconds;
        cold.lastInsert += seconds;
    } else {
        cold.lastInsert = timing_[seq].duration;
    }
    timing_[seq].duration = float(timing_[seq].duration + seconds);
    SetWindow(s);
}

}  // namespace engine
