// The one component per application that lives across scenes and is made on first use.
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Persistent.h"
#include "engine/object/Ref.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestApp.h"

namespace {

using engine::Persistent;

// Follows the single held component of an application through creation on first use, a scene load,
// destruction and a second application. Keeper takes the place in Awake and gives it up in
// OnDestroy, so the place follows the component's lifecycle. Current creates the component when
// none is held, while Find only looks and may return null.
class Keeper : public engine::Behaviour {
public:
    // Awake has no return value, so the outcome is stored for the tests to read.
    void Awake() override { claimed = Persistent<Keeper>::Claim(this); }
    // Called even when the claim failed, so Release must ignore a component that does not hold the
    // place.
    void OnDestroy() override { Persistent<Keeper>::Release(this); }
    bool claimed = false;
};

TEST(PersistentTest, MadeOnFirstUseKeptAcrossSceneLoadsAndRemadeOnceDestroyed) {
    engine::testing::TestApp app;
    EXPECT_EQ(Persistent<Keeper>::Find(), nullptr);
    Keeper& first = Persistent<Keeper>::Current("Keeper");
    EXPECT_EQ(first.gameObject()->name, "Keeper");
    EXPECT_EQ(&Persistent<Keeper>::Current("Keeper"), &first);

    engine::SceneManager::Register("Other", [](engine::Scene&) { engine::GameObject::Create("Root"); });
    engine::SceneManager::LoadSceneAsync("Other");
    // The load finishes in a later frame, so frames are run until the new scene is the active one.
    // The null check covers a moment without an active scene.
    ASSERT_TRUE(app.RunUntil([] { auto* s = engine::SceneManager::GetActiveScene(); return s && s->name() == "Other"; }));
    EXPECT_EQ(Persistent<Keeper>::Find(), &first) << "a scene load keeps it";

    // Taken before the destruction, because the plain reference dangles afterwards and could not
    // be tested.
    engine::Ref<Keeper> old(&first);
    engine::Object::Destroy(first.gameObject());
    // Destroy waits for the end of a frame. After this step OnDestroy has released the place.
    app.Step();
    ASSERT_FALSE(old);
    EXPECT_EQ(Persistent<Keeper>::Find(), nullptr);
    EXPECT_NE(&Persistent<Keeper>::Current("Keeper"), nullptr);
}

TEST(PersistentTest, SecondComponentDoesNotTakeTheHeldPlace) {
    engine::testing::TestApp app;
    Keeper& held = Persistent<Keeper>::Current("Keeper");
    EXPECT_TRUE(held.claimed);
    auto* other = engine::GameObject::Create("Other")->AddComponent<Keeper>();
    EXPECT_FALSE(other->claimed);
    EXPECT_EQ(Persistent<Keeper>::Find(), &held);
    // Runs the second component's OnDestroy at once, and with it a Release from a component that
    // is not the holder.
    engine::Object::DestroyImmediate(other->gameObject());
    EXPECT_EQ(Persistent<Keeper>::Find(), &held) << "releasing a place it never held changes nothing";
}

TEST(PersistentTest, EachApplicationHasItsOwn) {
    {
        // The inner block ends this application before the next lookup.
        engine::testing::TestApp app;
        Persistent<Keeper>::Current("Keeper");
    }
    EXPECT_EQ(Persistent<Keeper>::Find(), nullptr) << "no application: none";
    engine::testing::TestApp app;
    EXPECT_EQ(Persistent<Keeper>::Find(), nullptr) << "a new application starts without one";
}

}  // namespace
