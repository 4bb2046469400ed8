// What each kind of tween reads when it starts and writes as it runs, and the per-frame step
// (here so that writing a value inlines into it).
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/loop/Time.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/TextMesh.h"
#include "engine/object/ObjectRuntime.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Slot = TweenManager::Slot;
using Kind = TweenKind;

void Put(float* v, Vector3 a) { v[0] = a.x, v[1] = a.y, v[2] = a.z; }
void Put(float* v, Color c) { v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a; }
void Put(float* v, Quaternion q) { v[0] = q.x, v[1] = q.y, v[2] = q.z, v[3] = q.w; }
Vector3 Vec(const float* v) { return {v[0], v[1], v[2]}; }
float Lerp(float a, float b, float u) { return a + (b - a) * u; }
Vector3 Lerp3(const Slot& s, float u) {
    return {Lerp(s.from[0], s.to[0], u), Lerp(s.from[1], s.to[1], u), Lerp(s.from[2], s.to[2], u)};
}
// Lerp3 on all four lanes at once (the fourth is unused), for the hot step.
typedef float Lanes __attribute__((vector_size(16)));
[[gnu::always_inline]] inline Vector3 Lerp4Xyz(const Slot& s, float u) {
    Lanes from, to;
    std::memcpy(&from, s.from, sizeof from);
    std::memcpy(&to, s.to, sizeof to);
    const Lanes v = from + (to - from) * u;
    return {v[0], v[1], v[2]};
}
Color LerpColor(const Slot& s, float u) {
    return {Lerp(s.from[0], s.to[0], u), Lerp(s.from[1], s.to[1], u), Lerp(s.from[2], s.to[2], u),
            Lerp(s.from[3], s.to[3], u)};
}
float WrapDelta(float d) { return d - 360.0f * std::floor((d + 180.0f) / 360.0f); }

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t x = a * 0x9E3779B9u ^ (b + 0x7F4A7C15u) * 0x85EBCA6Bu ^ (c + 0x165667B1u) * 0xC2B2AE35u;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    return x ^ (x >> 16);
}
float Hash01(uint32_t a, uint32_t b, uint32_t c) { return float(Hash(a, b, c) >> 8) / float(1u << 24); }
float Smooth(float f) { return 0.5f - 0.5f * std::cos(3.14159265f * f); }

// A decaying swing through n segments: out to +1, back past 0 by `elasticity`, and so on, to 0.
float PunchWaypoint(int k, int n, float elasticity) {
    if (k <= 0 || k >= n) return 0;
    float a = 1 - float(k - 1) / float(n - 1);
    return (k % 2) ? a : -elasticity * a;
}
float PunchWave(float t, int n, float elasticity) {
    if (t >= 1) return 0;
    float x = t * n;
    int k = int(x);
    return Lerp(PunchWaypoint(k, n, elasticity), PunchWaypoint(k + 1, n, elasticity), Smooth(x - k));
}

// Like the punch, with each waypoint's size and sign drawn per axis.
float ShakeWaypoint(const TweenManager::Cold& s, int k, int n, int axis) {
    if (k <= 0 || k >= n) return 0;
    float randomness = s.p[1];
    float mag = std::fmax(0.0f, 1 - randomness / 180.0f * Hash01(s.seed, uint32_t(k), uint32_t(axis)));
    float sign = (k % 2) ? 1.0f : -1.0f;
    if (Hash01(s.seed, uint32_t(k), uint32_t(axis + 3)) < randomness / 360.0f) sign = -sign;
    float fade = s.p[2] > 0 ? 1 - float(k - 1) / float(n - 1) : 1;
    return sign * mag * fade;
}
float ShakeWave(const TweenManager::Cold& s, float t, int n, int axis) {
    if (t >= 1) return 0;
    float x = t * n;
    int k = int(x);
    return Lerp(ShakeWaypoint(s, k, n, axis), ShakeWaypoint(s, k + 1, n, axis), Smooth(x - k));
}

float Hop(float t, float count) {
    if (t >= 1 || count <= 0) return 0;
    float x = t * count;
    float f = x - std::floor(x);
    return 4 * f * (1 - f);
}

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
// The first k code points of s.
std::string Prefix(const std::string& s, size_t k) {
    size_t i = 0, seen = 0;
    for (; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == k) break;
    return s.substr(0, i);
}

std::string Typed(const TweenManager::Cold& s, const std::string& full, float u, bool scramble) {
    size_t count = size_t(s.p[0]);
    size_t k = u >= 1 ? count : std::min(count, size_t(u * float(count)));
    std::string out = Prefix(full, k);
    if (scramble)
        for (size_t i = k; i < count; ++i) out += char('0' + Hash(s.seed, uint32_t(Time::frameCount), uint32_t(i)) % 10);
    return out;
}

