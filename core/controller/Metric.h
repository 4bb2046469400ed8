#pragma once
// The analytics sender on the game controller's object (GameController::metric). The analytics
// events are not part of the client yet: each sender says in the log which event it would send.
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"

namespace Kestrune {

class Metric : public engine::Behaviour {
public:
    // "LevelUp", sent when the level-up popup opens.
    void SendLevelUpEvent() { engine::Log::Write("Metric: analytics events are not built yet; would send LevelUp"); }
};

}  // namespace Kestrune
