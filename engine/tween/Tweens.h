#pragma once
// Making tweens, and controlling them by target or id. Every maker takes the end value and the
// duration in seconds, and returns a handle to set ease, delay, loops, id and callbacks on (see
// engine/tween/Tween.h). The target of a maker is the component it animates; a null target gives
// an inert handle.
#include <functional>
#include <string>
#include <type_traits>

#include "engine/object/Math.h"
#include "engine/object/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class SpriteRenderer;
class Text;
class TextMesh;
class Transform;

class Tweens {
public:
    // Placement.
    static Tween Move(Transform* t, Vector3 to, float duration);  // world position
    static Tween MoveX(Transform* t, float to, float duration);
    static Tween MoveY(Transform* t, float to, float duration);
    static Tween MoveZ(Transform* t, float to, float duration);
    static Tween LocalMove(Transform* t, Vector3 to, float duration);
    static Tween LocalMoveX(Transform* t, float to, float duration);
    static Tween LocalMoveY(Transform* t, float to, float duration);
    static Tween LocalMoveZ(Transform* t, float to, float duration);
    static Tween AnchorMove(RectTransform* t, Vector2 to, float duration);
    static Tween AnchorMoveX(RectTransform* t, float to, float duration);
    static Tween AnchorMoveY(RectTransform* t, float to, float duration);
    // Hops `numJumps` times on the way, `power` high (negative: downwards); the ease moves along the
    // path, the hops keep their own pace.
    static Tween Jump(Transform* t, Vector3 to, float power, int numJumps, float duration);
    static Tween LocalJump(Transform* t, Vector3 to, float power, int numJumps, float duration);
    static Tween Scale(Transform* t, Vector3 to, float duration);  // local scale
    static Tween Scale(Transform* t, float to, float duration);
    static Tween LocalRotate(Transform* t, Vector3 eulerTo, float duration);  // the short way per axis
    // Swings by `punch` from the value at the start and comes back to it: vibrato swings per
    // second (at least two segments), each swing back `elasticity` (0..1) as far as the one out,
    // decaying to rest. Linear in time; the ease is not used.
    static Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    // Shakes the local rotation by up to `strength` degrees per axis, vibrato shakes per second;
    // randomness (0..180) varies size and direction; fadeOut decays it. Ends where it started.
    static Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    // Looks.
    static Tween Fade(CanvasGroup* g, float to, float duration);
    static Tween Fade(Graphic* g, float to, float duration);  // Image, Text
    static Tween Fade(SpriteRenderer* r, float to, float duration);
    static Tween Fade(TextMesh* t, float to, float duration);
    static Tween ColorTo(Graphic* g, Color to, float duration);
    static Tween ColorTo(SpriteRenderer* r, Color to, float duration);
    static Tween ColorTo(TextMesh* t, Color to, float duration);
    // Reveals `text` character by character (the old text goes at once). Rich-text tags count as
    // characters.
    static Tween TypeText(Text* t, std::string text, float duration);
    static Tween TypeText(TextMesh* t, std::string text, float duration);
    // As TypeText, with random digits standing in for the characters not yet revealed.
    static Tween ScrambleDigits(Text* t, std::string text, float duration);
    static Tween ScrambleDigits(TextMesh* t, std::string text, float duration);

    // Any float, read when the tween starts.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Sequence NewSequence();

    // Control by target (the component a tween animates, or one given with SetTarget) and by id.
    // Kill and Complete act on tweens and sequences that are not inside a sequence, and return
    // how many; IsTweening also sees tweens inside running sequences. A finished tween no longer
    // counts.
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    static int Kill(const T* target, bool complete = false) { return KillTarget(target, complete); }
    static int Kill(const TweenId& id, bool complete = false);
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    static int Complete(const T* target) { return CompleteTarget(target); }
    static int Complete(const TweenId& id);
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    static bool IsTweening(const T* target) { return IsTweeningTarget(target); }
    static bool IsTweening(const TweenId& id);

    // Completes and kills the tweens on `go` and its components, on its direct children and their
    // components, and on every text label (Text, TextMesh) under it: what a view does when it goes.
    static int CompleteAndKillAll(GameObject* go);

private:
    static int KillTarget(const Object* target, bool complete);
    static int CompleteTarget(const Object* target);
    static bool IsTweeningTarget(const Object* target);
};

}  // namespace engine
