// The small scripts scenes and effect templates carry: tilt, arrow, camera fit, particle fits and
// the boss burn.
#include <gtest/gtest.h>

#include "battle/effects/AccelScript.h"
#include "battle/effects/ArrowScript.h"
#include "battle/effects/BurnMaterial.h"
#include "battle/effects/CameraSize.h"
#include "battle/effects/OdinBurn.h"
#include "battle/effects/ParticleSynchroniser.h"
#include "battle/effects/ParticleWidth.h"
#include "battle/effects/SelfAccelScript.h"
#include "engine/input/InputSystem.h"
#include "engine/media/Renderer.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/support/TestApp.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class EffectScriptsTest : public ::testing::Test {
protected:
    engine::testing::TestApp app;
    // Frames short enough for waits of a hundredth of the burn.
    void Run(double seconds) {
        // The small margin absorbs rounding in the running sum, which could otherwise add a frame.
        // Run(1.0) makes 200 steps; a burn of 2 seconds moves on every 0.02 seconds, which is four
        // of them.
        for (double t = 0; t < seconds - 1e-9; t += 0.005) app.Step(0.005);
    }
};

TEST_F(EffectScriptsTest, TiltMovesTheBackgroundByOneStepAFrameAndStopsAt45) {
    auto* back = GameObject::Create("back");
    // The start is chosen close to the limit: 43 plus a step of 5 would be 48, so the first frame
    // already has to stop at 45.
    back->transform()->SetPosition({43, 7, 2});
    auto* script = GameObject::Create("tilt")->AddComponent<AccelScript>();
    script->Back = back;
    script->MoveSpeed = 5;
    auto& input = engine::InputSystem::Current();

    input.SetAcceleration({0.3f, 0, -1});
    app.Step();
    // BackPosition holds the place the object started from, so it still reads 43 after the object
    // has moved.
    EXPECT_EQ(script->BackPosition, Vector3(43, 7, 2));
    EXPECT_FLOAT_EQ(back->transform()->position().x, 45);
    app.Step();
    EXPECT_FLOAT_EQ(back->transform()->position().x, 45);

    input.SetAcceleration({-0.3f, 0, -1});
    app.Step();
    EXPECT_EQ(back->transform()->position(), Vector3(40, 7, 2));
    // From 40 it takes 17 steps of 5 to reach -45; the other 13 frames show that the lower limit
    // holds too.
    for (int i = 0; i < 30; ++i) app.Step();
    EXPECT_FLOAT_EQ(back->transform()->position().x, -45);
}

TEST_F(EffectScriptsTest, SelfTiltKeepsTheStartRotationAndSwitchesTheGyroscopeOn) {
    auto* go = GameObject::Create("sky");
    go->transform()->SetEulerAngles({0, 30, 0});
    auto* script = go->AddComponent<SelfAccelScript>();
    // The gyroscope switch is global. It is turned off first so that finding it on proves the
    // script did it, and turned off again at the end for the tests that follow.
    engine::Input::gyro().enabled = false;
    app.Step();
    EXPECT_TRUE(engine::Input::gyro().enabled);
    // Turns the object away from its start rotation; the next frame has to bring back the 30
    // degrees it had when the script began.
    go->transform()->SetEulerAngles({10, 0, 0});
    app.Step();
    EXPECT_NEAR(go->transform()->eulerAngles().y, 30, 1e-3);
    EXPECT_NEAR(go->transform()->eulerAngles().x, 0, 1e-3);
    (void)script;
    engine::Input::gyro().enabled = false;
}

TEST_F(EffectScriptsTest, CameraSizeIsHalfThePixelHeight) {
    // The height is odd on purpose: half of 1081 is 540.5, and the expected 540 shows that the
    // fraction is dropped.
    engine::Screen::SetResolution(1080, 1081);
    auto* cam = GameObject::Create("cam")->AddComponent<engine::Camera>();
    cam->orthographic = true;
    auto* fit = cam->gameObject()->AddComponent<CameraSize>();
    fit->Cam = cam;
    app.Step();
    EXPECT_EQ(cam->orthographicSize, 540);
    // The resolution is global, so it is set again for later tests.
    engine::Screen::SetResolution(1440, 2560);
}

TEST_F(EffectScriptsTest, ArrowSwingsLeftSlowlyAndBackQuicklyWithoutEnd) {
    auto* arrowObject = GameObject::CreateUI("arrow");
    auto* rect = dynamic_cast<engine::RectTransform*>(arrowObject->transform());
    auto* script = arrowObject->AddComponent<ArrowScript>();
    script->Arrow = rect;
    script->Duration = 1.2f;
    // A frame of no length lets the script start without using up any of the swing's time.
    app.Step(0);
    app.Advance(0.6);
    // With a duration of 1.2 the way out ends at 0.6 and the way back at 0.8, so a full swing
    // lasts 0.8. At 1.4 the arrow is 0.6 into its second swing and at -100 again.
    EXPECT_NEAR(rect->localPosition.x, -100, 0.5);
    app.Advance(0.2);
    EXPECT_NEAR(rect->localPosition.x, 0, 0.5);
    app.Advance(0.6);
    EXPECT_NEAR(rect->localPosition.x, -100, 0.5);
    EXPECT_TRUE(script->PunchSequence.IsActive());
}

