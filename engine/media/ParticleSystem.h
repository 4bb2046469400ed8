#pragma once
// A particle effect without particles: it keeps its settings (main, emission and shape modules)
// and its playing state for the game and tests. Play, Stop, Pause and Clear act on the particle
// systems below it too unless withChildren is false (children on inactive objects do not play).
// Playback time runs on scaled time times main.simulationSpeed; a system that does not loop stops
// by itself once startDelay + duration + startLifetime have passed (its last particle has died).
// With main.playOnAwake, enabling the system plays it; disabling it stops and clears it.
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::white();
        float simulationSpeed = 1;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
    };
    struct ShapeModule {
        bool enabled = true;
        float radius = 1;
        Vector3 position;
        Vector3 scale = Vector3::one();
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    bool isStopped() const { return !playing_; }
    bool isEmitting() const { return isPlaying() && emission.enabled; }
    float time() const { return time_; }  // seconds since Play, including the start delay

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F> void ForEach(bool withChildren, F f);
    void PlaySelf();

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
};

}  // namespace engine
