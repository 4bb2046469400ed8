#pragma once
// Handles to tweens and sequences run by the TweenManager (engine/tween/TweenManager.h).
//
// A tween starts by itself: it is stepped from the next Tweens phase on (one made during that
// phase, from the following frame). Its start value is taken when it starts, after its delay; a
// tween added to a sequence starts when the sequence reaches it. Durations, delay and loops are
// fixed once the tween has started or has been added to a sequence. A finished tween is killed;
// a handle to a killed tween is inert (every call does nothing, queries read false). A tween whose
// target is destroyed is killed silently (no callbacks); inside a sequence it just stops applying
// and the sequence goes on.
//
// Callbacks: OnStart once, when the tween starts; OnStepComplete at the end of every loop;
// OnComplete once, at the end. Each may be replaced at any time, also from inside a callback. A
// callback may create, kill or complete tweens, this one included; a Complete or Kill(true) asked
// for from inside its own callbacks takes effect when they return, and so does Restart, which
// makes "OnComplete -> Restart" loop the tween.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

class Object;

enum class LoopType : uint8_t { Restart, Yoyo };

// A tween's id: an int or a string (none by default).
class TweenId {
public:
    TweenId() = default;
    TweenId(int v) : kind_(Kind::Int), int_(v) {}  // NOLINT: ids read like plain values
    TweenId(std::string s) : kind_(Kind::String), str_(std::move(s)) {}  // NOLINT
    TweenId(const char* s) : kind_(Kind::String), str_(s) {}  // NOLINT
    TweenId(std::nullptr_t) = delete;
    bool empty() const { return kind_ == Kind::None; }
    bool operator==(const TweenId&) const = default;

private:
    enum class Kind : uint8_t { None, Int, String };
    Kind kind_ = Kind::None;
    int int_ = 0;
    std::string str_;
};

class Tween {
public:
    Tween() = default;

    bool IsActive() const;    // not killed (a finished tween is killed, unless restarted)
    bool IsComplete() const;  // reached its end and is still alive (inside its OnComplete, say)
    bool IsNested() const;    // belongs to a sequence
    float Duration(bool includeLoops = true) const;  // without the delay; -1 for endless loops

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count 1 plays once; -1 (or any negative) loops without end. Yoyo plays every other loop
    // backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetId(TweenId id);
    // For sequences and Tweens::To tweens: the object Kill/Complete/IsTweening by target look for;
    // the tween is killed when it is destroyed. Tweens made on a component have that component as
    // their target already (refused for them, with a log line).
    Tween& SetTarget(Object* target);
    // Step on unscaled time (ignoring Time::timeScale).
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);

    // Stops the tween. With complete, it first jumps to its end as Complete does (a tween looping
    // without end is killed where it stands, without OnComplete).
    void Kill(bool complete = false);
    // Jumps to the end: the rest of the current loop plays out at once (a sequence's callbacks and
    // nested tweens in it run, in time order), the end values are set, OnStepComplete and
    // OnComplete run, and the tween is killed. Does nothing for endless loops or nested tweens.
    void Complete();
    // Back to the start values, delay included, and plays again.
    void Restart();

    uint32_t handle() const { return index_; }
    bool operator==(const Tween&) const = default;

protected:
    friend class TweenManager;
    Tween(uint32_t owner, uint32_t index, uint32_t generation) : owner_(owner), index_(index), generation_(generation) {}
    uint32_t owner_ = 0, index_ = 0, generation_ = 0;
};

// A timeline of tweens, intervals and callbacks. Build it before the next Tweens phase steps it
// (in practice, right where it is made): additions after that are refused with a log line. Callbacks run when the timeline reaches
// them going forward, in time order (at the same time, in the order added); a yoyo's backward
// passes run none. Every loop of a restarting sequence starts from the values its tweens had when
// first started. A sequence's own ease is ignored: it plays in linear time.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tween& t) : Tween(t) {}

    Sequence& Append(Tween t);               // at the end
    Sequence& Join(Tween t);                 // at the start of the last thing added
    Sequence& Insert(float at, Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);  // shifts everything added so far
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    Sequence& SetEase(Ease e) { Tween::SetEase(e); return *this; }
    Sequence& SetDelay(float s) { Tween::SetDelay(s); return *this; }
    Sequence& SetLoops(int n, LoopType t = LoopType::Restart) { Tween::SetLoops(n, t); return *this; }
    Sequence& SetId(TweenId id) { Tween::SetId(std::move(id)); return *this; }
    Sequence& SetTarget(Object* o) { Tween::SetTarget(o); return *this; }
    Sequence& SetIgnoreTimeScale(bool v = true) { Tween::SetIgnoreTimeScale(v); return *this; }
    Sequence& OnStart(std::function<void()> fn) { Tween::OnStart(std::move(fn)); return *this; }
    Sequence& OnStepComplete(std::function<void()> fn) { Tween::OnStepComplete(std::move(fn)); return *this; }
    Sequence& OnComplete(std::function<void()> fn) { Tween::OnComplete(std::move(fn)); return *this; }
};

}  // namespace engine
