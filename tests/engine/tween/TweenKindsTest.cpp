// What the kinds of tweens write: placement, looks and text.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "engine/media/SpriteRenderer.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Checks the values that different kinds of tweens write to transforms, colours, alpha and text. A
// test creates an object, starts a tween on it, steps TestApp to a point where the value is easy
// to work out, usually half way, and often steps again to check the exact end value. Linear easing
// is set wherever a middle value is compared, since the default curve would change it.
class TweenKindsTest : public ::testing::Test {
protected:
    engine::testing::TestApp app;
};

TEST_F(TweenKindsTest, EasesEndWhereTheyShouldAndDefaultIsOutQuad) {
    // Goes through the enum by its integer values, which relies on them being contiguous from 0
    // and on InOutElastic being the last; an ease placed after it would not be covered.
    for (int e = 0; e <= int(Ease::InOutElastic); ++e) {
        EXPECT_FLOAT_EQ(EvaluateEase(Ease(e), 0), 0) << e;
        EXPECT_FLOAT_EQ(EvaluateEase(Ease(e), 1), 1) << e;
    }
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1);  // overshoots
    Transform* t = GameObject::Create("t")->transform();
    // No SetEase here, so the default applies: OutQuad at half time is 1 - 0.5 * 0.5 = 0.75.
    Tweens::LocalMoveX(t, 1, 1);
    app.Step(0.5);
    EXPECT_FLOAT_EQ(t->localPosition.x, 0.75f);
}

TEST_F(TweenKindsTest, WorldAndAnchoredMovesAndOneAxis) {
    GameObject* parent = GameObject::Create("board");
    parent->transform()->localPosition = {100, 0, 0};
    Transform* t = GameObject::Create("squad", parent->transform())->transform();
    // The target is in world space. The parent stands at x 100, so the world position goes from
    // 100 to 110 and is 105 half way, while the local position written is only 5.
    Tweens::Move(t, {110, 10, 0}, 1).SetEase(Ease::Linear);
    GameObject* ui = GameObject::CreateUI("bar");
    Tweens::AnchorMoveX(ui->rectTransform(), -200, 1).SetEase(Ease::Linear);
    // Set after the tween was made and before its first step. An AnchorMoveX writes x alone, so
    // the y of 50 must survive.
    ui->rectTransform()->SetAnchoredPosition({0, 50});
    app.Step(0.5);
    EXPECT_FLOAT_EQ(t->position().x, 105);
    EXPECT_FLOAT_EQ(t->localPosition.x, 5);
    EXPECT_EQ(ui->rectTransform()->anchoredPosition(), (Vector2{-100, 50}));
}

TEST_F(TweenKindsTest, FadesAndColours) {
    GameObject* go = GameObject::CreateUI("popup");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* image = go->AddComponent<Image>();
    auto* sprite = GameObject::Create("shine")->AddComponent<SpriteRenderer>();
    image->color = {0, 0, 0, 0};
    Tweens::Fade(group, 0.9f, 0.5f).SetEase(Ease::Linear);
    Tweens::ColorTo(image, Color::white(), 0.4f).SetEase(Ease::Linear);
    Tweens::Fade(sprite, 0, 0.2f);
    app.Step(0.25);
    // The group starts at alpha 1 and loses 0.1 over 0.5 s, so half way it is 0.95. The image is
    // 0.25 / 0.4 = 0.625 of the way from 0 to 1 in the same frame.
    EXPECT_FLOAT_EQ(group->alpha, 1 - 0.1f * 0.5f);
    EXPECT_FLOAT_EQ(image->color.g, 0.625f);
    app.Step(0.25);
    EXPECT_FLOAT_EQ(group->alpha, 0.9f);
    EXPECT_EQ(image->color, Color::white());
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    // Fade changes only alpha; the other colour channels keep their values.
    EXPECT_FLOAT_EQ(sprite->color.r, 1);
}

