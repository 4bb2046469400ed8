// Ray casts against colliders, from code and from taps on the screen.
#include <gtest/gtest.h>

#include "engine/media/Camera.h"
#include "engine/media/Physics.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// An unscaled box has sides of 1, so it reaches 0.5 from its centre along each axis.
BoxCollider* Box(const char* name, Vector3 at, Vector3 scale = Vector3::one()) {
    GameObject* go = GameObject::Create(name);
    go->transform()->localPosition = at;
    go->transform()->localScale = scale;
    return go->AddComponent<BoxCollider>();
}

SphereCollider* Ball(const char* name, Vector3 at, float radius) {
    GameObject* go = GameObject::Create(name);
    go->transform()->localPosition = at;
    auto* s = go->AddComponent<SphereCollider>();
    s->radius = radius;
    return s;
}

TEST(PhysicsTest, RaycastHitsTheNearestQueryableCollider) {
    engine::testing::TestApp app;
    // Scaled to sides of 2 and centred at z = 5, it has its front face at z = 4. The normal there
    // points back at the ray, hence -1.
    BoxCollider* near = Box("near", {0, 0, 5}, {2, 2, 2});
    SphereCollider* far = Ball("far", {0, 0, 10}, 1);
    Ray ray({0, 0, 0}, {0, 0, 1});

    auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_NEAR(hit->distance, 4, 1e-4);  // scaled box: half size 1
    EXPECT_NEAR(hit->point.z, 4, 1e-4);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4);
    EXPECT_EQ(Physics::RaycastAll(ray).size(), 2u);
    // The limit of 3.5 ends the ray before the face at 4.
    EXPECT_FALSE(Physics::Raycast(ray, 3.5f));

    // With the box out of the query the ray goes on to the ball, whose surface starts at 10 - 1 =
    // 9.
    near->SetEnabled(false);
    hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far);
    EXPECT_NEAR(hit->distance, 9, 1e-4);
    far->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST(PhysicsTest, RotatedBoxAndRayFromInside) {
    engine::testing::TestApp app;
    BoxCollider* box = Box("box", {0, 0, 10});
    // The turn points a vertical edge at the ray. That edge lies half a diagonal from the centre,
    // sqrt(0.5) or about 0.707, so the hit comes at about 9.293.
    box->transform()->SetLocalEulerAngles({0, 45, 0});
    auto hit = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 10 - std::sqrt(0.5f), 1e-4);  // hits the corner edge
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 10}, {0, 0, 1})));  // starting inside
    // Passes at y = 3, well above the box, whose top is at 0.5.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 3, 0}, {0, 0, 1})));
    // The last argument is a bit mask of layers: 1 << 8 includes layer 8, and 1 << 2 leaves it
    // out.
    box->gameObject()->layer = 8;
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), Physics::kInfinity, 1 << 2));
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), Physics::kInfinity, 1 << 8));
}

TEST(PhysicsTest, TwoDimensionalQueries) {
    engine::testing::TestApp app;
    GameObject* card = GameObject::Create("CardBlock");
    card->transform()->localPosition = {5, 0, 0};
    // The card now covers x from 4 to 6 and y from -1 to 1, so the point (5.9, 0.9) lies just
    // inside its corner.
    card->transform()->localScale = {2, 2, 1};
    card->AddComponent<BoxCollider2D>();  // 2 x 2 after scale
    GameObject* wisp = GameObject::Create("wisp");
    auto* circle = wisp->AddComponent<CircleCollider2D>();
    circle->radius = 1;

    EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0.9f}), card->GetComponent<Collider2D>());
    // The point is about 0.707 from the circle's centre, within its radius of 1.
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), circle);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);
    // From x = -5 the ray first meets the circle's left edge at x = -1, a distance of 4.
    auto hit = Physics2D::Raycast({-5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, circle);
    EXPECT_NEAR(hit->distance, 4, 1e-4);
    // Without the circle the same ray reaches the card's left edge at x = 4.
    wisp->SetActive(false);
    hit = Physics2D::Raycast({-5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 4, 1e-4);
}

TEST(PhysicsTest, TapOnTheScreenFindsCollidersThroughTheMainCamera) {
    engine::testing::TestApp app;
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    Camera* cam = camGo->AddComponent<Camera>();
    camGo->transform()->localPosition = {0, 0, -10};
    // The front of the box is at z = -0.5, 9.5 from the camera, while the flat circle at z = -2 is
    // only 8 away.
    BoxCollider* dice = Box("dice", {0, 0, 0});
    GameObject* flat = GameObject::Create("flat");
    flat->transform()->localPosition = {0, 0, -2};
    flat->AddComponent<CircleCollider2D>();

    Vector2 centre{cam->pixelWidth() / 2.0f, cam->pixelHeight() / 2.0f};
    auto hit = Physics::RaycastFromScreen(centre);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), flat);  // the 2D collider's plane lies nearer the camera
    flat->SetActive(false);
    hit = Physics::RaycastFromScreen(centre);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, dice);
    // A tap in the screen's corner misses the dice, the only collider still active.
    EXPECT_FALSE(Physics::RaycastFromScreen({0, 0}));

    // The event system finds the same collider for a tap and also reports which camera saw it.
    auto all = EventSystem::Current().RaycastAll(centre);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].gameObject.Get(), dice->gameObject());
    EXPECT_FALSE(all[0].isUi());
    EXPECT_EQ(all[0].eventCamera.Get(), cam);

    // Without an active main camera a screen point gives no ray, so the list is empty rather than
    // an error.
    camGo->SetActive(false);
    EXPECT_TRUE(EventSystem::Current().RaycastAll(centre).empty());
}

}  // namespace
