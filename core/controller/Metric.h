#pragma once
// The analytics sender on the game controller's object (GameController::metric). Every event it
// sends carries the player's name, id, gems, level and VIP level besides its own members.
#include <string>

#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/services/Attributes.h"

namespace Kestrune {

class Metric : public engine::Behaviour {
public:
    // "LevelUp", sent when the level-up popup opens.
    void SendLevelUpEvent() { engine::Log::Write("Metric: analytics events are not built yet; would send LevelUp"); }
    // "Battle": the battle type by its name, the enemy type and id, the result as "True"/"False"
    // and, when arenaId is above 0, the arena.
    void SendBattleEvent(const std::string& battleType, const std::string& opponentType, int opponentId, bool isWin,
                         int arenaId);
    // An event of that name with the player's members only.
    void SendSimpleEvent(const std::string& eventName);
    // The player's members every event carries.
    static engine::services::Attributes PlayerAttributes();
};

}  // namespace Kestrune
