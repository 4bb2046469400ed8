#pragma once
// A behaviour that writes every lifecycle call into a shared log ("A.Awake"), and can run an action
// from inside a hook, so a test compares the whole call sequence against the expected one.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace object_test {

using CallLog = std::vector<std::string>;

class Probe : public engine::Behaviour {
public:
    Probe(std::string id, CallLog* log) : id_(std::move(id)), log_(log) {}

    // Runs after the hook named `hook` was logged.
    std::function<void(const std::string& hook)> action;
    int updates = 0;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { ++updates; Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& hook) {
        log_->push_back(id_ + "." + hook);
        if (action) action(hook);
    }
    std::string id_;
    CallLog* log_;
};

// Tag components for the queries.
struct Marker : engine::Component {};
struct OtherMarker : engine::Component {};

}  // namespace object_test
