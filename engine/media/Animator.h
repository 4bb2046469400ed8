#pragma once
// An animation controller without animation: it keeps the state the game drives (triggers,
// parameters, the state played, speed) for the game and tests to read.
//
// Triggers stay set until ResetTrigger (nothing consumes them); every SetTrigger is also recorded
// in FiredTriggers(), in order. Animation events stand in for events placed in animation clips:
// RaiseAnimationEvent(name) calls onAnimationEvent listeners, then OnAnimationEvent of every
// component on the animator's object that implements IAnimationEventReceiver.
#include <map>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"

namespace engine {

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

class Animator : public Behaviour {
public:
    float speed = 1;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;  // set and not reset since
    const std::vector<std::string>& FiredTriggers() const { return fired_; }
    void ClearFiredTriggers() { fired_.clear(); }

    // The state now playing; Play switches to it at once.
    void Play(const std::string& stateName) { state_ = stateName; }
    const std::string& currentState() const { return state_; }

    void SetBool(const std::string& name, bool v) { bools_[name] = v; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int v) { ints_[name] = v; }
    int GetInteger(const std::string& name) const;

    Event<std::string> onAnimationEvent;
    // Delivers the event as a clip would. Returns false (and delivers nothing) while the animator
    // is not active and enabled, since it would not be playing.
    bool RaiseAnimationEvent(const std::string& name);

private:
    std::map<std::string, bool> triggers_;
    std::vector<std::string> fired_;
    std::string state_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
};

}  // namespace engine
