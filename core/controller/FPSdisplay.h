#pragma once
// The frame-rate overlay a scene may carry: it asks for its frame rate, shows the current and the
// half-second average frame rate, the limit and the quality level, and with AutoQuality lowers the
// quality level once a second (after the first two seconds) while the average stays at or below
// MinimumFps. The average is only measured by the number display, so without it the average stays
// 0. Destroyed, it restores quality level 4 and 30 frames per second. Main loop only.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"

class FPSdisplay : public engine::Behaviour {
public:
    // Scene settings.
    engine::Ref<engine::GameObject> InfoDisplay;  // a child: hiding it must not stop the tasks
    engine::Ref<engine::Text> Fps;
    engine::Ref<engine::Text> Avg;
    engine::Ref<engine::Text> TargetRate;
    engine::Ref<engine::Text> Qual;
    bool ShowDisplay = false;
    bool AutoQuality = false;
    int MinimumFps = 20;
    int targetRate = 30;

    int lastAverage() const { return average_; }

    // 0, 1, 2, 3 and 5 are applied as they are; any other value applies level 4.
    static void SetQualityLevel(int level);
    static int QualityLevel();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task NumberDisplay();
    engine::Task QualityCheck();

    int frames_ = 0;
    double time_ = 0;
    int average_ = 0;
    float lastDelta_ = 0;
    bool warmedUp_ = false;
    engine::CoroutineHandle display_;
    engine::CoroutineHandle quality_;
};