Transform* AsTransform(Object* o) { return static_cast<Transform*>(o); }

constexpr uint32_t kFastMask = TweenManager::kAlive | TweenManager::kStarted | TweenManager::kNested |
                               TweenManager::kSequenceFlag | TweenManager::kComplete | TweenManager::kBusy;
constexpr uint32_t kFastWant = TweenManager::kAlive | TweenManager::kStarted;
// The tight loop also leaves out tweens without a target and those on unscaled time.
constexpr uint32_t kTightMask = kFastMask | TweenManager::kTargeted | TweenManager::kUnscaled;
constexpr uint32_t kTightWant = kFastWant | TweenManager::kTargeted;

// Kind and ease read as one 16-bit value, so the most common pair is told with one compare.
static_assert(offsetof(Slot, ease) == offsetof(Slot, kind) + 1 && sizeof(Kind) == 1 && sizeof(Ease) == 1);
constexpr uint16_t KindEase(Kind kind, Ease ease) {
    return std::endian::native == std::endian::little ? uint16_t(uint16_t(kind) | uint16_t(ease) << 8)
                                                      : uint16_t(uint16_t(kind) << 8 | uint16_t(ease));
}
[[gnu::always_inline]] inline uint16_t KindEaseOf(const Slot& s) {
    uint16_t v;
    std::memcpy(&v, &s.kind, sizeof v);
    return v;
}

}  // namespace

void TweenManager::Startup(uint32_t h) {
    Slot& s = SlotOf(h);
    Cold& cold = cold_[h];
    if (s.kind == Kind::Float) {
        s.from[0] = cold.getter ? cold.getter() : 0;
        return;
    }
    Object* o = s.target ? Resolve(s.target) : nullptr;
    if (!o) return;
    switch (s.kind) {
        case Kind::Move: case Kind::Jump: Put(s.from, AsTransform(o)->position()); break;
        case Kind::MoveX: s.from[0] = AsTransform(o)->position().x; break;
        case Kind::MoveY: s.from[0] = AsTransform(o)->position().y; break;
        case Kind::MoveZ: s.from[0] = AsTransform(o)->position().z; break;
        case Kind::LocalMove: case Kind::LocalJump: case Kind::PunchPosition:
            Put(s.from, AsTransform(o)->localPosition);
            break;
        case Kind::LocalMoveX: s.from[0] = AsTransform(o)->localPosition.x; break;
        case Kind::LocalMoveY: s.from[0] = AsTransform(o)->localPosition.y; break;
        case Kind::LocalMoveZ: s.from[0] = AsTransform(o)->localPosition.z; break;
        case Kind::AnchorMove: Put(s.from, Vector3(static_cast<RectTransform*>(o)->anchoredPosition())); break;
        case Kind::AnchorMoveX: s.from[0] = static_cast<RectTransform*>(o)->anchoredPosition().x; break;
        case Kind::AnchorMoveY: s.from[0] = static_cast<RectTransform*>(o)->anchoredPosition().y; break;
        case Kind::Scale: case Kind::PunchScale: Put(s.from, AsTransform(o)->localScale); break;
        case Kind::LocalRotate: {
            Vector3 e = AsTransform(o)->localEulerAngles();
            Put(s.from, e);
            for (int i = 0; i < 3; ++i) s.to[i] = s.from[i] + WrapDelta(s.to[i] - s.from[i]);  // the short way
            break;
        }
        case Kind::ShakeRotation: Put(s.from, AsTransform(o)->localRotation); break;
        case Kind::CanvasFade: s.from[0] = static_cast<CanvasGroup*>(o)->alpha; break;
        case Kind::GraphicFade: s.from[0] = static_cast<Graphic*>(o)->color.a; break;
        case Kind::GraphicColor: Put(s.from, static_cast<Graphic*>(o)->color); break;
        case Kind::SpriteFade: s.from[0] = static_cast<SpriteRenderer*>(o)->color.a; break;
        case Kind::SpriteColor: Put(s.from, static_cast<SpriteRenderer*>(o)->color); break;
        case Kind::TextMeshFade: s.from[0] = static_cast<TextMesh*>(o)->color.a; break;
        case Kind::TextMeshColor: Put(s.from, static_cast<TextMesh*>(o)->color); break;
        case Kind::TextType: case Kind::TextMeshType: case Kind::TextScramble: case Kind::TextMeshScramble:
            cold.p[0] = float(CodePoints(cold.text));
            break;
        default: break;
    }
}

