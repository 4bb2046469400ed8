#pragma once
// A wandering boss or a region's final boss at run time, built from its record: texts in the
// current language, the stay and cooldown countdowns ("Boss timer ID", "Boss cooldown timer ID",
// registered with the controller's tick; a second boss of one id takes over the first's timers and
// listeners) and the rewards. The record is kept for later battle starts. Held by std::shared_ptr;
// main loop only.
#include <memory>
#include <string>
#include <vector>

#include "records/OpponentRecords.h"

namespace Kestrune {

class ResourceRuntime;
class TimerRuntime;

class BossRuntime {
public:
    explicit BossRuntime(const BossData& data);

    int Attack = 0;
    bool Available = false;
    std::string BackImage;
    std::string GraphicPartName;
    int Health = 0;
    int ID = 0;
    std::shared_ptr<TimerRuntime> CooldownTimer;
    std::string Name;
    std::vector<std::shared_ptr<ResourceRuntime>> Reward;
    std::shared_ptr<TimerRuntime> Timer;
    BossData data;  // the record itself

    // Available and still staying (its Timer above 0).
    bool IsPresent() const;
    // Available and its cooldown over.
    bool IsReadyToFight() const;
};

}  // namespace Kestrune
