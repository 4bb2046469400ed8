#pragma once
// What a battle start asks for: the army to fight with and the enemy, whose type picks the start
// endpoint ("A" arena, "B" wandering boss, "FB" final boss, "D" and the trip types for defenders).
#include <string>

#include "engine/json/Record.h"
#include "records/RequestData.h"

namespace Kestrune {

struct BattleRequest : SimpleData {
    int armyIndex = 0;
    int enemyID = 0;
    std::string enemyType;
};
KESTRUNE_RECORD(BattleRequest, (SimpleData), (armyIndex, enemyID, enemyType));

}  // namespace Kestrune
