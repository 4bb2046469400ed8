/*
 * Counts frames and their unscaled time in Update and lets two endless coroutines use the result:
 * NumberDisplay turns the counts into an average and writes the labels, QualityCheck compares that
 * average with MinimumFps. The frame limit and quality level live in the Application, so they
 * apply beyond this object.
 */
#include "core/controller/FPSdisplay.h"

#include <algorithm>
#include <string>

#include "engine/loop/Application.h"
#include "engine/loop/Time.h"

void FPSdisplay::SetQualityLevel(int level) {
    const bool known = level == 0 || level == 1 || level == 2 || level == 3 || level == 5;
    engine::Application::Current().qualityLevel = known ? level : 4;
}

int FPSdisplay::QualityLevel() { return engine::Application::Current().qualityLevel; }

void FPSdisplay::OnEnable() { engine::Application::Current().targetFrameRate = targetRate; }

void FPSdisplay::Start() {
    frames_ = 0;
    time_ = 0;
    average_ = 0;
    warmedUp_ = false;
    if (AutoQuality) quality_ = StartCoroutine(QualityCheck());
    if (ShowDisplay) display_ = StartCoroutine(NumberDisplay());
    if (InfoDisplay) InfoDisplay->SetActive(ShowDisplay);
}

void FPSdisplay::Update() {
    // A frame of no measurable time would give an infinite rate: it is not counted.
    lastDelta_ = engine::Time::unscaledDeltaTime;
    if (lastDelta_ <= 0) return;
    time_ += lastDelta_;
    ++frames_;
}

engine::Task FPSdisplay::NumberDisplay() {
    for (;;) {
        if (time_ >= 0.5) {
            // Scales the half-second window to a full second: 15 frames give 30.
            average_ = frames_ * 2;
            if (Avg) Avg->text = "Avg: " + std::to_string(average_);
            frames_ = 0;
            time_ = 0;
        }
        if (TargetRate) TargetRate->text = "Limit: " + std::to_string(engine::Application::Current().targetFrameRate);
        // The fraction is cut off, so a frame of 0.03 seconds shows 33.
        if (Fps && lastDelta_ > 0) Fps->text = "FPS: " + std::to_string(int(1.0f / lastDelta_));
        if (Qual) Qual->text = "Quality: " + std::to_string(QualityLevel());
        co_await engine::NextFrame{};
    }
}

engine::Task FPSdisplay::QualityCheck() {
    // Gives NumberDisplay time to fill its first window; average_ starts at 0, which would
    // otherwise count as too slow.
    co_await engine::WaitSecondsRealtime{2};
    warmedUp_ = true;
    for (;;) {
        // Without the floor, level 0 would ask for -1, which SetQualityLevel turns into 4, raising
        // the quality instead.
        if (average_ <= MinimumFps) SetQualityLevel(std::max(0, QualityLevel() - 1));
        co_await engine::WaitSecondsRealtime{1};
    }
}

void FPSdisplay::OnDestroy() {
    SetQualityLevel(4);
    StopAllCoroutines();
    engine::Application::Current().targetFrameRate = 30;
}