// A boss with a renderer, embers and both burn scripts. The members are initialised in the order
// they are declared, so go must stay first: the others are made on it or under it. The material is
// set before BurnMaterial is added, and a frame must run before BurnMat is read.
struct Boss {
    GameObject* go = GameObject::Create("boss");
    engine::MeshRenderer* renderer = go->AddComponent<engine::MeshRenderer>();
    engine::ParticleSystem* embers = GameObject::Create("embers", go->transform())->AddComponent<engine::ParticleSystem>();
    BurnMaterial* burn = nullptr;
    OdinBurn* odin = nullptr;
    Boss() {
        renderer->SetSharedMaterial(std::make_shared<engine::Material>("dissolve"));
        embers->Stop();
        burn = go->AddComponent<BurnMaterial>();
        burn->PS_Embers = embers;
        burn->Duration = 2;
        odin = go->AddComponent<OdinBurn>();
    }
    // The fallback of -1 tells a value that was never written apart from a dissolve of 0.
    float Dissolve() const { return burn->BurnMat->GetFloat(BurnMaterial::kDissolve, -1); }
};

TEST_F(EffectScriptsTest, BurnClimbsToOneInHundredthsOverItsDurationAndRefreshPutsItBack) {
    Boss boss;
    app.Step();
    ASSERT_TRUE(boss.burn->BurnMat);
    // The script has to write to the very material the renderer uses, or the burn would not show.
    EXPECT_EQ(boss.burn->BurnMat, boss.renderer->material());
    boss.burn->BossFatality();
    EXPECT_TRUE(boss.embers->isPlaying());
    EXPECT_FLOAT_EQ(boss.Dissolve(), 0);
    Run(1.0);
    // Half of the 2 seconds has passed; the tolerance allows for three steps of a hundredth.
    EXPECT_NEAR(boss.Dissolve(), 0.5f, 0.03f);
    Run(1.2);
    EXPECT_FLOAT_EQ(boss.Dissolve(), 1.0f);

    boss.burn->BossRefresh();
    EXPECT_FALSE(boss.embers->isPlaying());
    EXPECT_FLOAT_EQ(boss.Dissolve(), 0);
}

TEST_F(EffectScriptsTest, OnlyTheFifthTapBurnsTheBoss) {
    Boss boss;
    app.Step();
    engine::PointerEventData tap;
    for (int i = 0; i < 4; ++i) boss.odin->OnPointerClick(tap);
    app.Advance(0.5);
    EXPECT_FALSE(boss.embers->isPlaying());
    // Still -1: four taps have not even written the starting 0.
    EXPECT_FLOAT_EQ(boss.Dissolve(), -1);

    boss.odin->OnPointerClick(tap);
    EXPECT_TRUE(boss.embers->isPlaying());
    Run(2.5);
    EXPECT_FLOAT_EQ(boss.Dissolve(), 1);

    boss.burn->BossRefresh();
    // The refresh does not reset the tap count, so these are taps six to ten. Click reaches 10 and
    // no second burn starts, which means the fifth tap counts once and not every fifth.
    for (int i = 0; i < 5; ++i) boss.odin->OnPointerClick(tap);
    app.Advance(1);
    EXPECT_EQ(boss.odin->Click, 10);
    EXPECT_FLOAT_EQ(boss.Dissolve(), 0);
}

TEST_F(EffectScriptsTest, SynchroniserCopiesTheParentsStartDelayEveryFrame) {
    auto* parent = GameObject::Create("parent")->AddComponent<engine::ParticleSystem>();
    auto* child = GameObject::Create("child")->AddComponent<engine::ParticleSystem>();
    auto* sync = child->gameObject()->AddComponent<ParticleSynchroniser>();
    sync->ParentPS = parent;
    parent->main.startDelay = 0.7f;
    app.Step();
    EXPECT_FLOAT_EQ(child->main.startDelay, 0.7f);
    // A second, smaller value shows that the delay is copied again, not taken once at the start or
    // kept at its largest.
    parent->main.startDelay = 0.2f;
    app.Step();
    EXPECT_FLOAT_EQ(child->main.startDelay, 0.2f);
}

// Each row switches on at most one flag, so its effect stands alone. The window flag replaces the
// whole scale; the height flag replaces only y and also moves the shape up to 640; the align flag
// moves it and leaves the scale of 3, 5, 4. Scaler is worked out whatever the flags say, so it is
// expected to be the same in all rows.
TEST_F(EffectScriptsTest, ParticleWidthFitsTheShapeToTheCanvasByItsFlags) {
    struct Case {
        bool window, hight, align;
        Vector3 scale, position;
    };
    // Canvas 720 x 1280 at scale factor 2: W 1440, H 2560.
    const Case cases[] = {
        {true, false, false, {1440, 1280, 1}, {0, 0, 0}},
        {false, true, false, {3, 1280, 4}, {0, 640, 0}},
        {false, false, true, {3, 5, 4}, {0, 640, 0}},
        {false, false, false, {3, 5, 4}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto* canvasObject = GameObject::CreateUI("canvas");
        auto* canvasRect = dynamic_cast<engine::RectTransform*>(canvasObject->transform());
        canvasRect->sizeDelta = {720, 1280};
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->SetScaleFactor(2);
        auto* ps = GameObject::Create("rain")->AddComponent<engine::ParticleSystem>();
        ps->shape.scale = {3, 5, 4};
        auto* fit = ps->gameObject()->AddComponent<ParticleWidth>();
        fit->Parentcanvas = canvas;
        fit->ScaleToWindow = c.window;
        fit->ScaleToHight = c.hight;
        fit->AlignPosition = c.align;
        app.Step();
        EXPECT_EQ(ps->shape.scale, c.scale) << c.window << c.hight << c.align;
        EXPECT_EQ(ps->shape.position, c.position) << c.window << c.hight << c.align;
        EXPECT_EQ(fit->Scaler, Vector3(1440, 1280, 1));
    }
}

}  // namespace
