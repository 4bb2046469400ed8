#pragma once
// The tween runner: a per-application service that steps every running tween once a frame in
// the Tweens phase, over Time::deltaTime (Time::unscaledDeltaTime for tweens that ignore the time
// scale). Tweens live in one flat array in creation order (a newer tween on the same property
// applies last, so it wins); simple tweens step without allocating or calling through
// std::function. Made through engine/tween/Tweens.h; controlled through Tween handles.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Application;
class ObjectRuntime;

enum class TweenKind : uint8_t {
    Sequence, Float,
    Move, MoveX, MoveY, MoveZ, LocalMove, LocalMoveX, LocalMoveY, LocalMoveZ,
    AnchorMove, AnchorMoveX, AnchorMoveY,
    Scale, LocalRotate, Jump, LocalJump, PunchScale, PunchPosition, ShakeRotation,
    CanvasFade, GraphicFade, GraphicColor, SpriteFade, SpriteColor, TextMeshFade, TextMeshColor,
    TextType, TextMeshType, TextScramble, TextMeshScramble,
};

class TweenManager {
public:
    explicit TweenManager(Application& app);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Current();

    // One step of every running tween (the Tweens phase calls it with the frame's times).
    void Update(float deltaTime, float unscaledDeltaTime);
    size_t ActiveCount() const;  // live tweens, nested ones included

    // --- used by Tween, Sequence and Tweens ---------------------------------------------------
    struct Slot {  // hot: what a simple tween's step reads, in 88 bytes
        double time = 0;  // along its own timeline, delay included; -1: not reached by its sequence
        double passEnd = 0;
        // The current pass's linear progress is (time - tBase) * tScale: from its start forward,
        // or from its end backward when the pass runs in reverse (set by SetWindow).
        double tBase = 0;
        uint64_t target = 0;  // Ref key of the target, 0 for none
        Object* object = nullptr;  // the target while kTargeted
        float tScale = 0;
        float from[4] = {}, to[4] = {};
        uint32_t id = 0;
        uint32_t flags = 0;
        TweenKind kind = TweenKind::Float;
        Ease ease = Ease::OutQuad;
    };
    // The timeline a slot's window is worked out from: read only when a pass begins or ends, so
    // kept apart from the slots, by handle, where the tight step does not stream through it. A
    // callback may create tweens and move it: it is indexed afresh rather than held by reference.
    struct Timing {
        float duration = 0, delay = 0;
        int32_t loops = 1;  // -1: endless
        int32_t pass = 0;
        LoopType loopType = LoopType::Restart;
    };
    struct Item {
        double at = 0;
        double span = 0;    // a tween's delay plus its loops
        int64_t child = -1; // handle index of a tween, -1 for a callback
        std::function<void()> callback;
    };
    struct Cold {
        TweenId id;
        std::function<void()> onStart, onStepComplete, onComplete;
        std::function<float()> getter;
        std::function<void(float)> setter;
        std::string text;
        float p[4] = {};  // the kind's own settings (jump power, vibrato, ...)
        uint32_t seed = 0;
        std::vector<Item> items;
        double lastInsert = 0;
        double local = 0;  // sequences: position on the timeline of the current pass
    };
    enum Flag : uint32_t {
        kAlive = 1u << 0, kStarted = 1u << 1, kComplete = 1u << 2, kNested = 1u << 3,
        kSequenceFlag = 1u << 4, kBusy = 1u << 5, kReverse = 1u << 6, kUnscaled = 1u << 7,
        kPassEntered = 1u << 8, kWantComplete = 1u << 9, kWantKill = 1u << 10, kWantRestart = 1u << 11,
        kHasId = 1u << 12,
        kTargeted = 1u << 13,  // has a target, held in `object`, still alive when last checked
        kWantAny = kWantComplete | kWantKill | kWantRestart,
    };

