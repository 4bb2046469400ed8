// Which camera is the main one, and which virtual camera places it.
#include <gtest/gtest.h>

#include "engine/media/Camera.h"
#include "engine/media/VirtualCamera.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

Camera* MakeCamera(const char* name, const char* tag = "Untagged") {
    GameObject* go = GameObject::Create(name);
    go->tag = tag;
    return go->AddComponent<Camera>();
}

// The component is enabled as soon as it is added, so the order of these calls decides ties
// between equal priorities.
VirtualCamera* MakeVirtual(const char* name, int priority, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->localPosition = at;
    auto* v = go->AddComponent<VirtualCamera>();
    v->Priority = priority;
    return v;
}

TEST(CameraTest, MainIsTaggedCameraElseFirstEnabled) {
    engine::testing::TestApp app;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = MakeCamera("plain");
    Camera* tagged = MakeCamera("tagged", "MainCamera");
    // The tag wins over age: "plain" was created first.
    EXPECT_EQ(Camera::main(), tagged);
    // A camera drops out either when its component is disabled, as here, or when its object is
    // inactive, as below.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), plain);
    plain->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    tagged->SetEnabled(true);
    EXPECT_EQ(Camera::main(), tagged);
}

TEST(CameraTest, ScreenCentreRayLooksAlongForward) {
    engine::testing::TestApp app;
    Camera* cam = MakeCamera("cam", "MainCamera");
    cam->transform()->localPosition = {1, 2, -10};
    // Through the centre of the screen the ray runs along the camera's forward axis, +z, so its x
    // and y stay those of the camera.
    Ray r = cam->ScreenPointToRay({cam->pixelWidth() / 2.0f, cam->pixelHeight() / 2.0f, 0});
    EXPECT_NEAR(r.direction.z, 1, 1e-5);
    EXPECT_NEAR(r.origin.x, 1, 1e-4);
    EXPECT_NEAR(r.origin.y, 2, 1e-4);
    cam->orthographic = true;
    // The size is half the height of the view, so the top edge of the screen lies at y = 2 + 5 =
    // 7.
    cam->orthographicSize = 5;
    Ray top = cam->ScreenPointToRay({cam->pixelWidth() / 2.0f, float(cam->pixelHeight()), 0});
    EXPECT_NEAR(top.origin.y, 2 + 5, 1e-4);
    EXPECT_NEAR(top.direction.z, 1, 1e-5);
}

TEST(CameraTest, HighestPriorityVirtualCameraPlacesMainCameraEachFrame) {
    engine::testing::TestApp app;
    Camera* cam = MakeCamera("cam", "MainCamera");
    VirtualCamera* guild = MakeVirtual("guild", 10, {0, 0, -5});
    VirtualCamera* tab = MakeVirtual("tab", 10, {3, 0, -5});
    VirtualCamera* boss = MakeVirtual("boss", 10, {9, 9, -9});
    // Disabled before the first step, which leaves "guild" and "tab" tied at 10.
    boss->SetEnabled(false);

    app.Step();
    EXPECT_EQ(VirtualCamera::Live(), tab);  // a tie goes to the one enabled last
    EXPECT_EQ(cam->transform()->position(), (Vector3{3, 0, -5}));

    // A plain field change is enough: the choice is made anew at each step, and 12 beats 10.
    guild->Priority = 12;
    app.Step();
    EXPECT_TRUE(guild->IsLive());
    EXPECT_EQ(cam->transform()->position(), (Vector3{0, 0, -5}));

    boss->Priority = 20;
    app.Step();
    EXPECT_TRUE(guild->IsLive());  // a disabled one never drives
    // Enabled again, its priority of 20 now counts against the 12 of "guild".
    boss->SetEnabled(true);
    app.Step();
    EXPECT_EQ(cam->transform()->position(), (Vector3{9, 9, -9}));

    boss->transform()->localPosition = {1, 1, 1};  // follows the live one as it moves
    app.Step();
    EXPECT_EQ(cam->transform()->position(), (Vector3{1, 1, 1}));
}

}  // namespace

namespace {

// The virtual camera hangs below the camera it places, so moving the camera would move it as well.
// Following its world position would shift the camera by -5 every frame.
TEST(CameraTest, VirtualCameraUnderTheMainCameraDoesNotDragIt) {
    engine::testing::TestApp app;
    Camera* cam = MakeCamera("cam", "MainCamera");
    GameObject* rig = GameObject::Create("rig", cam->transform());
    rig->transform()->localPosition = {0, 0, -5};
    rig->AddComponent<VirtualCamera>();
    app.Step();
    // The second step would show a drift that adds up, z = -10 instead of 0.
    app.Step();
    EXPECT_EQ(cam->transform()->position(), (Vector3{0, 0, 0}));
}

}  // namespace
