// Particle systems play, stop and clear with the systems below them.
#include <gtest/gtest.h>

#include "engine/media/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// A small tree: the root holds the child and the hidden system, and the child holds the
// grandchild. This tells direct children from deeper ones.
struct Effect {
    ParticleSystem* root;
    ParticleSystem* child;
    ParticleSystem* grandchild;
    ParticleSystem* hidden;  // on an inactive child
};

Effect MakeEffect() {
    GameObject* r = GameObject::Create("PS_Embers");
    GameObject* c = GameObject::Create("sparks", r->transform());
    GameObject* g = GameObject::Create("smoke", c->transform());
    GameObject* h = GameObject::Create("hidden", r->transform());
    // Made inactive before its system is added, so that system never gets to start by itself.
    h->SetActive(false);
    Effect e{r->AddComponent<ParticleSystem>(), c->AddComponent<ParticleSystem>(), g->AddComponent<ParticleSystem>(),
             h->AddComponent<ParticleSystem>()};
    // Systems start playing when they are added, so each one is stopped to give the tests a quiet
    // start. The false limits the call to that one system.
    for (auto* ps : {e.root, e.child, e.grandchild, e.hidden}) ps->Stop(false);
    return e;
}

TEST(ParticleSystemTest, PlayAndStopReachChildrenUnlessToldOtherwise) {
    engine::testing::TestApp app;
    Effect e = MakeEffect();
    // Without an argument the call covers the whole tree below, down to the grandchild.
    e.root->Play();
    EXPECT_TRUE(e.root->isPlaying());
    EXPECT_TRUE(e.child->isPlaying());
    EXPECT_TRUE(e.grandchild->isPlaying());
    EXPECT_FALSE(e.hidden->isPlaying());  // inactive objects do not play

    e.root->Stop(false);
    EXPECT_TRUE(e.root->isStopped());
    EXPECT_TRUE(e.child->isPlaying());
    // Stopping from the middle of the tree reaches downwards in the same way.
    e.child->Stop();
    EXPECT_TRUE(e.grandchild->isStopped());

    e.root->Play(false);
    EXPECT_TRUE(e.root->isPlaying());
    EXPECT_TRUE(e.child->isStopped());
}

TEST(ParticleSystemTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    engine::testing::TestApp app;
    GameObject* go = GameObject::Create("badge");
    auto* ps = go->AddComponent<ParticleSystem>();
    // Playing right after being added, before any frame has run.
    EXPECT_TRUE(ps->isPlaying());
    go->SetActive(false);
    EXPECT_TRUE(ps->isStopped());
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

TEST(ParticleSystemTest, OneShotStopsAfterItsLastParticleAndClearRewinds) {
    engine::testing::TestApp app;
    Effect e = MakeEffect();
    e.root->main.loop = false;
    e.root->main.startDelay = 0.5f;
    e.root->main.duration = 1;
    e.root->main.startLifetime = 0.5f;
    // The whole effect lasts delay 0.5 + duration 1 + lifetime 0.5 = 2 s of effect time, which at
    // this speed is 1 s of application time.
    e.root->main.simulationSpeed = 2;  // 2 s of effect time pass in 1 s
    e.root->Play();
    // 0.9 s gives 1.8 s of effect time, just short of the 2 s at which it ends.
    app.Advance(0.9);
    EXPECT_TRUE(e.root->isPlaying());
    EXPECT_NEAR(e.root->time(), 1.8, 1e-3);
    // Back to 0, so the full 2 s lie ahead again.
    e.root->Clear();
    EXPECT_EQ(e.root->time(), 0);
    // 1.1 s gives 2.2 s of effect time, past the end even when counted from the rewind.
    app.Advance(1.1);
    EXPECT_TRUE(e.root->isStopped());
    EXPECT_TRUE(e.child->isPlaying());  // loops by default
}

}  // namespace