void TweenManager::ApplyAt(uint32_t h, float t) {
    Slot& s = SlotOf(h);
    Object* o = s.target ? Resolve(s.target) : nullptr;
    if (s.target && !o) return;  // target gone: nothing to write
    Apply(s, o, t, &cold_[h]);
}

namespace {
[[gnu::always_inline]] inline float Eased(const TweenManager::Slot& s, float t) {
    return s.ease == Ease::OutQuad ? t * (2 - t) : EvaluateEase(s.ease, t);
}

// The common simple kinds, small enough to inline into the step. False for any other kind.
[[gnu::always_inline]] inline bool ApplySimple(TweenManager::Slot& s, Object* o, float t) {
    if (s.kind == Kind::LocalMove) {  // the most common by far: tested before the jump table
        AsTransform(o)->localPosition = Lerp3(s, Eased(s, t));
        return true;
    }
    switch (s.kind) {
        case Kind::LocalMoveX: AsTransform(o)->localPosition.x = Lerp(s.from[0], s.to[0], Eased(s, t)); return true;
        case Kind::LocalMoveY: AsTransform(o)->localPosition.y = Lerp(s.from[0], s.to[0], Eased(s, t)); return true;
        case Kind::Scale: AsTransform(o)->localScale = Lerp3(s, Eased(s, t)); return true;
        case Kind::CanvasFade: static_cast<CanvasGroup*>(o)->alpha = Lerp(s.from[0], s.to[0], Eased(s, t)); return true;
        case Kind::GraphicFade: static_cast<Graphic*>(o)->color.a = Lerp(s.from[0], s.to[0], Eased(s, t)); return true;
        default: return false;
    }
}
}  // namespace

void TweenManager::Apply(Slot& s, Object* o, float t, Cold* cold) {
    if (ApplySimple(s, o, t)) return;
    const float u = Eased(s, t);
    switch (s.kind) {
        case Kind::Sequence: default: break;
        case Kind::Float: if (cold->setter) cold->setter(Lerp(s.from[0], s.to[0], u)); break;
        case Kind::Move: AsTransform(o)->SetPosition(Lerp3(s, u)); break;
        case Kind::MoveX: case Kind::MoveY: case Kind::MoveZ: {
            Vector3 p = AsTransform(o)->position();
            float v = Lerp(s.from[0], s.to[0], u);
            (s.kind == Kind::MoveX ? p.x : s.kind == Kind::MoveY ? p.y : p.z) = v;
            AsTransform(o)->SetPosition(p);
            break;
        }
        case Kind::LocalMoveZ: AsTransform(o)->localPosition.z = Lerp(s.from[0], s.to[0], u); break;
        case Kind::AnchorMove: {
            Vector3 v = Lerp3(s, u);
            static_cast<RectTransform*>(o)->SetAnchoredPosition({v.x, v.y});
            break;
        }
        case Kind::AnchorMoveX: AsTransform(o)->localPosition.x = Lerp(s.from[0], s.to[0], u); break;
        case Kind::AnchorMoveY: AsTransform(o)->localPosition.y = Lerp(s.from[0], s.to[0], u); break;
        case Kind::LocalRotate: AsTransform(o)->SetLocalEulerAngles(Lerp3(s, u)); break;
        case Kind::Jump: case Kind::LocalJump: {
            Vector3 p = Lerp3(s, u);
            p.y += cold->p[0] * Hop(t, cold->p[1]);
            if (s.kind == Kind::Jump) AsTransform(o)->SetPosition(p);
            else AsTransform(o)->localPosition = p;
            break;
        }
        case Kind::PunchScale: case Kind::PunchPosition: {
            Vector3 v = Vec(s.from) + Vec(s.to) * PunchWave(t, int(cold->p[2]), cold->p[1]);
            if (s.kind == Kind::PunchScale) AsTransform(o)->localScale = v;
            else AsTransform(o)->localPosition = v;
            break;
        }
        case Kind::ShakeRotation: {
            int n = int(cold->p[3]);
            Vector3 e{s.to[0] * ShakeWave(*cold, t, n, 0), s.to[1] * ShakeWave(*cold, t, n, 1), s.to[2] * ShakeWave(*cold, t, n, 2)};
            Quaternion start{s.from[0], s.from[1], s.from[2], s.from[3]};
            AsTransform(o)->localRotation = start * Quaternion::Euler(e);
            break;
        }
        case Kind::GraphicColor: static_cast<Graphic*>(o)->color = LerpColor(s, u); break;
        case Kind::SpriteFade: static_cast<SpriteRenderer*>(o)->color.a = Lerp(s.from[0], s.to[0], u); break;
        case Kind::SpriteColor: static_cast<SpriteRenderer*>(o)->color = LerpColor(s, u); break;
        case Kind::TextMeshFade: static_cast<TextMesh*>(o)->color.a = Lerp(s.from[0], s.to[0], u); break;
        case Kind::TextMeshColor: static_cast<TextMesh*>(o)->color = LerpColor(s, u); break;
        case Kind::TextType: static_cast<Text*>(o)->text = Typed(*cold, cold->text, u, false); break;
        case Kind::TextScramble: static_cast<Text*>(o)->text = Typed(*cold, cold->text, u, true); break;
        case Kind::TextMeshType: static_cast<TextMesh*>(o)->text = Typed(*cold, cold->text, u, false); break;
        case Kind::TextMeshScramble: static_cast<TextMesh*>(o)->text = Typed(*cold, cold->text, u, true); break;
    }
}

