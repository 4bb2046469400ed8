// Animator state kept for the game, and animation events reaching the object's components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/Animator.h"
#include "engine/object/GameObject.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Behaviour lets it be added to an object, and the interface is what makes animation events reach
// it.
struct Receiver : Behaviour, IAnimationEventReceiver {
    std::vector<std::string> got;
    void OnAnimationEvent(const std::string& name) override { got.push_back(name); }
};

TEST(AnimatorTest, TriggersStaySetUntilResetAndAreRecordedInOrder) {
    engine::testing::TestApp app;
    auto* anim = GameObject::Create("boss")->AddComponent<Animator>();
    anim->SetTrigger("attack");
    anim->SetTrigger("getHit");
    anim->SetTrigger("attack");
    app.Step();
    // A frame has passed and the trigger is still set: stepping does not use it up, only
    // ResetTrigger clears it.
    EXPECT_TRUE(anim->GetTrigger("attack"));
    anim->ResetTrigger("attack");
    EXPECT_FALSE(anim->GetTrigger("attack"));
    EXPECT_TRUE(anim->GetTrigger("getHit"));
    // The history is separate from the current state. It keeps repeats, and resetting "attack"
    // removes nothing from it.
    EXPECT_EQ(anim->FiredTriggers(), (std::vector<std::string>{"attack", "getHit", "attack"}));

    anim->Play("Idle");
    anim->speed = -1;
    anim->SetFloat("blend", 0.5f);
    // Play changes the state at once, with no step in between.
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_EQ(anim->GetFloat("blend"), 0.5f);
    // A parameter that was never set reads as 0.
    EXPECT_EQ(anim->GetInteger("missing"), 0);
}

TEST(AnimatorTest, EventReachesListenersAndReceiversOnTheSameObjectOnly) {
    engine::testing::TestApp app;
    GameObject* go = GameObject::Create("dice");
    auto* anim = go->AddComponent<Animator>();
    auto* own = go->AddComponent<Receiver>();
    auto* other = GameObject::Create("other")->AddComponent<Receiver>();
    std::vector<std::string> heard;
    anim->onAnimationEvent.AddListener([&](const std::string& n) { heard.push_back(n); });

    // Delivery happens inside the call, so the lists can be checked without running a frame.
    EXPECT_TRUE(anim->RaiseAnimationEvent("ThrowEnded"));
    EXPECT_EQ(heard, (std::vector<std::string>{"ThrowEnded"}));
    EXPECT_EQ(own->got, (std::vector<std::string>{"ThrowEnded"}));
    EXPECT_TRUE(other->got.empty());

    go->SetActive(false);  // an inactive animator plays nothing, so raises nothing
    EXPECT_FALSE(anim->RaiseAnimationEvent("Again"));
    EXPECT_EQ(heard.size(), 1u);
}

TEST(AnimatorTest, ReceiverDestroyingItsObjectDuringAnEventIsSafe) {
    engine::testing::TestApp app;
    GameObject* go = GameObject::Create("fx");
    auto* anim = go->AddComponent<Animator>();
    // DestroyImmediate removes the object while the event is still being delivered, and the
    // animator that raised it goes with it.
    struct Killer : Behaviour, IAnimationEventReceiver {
        void OnAnimationEvent(const std::string&) override { Object::DestroyImmediate(gameObject()); }
    };
    go->AddComponent<Killer>();
    // Added behind Killer, so a receiver is still waiting for its turn when the object goes. The
    // pointer dangles after the event and must not be used.
    auto* after = go->AddComponent<Receiver>();
    (void)after;
    // The call reports that the event was raised, although its animator was destroyed before it
    // returned.
    EXPECT_TRUE(anim->RaiseAnimationEvent("Done"));
}

}  // namespace
