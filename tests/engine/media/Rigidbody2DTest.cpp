// 2D bodies integrated once a frame from velocity, gravity, drag and forces.
#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/media/Physics.h"
#include "engine/media/Rigidbody2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Steps single bodies through frames of a chosen length and compares velocity and position with
// values worked out by hand. Each test builds its TestApp before the body, then changes the body's
// fields or Time::timeScale between steps, so the expected numbers of one step build on those of
// the step before.
Rigidbody2D* MakeBody() { return GameObject::Create("town")->AddComponent<Rigidbody2D>(); }

TEST(Rigidbody2DTest, FallsUnderGravityFrameByFrame) {
    engine::testing::TestApp app;
    auto* b = MakeBody();
    float dt = 0.1f;
    for (int i = 0; i < 10; ++i) app.Step(dt);
    // Semi-implicit Euler: v_n = n g dt, y_n = g dt^2 n(n+1)/2.
    EXPECT_NEAR(b->velocity.y, -9.81f, 1e-3);
    // With n = 10 and dt = 0.1 the sum n(n+1)/2 is 55, so y is about -5.396. Moving before
    // accelerating would give a sum of 45 instead.
    EXPECT_NEAR(b->position().y, -9.81f * 0.01f * 55, 1e-3);
    EXPECT_NEAR(b->position().x, 0, 1e-6);
}

TEST(Rigidbody2DTest, ForceActsOneStepImpulseAtOnceDragSlows) {
    engine::testing::TestApp app;
    auto* b = MakeBody();
    b->gravityScale = 0;
    b->mass = 2;
    b->AddForce({10, 0});
    app.Step(0.5);
    EXPECT_NEAR(b->velocity.x, 2.5f, 1e-5);  // 10 / 2 * 0.5
    EXPECT_NEAR(b->position().x, 1.25f, 1e-5);
    app.Step(0.5);
    EXPECT_NEAR(b->velocity.x, 2.5f, 1e-5);  // the force was spent

    b->AddForce({0, 4}, ForceMode2D::Impulse);
    EXPECT_NEAR(b->velocity.y, 2, 1e-5);
    b->drag = 1;
    app.Step(1);
    // Both components halve, which fits dividing by 1 + drag * dt = 2; multiplying by 1 - drag *
    // dt would have stopped the body.
    EXPECT_NEAR(b->velocity.x, 1.25f, 1e-5);
    EXPECT_NEAR(b->velocity.y, 1, 1e-5);
}

TEST(Rigidbody2DTest, PausedTimeAndDisabledBodiesDoNotMove) {
    engine::testing::TestApp app;
    auto* b = MakeBody();
    b->velocity = {1, 1};
    b->gravityScale = 0;
    Time::timeScale = 0;
    app.Step(1);
    EXPECT_EQ(b->position(), (Vector2{0, 0}));
    Time::timeScale = 1;
    b->SetEnabled(false);
    app.Step(1);
    EXPECT_EQ(b->position(), (Vector2{0, 0}));
    b->SetEnabled(true);
    app.Step(1);
    EXPECT_EQ(b->position(), (Vector2{1, 1}));
}

}  // namespace
