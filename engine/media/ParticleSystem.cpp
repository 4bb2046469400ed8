/*
 * Keeps the playing, paused and elapsed-time state of one particle system. The public calls go
 * through ForEach, which applies a small action to this system alone or to its whole branch.
 * Update then advances the clock of a system that is playing and not paused.
 */
#include "engine/media/ParticleSystem.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

namespace engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F f) {
    if (!withChildren) {
        f(this);
        return;
    }
    // References are collected before f runs, so a system that goes away during the loop is
    // skipped.
    std::vector<Ref<ParticleSystem>> all;
    for (auto* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) all.push_back(ps);
    for (auto& ref : all)
        if (ParticleSystem* ps = ref.Get()) f(ps);
}

// Resuming a paused system keeps time_, a call on one already playing changes nothing, and a
// stopped one restarts at 0. The first check skips systems on inactive objects, which ForEach also
// collects.
void ParticleSystem::PlaySelf() {
    if (!isActiveAndEnabled()) return;
    if (playing_ && paused_) {
        paused_ = false;
        return;
    }
    if (playing_) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem* ps) { ps->PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren) {
    // time_ stays readable after a stop; the next PlaySelf or Clear resets it.
    ForEach(withChildren, [](ParticleSystem* ps) { ps->playing_ = ps->paused_ = false; });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem* ps) {
        if (ps->playing_) ps->paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem* ps) { ps->time_ = 0; });
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    playing_ = paused_ = false;
    time_ = 0;
}

void ParticleSystem::Update() {
    if (!isPlaying()) return;
    time_ += Time::deltaTime * main.simulationSpeed;
    // With the default times a system that does not loop ends at 0 + 5 + 5 = 10, which takes 5
    // seconds of scaled time at simulationSpeed 2.
    if (!main.loop && time_ >= main.startDelay + main.duration + main.startLifetime) playing_ = false;
}

}  // namespace engine
