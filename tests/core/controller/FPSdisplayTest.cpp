// The frame-rate overlay: its labels, the quality drop while frames stay slow, and a frame that
// took no time.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/FPSdisplay.h"
#include "core/controller/UiBuild.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "tests/core/CoreTestSupport.h"

namespace {

// Feeds the overlay frames of a fixed length and reads back its labels and the quality level. The
// level is static state that outlives a single overlay, so each test sets its own starting level
// before checking anything. The parameterised cases follow the automatic drop over about seven
// seconds, and the plain tests cover the labels, the cleanup and the accepted levels.
struct QualityCase {
    std::string name;
    double frame;  // seconds per frame, exact in binary
    bool showDisplay;
    std::vector<int> levels;  // the level after 1.9 s, 2.1 s, 3.1 s, ... 7.1 s
};

class FPSdisplayTest : public core_test::CoreTest {
protected:
    FPSdisplay* Make(bool showDisplay, bool autoQuality) {
        namespace ui = Kestrune::UiBuild;
        // Set up while inactive, as a scene template would be, then switched on.
        auto* root = ui::Child(nullptr, "FPS", {0, 0}, {400, 200});
        root->SetActive(false);
        auto* fps = root->AddComponent<FPSdisplay>();
        auto* info = ui::Child(root, "InfoDisplay", {0, 0}, {400, 200});
        fps->InfoDisplay = info;
        fps->Fps = ui::AddText(ui::Child(info, "Fps", {0, 0}, {400, 40}), "", 20);
        fps->Avg = ui::AddText(ui::Child(info, "Avg", {0, 0}, {400, 40}), "", 20);
        fps->TargetRate = ui::AddText(ui::Child(info, "Limit", {0, 0}, {400, 40}), "", 20);
        fps->Qual = ui::AddText(ui::Child(info, "Qual", {0, 0}, {400, 40}), "", 20);
        fps->ShowDisplay = showDisplay;
        fps->AutoQuality = autoQuality;
        // The limit lies between the two test rates: frames of 0.0625 s give 16 a second, below
        // 25, and frames of 0.015625 s give 64, above it.
        fps->MinimumFps = 25;
        fps->targetRate = 60;
        root->SetActive(true);
        return fps;
    }
    // Frames of `dt` for `seconds`.
    void Run(double seconds, double dt) {
        // Runs whole frames, rounding up: 1.9 s at 0.0625 s takes 31 frames, or 1.9375 s. The
        // small tolerance avoids an extra frame when the sum ends just short of the target.
        for (double t = 0; t < seconds - 1e-9; t += dt) app.Step(dt);
    }
};

// Adds the parameter to the shared fixture, so Make and Run serve these cases and the plain tests
// alike.
class FPSQualityTest : public FPSdisplayTest, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(FPSQualityTest, TheQualityDropsOnceASecondAfterTwoSecondsWhileTheAverageIsLow) {
    const QualityCase& c = GetParam();
    FPSdisplay::SetQualityLevel(5);
    Make(c.showDisplay, true);
    std::vector<int> levels;
    Run(1.9, c.frame);
    levels.push_back(FPSdisplay::QualityLevel());
    Run(0.2, c.frame);
    levels.push_back(FPSdisplay::QualityLevel());
    // Each turn adds one second and so at most one drop. From 5 the level reaches 0 at the sixth
    // reading, and the seventh shows that it stays there.
    for (int s = 0; s < 5; ++s) {
        Run(1.0, c.frame);
        levels.push_back(FPSdisplay::QualityLevel());
    }
    EXPECT_EQ(levels, c.levels);
}

// The third case runs at 64 frames a second but hides the display. The average then stays 0, which
// is below 25, so the quality falls just as it does for slow frames.
INSTANTIATE_TEST_SUITE_P(
    Cases, FPSQualityTest,
    ::testing::Values(QualityCase{"SixteenFramesASecond", 0.0625, true, {5, 4, 3, 2, 1, 0, 0}},
                      QualityCase{"SixtyFourFramesASecond", 0.015625, true, {5, 5, 5, 5, 5, 5, 5}},
                      QualityCase{"WithoutTheNumbersTheAverageStaysZero", 0.015625, false, {5, 4, 3, 2, 1, 0, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(FPSdisplayTest, TheLabelsShowRateAverageLimitAndQuality) {
    FPSdisplay::SetQualityLevel(2);
    FPSdisplay* fps = Make(true, false);
    // Ten frames of a sixteenth of a second. Automatic quality is off here, so the level stays at
    // 2.
    Run(0.625, 0.0625);
    EXPECT_EQ(fps->Fps->text, "FPS: 16");
    EXPECT_EQ(fps->Avg->text, "Avg: 16");
    EXPECT_EQ(fps->TargetRate->text, "Limit: 60");
    EXPECT_EQ(fps->Qual->text, "Quality: 2");
    EXPECT_TRUE(fps->InfoDisplay->activeSelf());

    // A frame of no time is not counted and leaves the rate as it was.
    app.Step(0);
    EXPECT_EQ(fps->Fps->text, "FPS: 16");

    // Destroying the overlay does not bring back the level of 2 set above: it applies level 4 and
    // a target of 30 frames a second.
    engine::Object::DestroyImmediate(fps->gameObject());
    EXPECT_EQ(FPSdisplay::QualityLevel(), 4);
    EXPECT_EQ(engine::Application::Current().targetFrameRate, 30);
}

TEST_F(FPSdisplayTest, AnUnknownQualityLevelAppliesFour) {
    for (int level : {0, 1, 2, 3, 5}) {
        FPSdisplay::SetQualityLevel(level);
        EXPECT_EQ(FPSdisplay::QualityLevel(), level);
    }
    // Level 4 stands here because its own result equals the fallback. The loop above ends at 5, so
    // the first value, -1, has to change the level to pass.
    for (int level : {-1, 4, 6, 99}) {
        FPSdisplay::SetQualityLevel(level);
        EXPECT_EQ(FPSdisplay::QualityLevel(), 4) << level;
    }
}

}  // namespace