    Tween Create(TweenKind kind, Object* target, float duration);
    bool Valid(const Tween& t) const;
    Slot& SlotOf(uint32_t h) { return slots_[handles_[h].slot]; }
    const Slot& SlotOf(uint32_t h) const { return slots_[handles_[h].slot]; }
    Cold& ColdOf(uint32_t h) { return cold_[h]; }
    Timing& TimingOf(uint32_t h) { return timing_[h]; }
    const Timing& TimingOf(uint32_t h) const { return timing_[h]; }

    // Controls (handle index of a valid tween).
    void KillTop(uint32_t h, bool complete);
    void CompleteTop(uint32_t h);
    void RestartTop(uint32_t h);
    bool AddToSequence(uint32_t seq, uint32_t child, double at, bool join);
    void AddCallback(uint32_t seq, double at, std::function<void()> fn, bool append);
    void AddInterval(uint32_t seq, double seconds, bool prepend);
    bool Building(uint32_t seq) const;  // a sequence not started yet (logs when not)

    // Queries and bulk controls; targets by Ref key.
    bool IsTweening(uint64_t targetKey) const;
    bool IsTweening(const TweenId& id) const;
    std::vector<uint32_t> TopLevel(const std::function<bool(const Slot&, const Cold&)>& match) const;

private:
    struct Handle { uint32_t slot = 0; uint32_t generation = 1; };

    bool Alive(uint32_t h, uint32_t gen) const { return handles_[h].generation == gen; }
    void SetWindow(Slot& s);
    void Advance(uint32_t h, double tau);            // a top-level step, with deferred requests
    void Finish(uint32_t h, uint32_t gen);
    // Fire: forward with callbacks; the jumps set the state silently (JumpBack when rewinding).
    enum class Mode { Fire, JumpForward, JumpBack };
    void Goto(uint32_t h, double tau, Mode mode);
    void GotoPasses(uint32_t h, uint32_t gen, int newPass, double pos, bool finishing);
    bool EndPass(uint32_t h, uint32_t gen);  // false: stop advancing (killed or asked to)
    double LocalOf(const Slot& s, double pos) const;
    float PassT(const Slot& s, double pos) const;
    void CompleteNow(uint32_t h);
    void RestartNow(uint32_t h);
    void KillNow(uint32_t h);
    void Fire(uint32_t h, std::function<void()> Cold::*which);
    void FireCallback(uint32_t seq, size_t item);

    // Sequences (TweenSequence.cpp).
    void DriveTo(uint32_t h, double toLocal, bool fire);
    void DriveForward(uint32_t h, double to);
    void DriveJump(uint32_t h, double to);
    bool ProcessAt(uint32_t h, uint32_t gen, double lo, bool includeLo, double e);
    double NextBoundary(uint32_t h, double cur, double to) const;

    // Values (TweenApply.cpp).
    void Startup(uint32_t h);
    void ApplyAt(uint32_t h, float t);  // t: linear progress of the current pass, 0..1
    size_t StepSimple(size_t i, size_t n, double deltaTime);  // scaled-time tweens with a target
    void StepOne(Slot& s, double deltaTime, double unscaledDeltaTime, const ObjectRuntime& rt);
    void CheckTargets(const ObjectRuntime& rt);  // drops kTargeted from tweens whose object has gone
    static void Apply(Slot& s, Object* target, float t, Cold* cold);
    static Object* Resolve(const ObjectRuntime& rt, uint64_t key);  // the object a Ref key names, if alive
    Object* Resolve(uint64_t key) const;
    void SetTargetOf(Slot& s, Object* target);  // its key, and the object held while it resolves
    void Compact();

    Application& app_;
    int hook_ = 0;
    uint32_t owner_ = 0;
    std::vector<Slot> slots_;
    std::vector<Handle> handles_;
    std::vector<Cold> cold_;
    std::vector<Timing> timing_;  // by handle, as cold_
    std::vector<uint32_t> freeHandles_;
    std::vector<uint32_t> deadHandles_;  // free once their slots are compacted
    bool stepping_ = false;
    uint64_t checkedAt_ = 0;  // the runtime's count of objects gone when the targets were last checked
    friend class Tween;
    friend class Sequence;
};

}  // namespace engine