// The common case: simple tweens inside their current loop whose targets live. A loop without
// calls, so the compiler keeps the arrays it walks in registers. Returns the first slot from `i`
// on that needs more (n when none), having left that slot untouched. A tween's object is the one
// it holds (kTargeted): Update checks them again whenever any object has gone.
constexpr std::ptrdiff_t kPrefetchAhead = 8;

size_t TweenManager::StepSimple(size_t i, size_t n, double deltaTime) {
    Slot* const slots = slots_.data();
    Slot* const end = slots + n;
    Slot* p = slots + i;
    for (; p != end; ++p) {
        Slot& s = *p;
        if ((s.flags & kTightMask) != kTightWant) [[unlikely]] break;
        const double nt = s.time + deltaTime;
        if (!(nt < s.passEnd)) [[unlikely]] break;  // an event may fall due
        Object* const target = s.object;
        // The targets lie apart in memory: ask for a live one a few steps ahead while this one is written.
        if (end - p > kPrefetchAhead) {
            const Slot& ahead = p[kPrefetchAhead];
            if ((ahead.flags & kTightMask) == kTightWant && KindEaseOf(ahead) == KindEase(Kind::LocalMove, Ease::OutQuad))
                __builtin_prefetch(&AsTransform(ahead.object)->localPosition, 1);
        }
        const float t = float(nt - s.tBase) * s.tScale;
        if (KindEaseOf(s) == KindEase(Kind::LocalMove, Ease::OutQuad)) [[likely]] {
            AsTransform(target)->localPosition = Lerp4Xyz(s, t * (2 - t));
        } else if (!ApplySimple(s, target, t)) {
            break;
        }
        s.time = nt;
    }
    return size_t(p - slots);
}

void TweenManager::CheckTargets(const ObjectRuntime& rt) {
    for (Slot& s : slots_) {
        if ((s.flags & kTargeted) && !Resolve(rt, s.target)) {
            s.flags &= ~kTargeted;  // the general step finds it gone and kills the tween
            s.object = nullptr;
        }
    }
    checkedAt_ = rt.Unregistrations();
}

// A tween that needs more than the tight loop: another kind, time scale or ease, or an event due.
void TweenManager::StepOne(Slot& s, double deltaTime, double unscaledDeltaTime, const ObjectRuntime& rt) {
    const double step = (s.flags & kUnscaled) ? unscaledDeltaTime : deltaTime;
    if ((s.flags & kFastMask) == kFastWant) {
        const double nt = s.time + step;
        if (nt < s.passEnd) {  // inside the current loop: no event can fall due
            Object* target = nullptr;
            if (s.target) {
                target = Resolve(rt, s.target);
                if (!target) {
                    KillNow(s.id);
                    return;
                }
            }
            s.time = nt;
            const float t = float(nt - s.tBase) * s.tScale;
            if (!ApplySimple(s, target, t)) Apply(s, target, t, &cold_[s.id]);
            return;
        }
    }
    if (!(s.flags & kAlive) || (s.flags & kNested) || step <= 0) return;
    const uint32_t h = s.id;
    if (s.target && !Resolve(rt, s.target)) {
        KillNow(h);
        return;
    }
    Advance(h, s.time + step);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    stepping_ = true;
    const ObjectRuntime& rt = ObjectRuntime::Current();
    const size_t n = slots_.size();  // tweens made while stepping wait for the next frame
    for (size_t i = 0;; ++i) {
        // An object gone (before this frame, or by a callback just now) drops out of the tight loop.
        if (rt.Unregistrations() != checkedAt_) CheckTargets(rt);
        i = StepSimple(i, n, deltaTime);
        if (i >= n) break;
        StepOne(slots_[i], deltaTime, unscaledDeltaTime, rt);
    }
    stepping_ = false;
    // Dead slots are skipped cheaply; compact only once they are a good share.
    if (!deadHandles_.empty() && (deadHandles_.size() * 4 >= slots_.size() || deadHandles_.size() >= 4096)) Compact();
}

}  // namespace engine
