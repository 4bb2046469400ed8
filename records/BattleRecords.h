#pragma once
// Wire records of a battle start: the request and its answer.
#include <string>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"
#include "records/RequestData.h"

namespace Kestrune {

// What a battle start asks for: the army to fight with and the enemy, whose type picks the start
// endpoint ("A" arena, "B" wandering boss, "FB" final boss, "D" and the trip types for defenders).
struct BattleRequest : SimpleData {
    int armyIndex = 0;
    int enemyID = 0;
    std::string enemyType;
};
KESTRUNE_RECORD(BattleRequest, (SimpleData), (armyIndex, enemyID, enemyType));

// The answer of every battle start. The battle log and the rest of its members land with battles;
// the common answer handling only needs to tell it apart, since it starts no battle for it.
struct BattleData : BaseResponse {};
KESTRUNE_RECORD(BattleData, (BaseResponse), ());

}  // namespace Kestrune
