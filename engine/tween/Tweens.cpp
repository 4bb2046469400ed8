/*
 * Starts tweens and finds running ones again to complete or kill them. Makers pass a kind, a
 * target and a duration to the current TweenManager, then use the handle to write end values into
 * the tween's slot and rarer settings (text, seed, shape parameters, getter and setter) into its
 * cold record. Control calls turn a target or an id into a predicate, and ForTopLevel applies an
 * action to the top-level tweens that match. Nothing is kept here between calls.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/TextMesh.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Kind = TweenKind;

// Copies the end values to the front of the slot's array; a maker with fewer values leaves the
// rest as Create set them. The copy has no bounds check, so the array must hold the longest list,
// the four floats of a colour. A null target is logged and gives an empty handle, which is why
// makers that add settings test IsActive before touching the cold record.
Tween Make(Kind kind, Object* target, float duration, std::initializer_list<float> to) {
    if (!target) {
        Log::Write("Tweens: no target given; the tween does nothing");
        return {};
    }
    TweenManager& m = TweenManager::Current();
    Tween t = m.Create(kind, target, duration);
    auto& s = m.SlotOf(t.handle());
    std::copy(to.begin(), to.end(), s.to);
    return t;
}

// Passes no end values, because the goal is the text in the cold record. Each text kind draws a
// seed, plain typing included.
Tween MakeText(Kind kind, Object* target, std::string text, float duration) {
    Tween t = Make(kind, target, duration, {});
    if (t.IsActive()) {
        auto& m = TweenManager::Current();
        m.ColdOf(t.handle()).text = std::move(text);
        m.ColdOf(t.handle()).seed = Application::Current().random().Next();
    }
    return t;
}

// The product is truncated, then raised to at least two: vibrato 10 over 0.45 s gives int(4.5) =
// 4, and over 0.1 s gives 1, which becomes 2.
int Segments(int vibrato, float duration) { return std::max(2, int(float(vibrato) * duration)); }

}  // namespace

Tween Tweens::Move(Transform* t, Vector3 to, float d) { return Make(Kind::Move, t, d, {to.x, to.y, to.z}); }
Tween Tweens::MoveX(Transform* t, float to, float d) { return Make(Kind::MoveX, t, d, {to}); }
// Single-axis makers store their value in to[0] whatever the axis; the kind alone tells which
// coordinate is meant.
Tween Tweens::MoveY(Transform* t, float to, float d) { return Make(Kind::MoveY, t, d, {to}); }
Tween Tweens::MoveZ(Transform* t, float to, float d) { return Make(Kind::MoveZ, t, d, {to}); }
Tween Tweens::LocalMove(Transform* t, Vector3 to, float d) { return Make(Kind::LocalMove, t, d, {to.x, to.y, to.z}); }
Tween Tweens::LocalMoveX(Transform* t, float to, float d) { return Make(Kind::LocalMoveX, t, d, {to}); }
Tween Tweens::LocalMoveY(Transform* t, float to, float d) { return Make(Kind::LocalMoveY, t, d, {to}); }
Tween Tweens::LocalMoveZ(Transform* t, float to, float d) { return Make(Kind::LocalMoveZ, t, d, {to}); }
Tween Tweens::AnchorMove(RectTransform* t, Vector2 to, float d) { return Make(Kind::AnchorMove, t, d, {to.x, to.y, 0}); }
Tween Tweens::AnchorMoveX(RectTransform* t, float to, float d) { return Make(Kind::AnchorMoveX, t, d, {to}); }
Tween Tweens::AnchorMoveY(RectTransform* t, float to, float d) { return Make(Kind::AnchorMoveY, t, d, {to}); }

static Tween MakeJump(Kind kind, Transform* t, Vector3 to, float power, int numJumps, float d) {
    Tween tw = Make(kind, t, d, {to.x, to.y, to.z});
    if (tw.IsActive()) {
        auto& s = TweenManager::Current().ColdOf(tw.handle());
        // The meaning of p depends on the kind, so code that reads it must use the same indexes.
        // For jumps p[0] is the height with its sign kept, and p[1] the hop count, which is 1 even
        // when 0 or less is asked for.
        s.p[0] = power;
        s.p[1] = float(std::max(1, numJumps));
    }
    return tw;
}
Tween Tweens::Jump(Transform* t, Vector3 to, float power, int n, float d) { return MakeJump(Kind::Jump, t, to, power, n, d); }
Tween Tweens::LocalJump(Transform* t, Vector3 to, float power, int n, float d) {
    return MakeJump(Kind::LocalJump, t, to, power, n, d);
}

Tween Tweens::Scale(Transform* t, Vector3 to, float d) { return Make(Kind::Scale, t, d, {to.x, to.y, to.z}); }
Tween Tweens::Scale(Transform* t, float to, float d) { return Make(Kind::Scale, t, d, {to, to, to}); }
Tween Tweens::LocalRotate(Transform* t, Vector3 e, float d) { return Make(Kind::LocalRotate, t, d, {e.x, e.y, e.z}); }

static Tween MakePunch(Kind kind, Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    Tween tw = Make(kind, t, d, {punch.x, punch.y, punch.z});
    if (tw.IsActive()) {
        auto& s = TweenManager::Current().ColdOf(tw.handle());
        // For punches p[1] is the elasticity, held to 0..1, and p[2] the segment count; p[0] is
        // not written.
        s.p[1] = std::clamp(elasticity, 0.0f, 1.0f);
        s.p[2] = float(Segments(vibrato, d));
    }
    return tw;
}
Tween Tweens::PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return MakePunch(Kind::PunchScale, t, punch, d, vibrato, elasticity);
}
Tween Tweens::PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return MakePunch(Kind::PunchPosition, t, punch, d, vibrato, elasticity);
}

Tween Tweens::ShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    Tween tw = Make(Kind::ShakeRotation, t, d, {strength.x, strength.y, strength.z});
    if (tw.IsActive()) {
        auto& s = TweenManager::Current().ColdOf(tw.handle());
        // For shakes p[1] is the randomness, p[2] a 0 or 1 fade flag and p[3] the segment count,
        // one place later than for punches.
        s.p[1] = std::clamp(randomness, 0.0f, 180.0f);
        s.p[2] = fadeOut ? 1.0f : 0.0f;
        s.p[3] = float(Segments(vibrato, d));
        s.seed = Application::Current().random().Next();
    }
    return tw;
}
Tween Tweens::ShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(t, d, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween Tweens::Fade(CanvasGroup* g, float to, float d) { return Make(Kind::CanvasFade, g, d, {to}); }
Tween Tweens::Fade(Graphic* g, float to, float d) { return Make(Kind::GraphicFade, g, d, {to}); }
Tween Tweens::Fade(SpriteRenderer* r, float to, float d) { return Make(Kind::SpriteFade, r, d, {to}); }
Tween Tweens::Fade(TextMesh* t, float to, float d) { return Make(Kind::TextMeshFade, t, d, {to}); }
Tween Tweens::ColorTo(Graphic* g, Color c, float d) { return Make(Kind::GraphicColor, g, d, {c.r, c.g, c.b, c.a}); }
Tween Tweens::ColorTo(SpriteRenderer* r, Color c, float d) { return Make(Kind::SpriteColor, r, d, {c.r, c.g, c.b, c.a}); }
Tween Tweens::ColorTo(TextMesh* t, Color c, float d) { return Make(Kind::TextMeshColor, t, d, {c.r, c.g, c.b, c.a}); }
Tween Tweens::TypeText(Text* t, std::string s, float d) { return MakeText(Kind::TextType, t, std::move(s), d); }
Tween Tweens::TypeText(TextMesh* t, std::string s, float d) { return MakeText(Kind::TextMeshType, t, std::move(s), d); }
Tween Tweens::ScrambleDigits(Text* t, std::string s, float d) { return MakeText(Kind::TextScramble, t, std::move(s), d); }
Tween Tweens::ScrambleDigits(TextMesh* t, std::string s, float d) {
    return MakeText(Kind::TextMeshScramble, t, std::move(s), d);
}

// There is no component here, so Make and its null check are bypassed. Control by target cannot
// find this tween unless one is set on it later; otherwise use an id or the handle.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float d) {
    TweenManager& m = TweenManager::Current();
    Tween t = m.Create(Kind::Float, nullptr, d);
    m.SlotOf(t.handle()).to[0] = to;
    m.ColdOf(t.handle()).getter = std::move(getter);
    m.ColdOf(t.handle()).setter = std::move(setter);
    return t;
}

Sequence Tweens::NewSequence() { return Sequence(TweenManager::Current().Create(Kind::Sequence, nullptr, 0)); }

// --- Control ------------------------------------------------------------------------------------

namespace {

using Match = std::function<bool(const TweenManager::Slot&, const TweenManager::Cold&)>;

// Returns how many tweens the action ran on, which can be fewer than matched at the start. Without
// an Application there is no manager to ask, so the result is 0.
int ForTopLevel(const Match& match, const std::function<void(TweenManager&, uint32_t)>& act) {
    if (!Application::Exists()) return 0;
    TweenManager& m = TweenManager::Current();
    int n = 0;
    for (uint32_t h : m.TopLevel(match)) {
        // A callback of an earlier one may have killed this one already.
        if (!(m.SlotOf(h).flags & TweenManager::kAlive)) continue;
        act(m, h);
        ++n;
    }
    return n;
}

// Compares keys, not pointers. A null target gives key 0, and the test on key then makes the
// predicate match nothing, rather than the tweens that have no target.
Match ByTarget(const Object* target) {
    uint64_t key = target ? Ref<Object>(const_cast<Object*>(target)).Key() : 0;
    return [key](const TweenManager::Slot& s, const TweenManager::Cold&) { return key && s.target == key; };
}

// The flag is tested before the id, so a tween that was given no id cannot match, whatever its
// cold record holds.
Match ById(const TweenId& id) {
    return [id](const TweenManager::Slot& s, const TweenManager::Cold& c) {
        return (s.flags & TweenManager::kHasId) && c.id == id;
    };
}

}  // namespace

int Tweens::KillTarget(const Object* target, bool complete) {
    return ForTopLevel(ByTarget(target), [complete](TweenManager& m, uint32_t h) { m.KillTop(h, complete); });
}

int Tweens::Kill(const TweenId& id, bool complete) {
    return ForTopLevel(ById(id), [complete](TweenManager& m, uint32_t h) { m.KillTop(h, complete); });
}

int Tweens::CompleteTarget(const Object* target) {
    return ForTopLevel(ByTarget(target), [](TweenManager& m, uint32_t h) { m.CompleteTop(h); });
}

int Tweens::Complete(const TweenId& id) {
    return ForTopLevel(ById(id), [](TweenManager& m, uint32_t h) { m.CompleteTop(h); });
}

// Asks the manager directly instead of going through ForTopLevel, since tweens inside sequences
// count here too.
bool Tweens::IsTweeningTarget(const Object* target) {
    if (!target || !Application::Exists()) return false;
    return TweenManager::Current().IsTweening(Ref<Object>(const_cast<Object*>(target)).Key());
}

bool Tweens::IsTweening(const TweenId& id) {
    return !id.empty() && Application::Exists() && TweenManager::Current().IsTweening(id);
}

// Collects the keys of all targets first and then makes one pass over the tweens, so completion
// callbacks that change the hierarchy cannot disturb the walk over children and components. The
// result counts tweens, not objects.
int Tweens::CompleteAndKillAll(GameObject* go) {
    if (!go) return 0;
    std::vector<uint64_t> keys;
    auto add = [&keys](GameObject* g) {
        // The object's own key is included as well, for tweens whose target was set to the
        // GameObject itself.
        keys.push_back(Ref<Object>(g).Key());
        for (auto& c : g->Components()) keys.push_back(Ref<Object>(c.get()).Key());
    };
    add(go);
    for (size_t i = 0; i < go->childCount(); ++i) add(go->child(i));
    for (Text* t : go->GetComponentsInChildren<Text>(true)) keys.push_back(Ref<Object>(t).Key());
    for (TextMesh* t : go->GetComponentsInChildren<TextMesh>(true)) keys.push_back(Ref<Object>(t).Key());
    // binary_search needs sorted keys. Duplicates do no harm: a label on a direct child is added
    // once with its components and once by the label search.
    std::sort(keys.begin(), keys.end());
    // Holding keys by reference is enough because ForTopLevel is done with the predicate before
    // this method returns.
    Match match = [&keys](const TweenManager::Slot& s, const TweenManager::Cold&) {
        return s.target && std::binary_search(keys.begin(), keys.end(), s.target);
    };
    return ForTopLevel(match, [](TweenManager& m, uint32_t h) { m.KillTop(h, true); });
}

}  // namespace engine