TEST_F(TweenKindsTest, TypingRevealsCharactersAndScrambleShowsDigits) {
    auto* label = GameObject::CreateUI("label")->AddComponent<Text>();
    auto* health = GameObject::CreateUI("health")->AddComponent<Text>();
    label->text = "old";
    // Characters, not bytes, must be counted: half of four is two, "Ža", which takes three bytes.
    // Cutting by bytes could split the first letter. The old text is replaced, not extended.
    Tweens::TypeText(label, "Žal!", 1).SetEase(Ease::Linear);  // four characters, five bytes
    Tweens::ScrambleDigits(health, "1 450", 1).SetEase(Ease::Linear);
    app.Step(0.5);
    EXPECT_EQ(label->text, "Ža");
    // Half of five characters is 2.5, so two are revealed and the remaining three places hold
    // digits. The length is already that of the final text.
    ASSERT_EQ(health->text.size(), 5u);
    EXPECT_EQ(health->text.substr(0, 2), "1 ");
    // The cast is needed because isdigit has undefined behaviour for negative char values.
    for (char c : health->text.substr(2)) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)));
    app.Step(0.5);
    EXPECT_EQ(label->text, "Žal!");
    EXPECT_EQ(health->text, "1 450");
}

TEST_F(TweenKindsTest, PunchAndShakeSwingAndComeBack) {
    Transform* t = GameObject::Create("card")->transform();
    Tweens::PunchScale(t, {0.25f, 0.25f, 0}, 0.5f, 2, 1);
    Tweens::ShakeRotation(t, 0.5f, 12, 10, 90);
    float peak = 1, maxAngle = 0;
    // 16 frames of 1/32 s add up to exactly 0.5 s, the length of both effects, so the last frame
    // must restore the starting scale and rotation exactly.
    for (int i = 0; i < 16; ++i) {
        app.Step(1.0 / 32);
        peak = std::max(peak, t->localScale.x);
        Vector3 e = t->localRotation.EulerAngles();
        // Euler angles may come back as 355 for a turn of -5 degrees; taking the smaller of a and
        // 360 - a gives the size of the swing in both directions.
        for (float a : {e.x, e.y, e.z}) maxAngle = std::max(maxAngle, std::min(a, 360 - a));
    }
    EXPECT_GT(peak, 1.2f);
    EXPECT_LE(peak, 1.25f + 1e-4f);
    EXPECT_GT(maxAngle, 3);
    EXPECT_LT(maxAngle, 20);
    EXPECT_EQ(t->localScale, (Vector3{1, 1, 1}));
    EXPECT_EQ(t->localRotation, Quaternion::identity());
}

TEST_F(TweenKindsTest, JumpHopsAndLandsAndRotationTakesTheShortWay) {
    Transform* t = GameObject::Create("token")->transform();
    // The hop is added on top of the straight move: half way x is 5 and y is at the full height of
    // 200, and at the end y is back at 0.
    Tweens::LocalJump(t, {10, 0, 0}, 200, 1, 1).SetEase(Ease::Linear);
    app.Step(0.5);
    EXPECT_FLOAT_EQ(t->localPosition.x, 5);
    EXPECT_FLOAT_EQ(t->localPosition.y, 200);
    app.Step(0.5);
    EXPECT_EQ(t->localPosition, (Vector3{10, 0, 0}));

    Transform* g = GameObject::Create("g")->transform();
    g->SetLocalEulerAngles({0, 354, 0});
    // From 354 to 6 degrees the short way is 12 degrees, with 0 in the middle. The long way would
    // be at 180 at that moment.
    Tweens::LocalRotate(g, {0, 6, 0}, 1).SetEase(Ease::Linear);
    app.Step(0.5);
    float y = g->localEulerAngles().y;
    // The result may lie just below 360 instead of just above 0, so the distance from 0 is
    // measured on both sides.
    EXPECT_NEAR(std::min(y, 360 - y), 0, 1e-3);  // through 0, not round through 180
}

// The getter is called after the delay, when the value is already 6. With 0.5 s of the move done
// the result is 6 + 4 * 0.5 = 8; a start read at creation would give 6.
TEST_F(TweenKindsTest, FloatTweenReadsItsStartWhenItStarts) {
    float value = 2;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10, 1).SetEase(Ease::Linear).SetDelay(0.25f);
    value = 6;
    app.Step(0.75);
    EXPECT_FLOAT_EQ(value, 8);
}

}  // namespace
