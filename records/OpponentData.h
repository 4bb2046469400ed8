#pragma once
// An opponent as answers carry it: the base of bosses, location defenders and arena enemies. The
// battle subsystem reads it to start a fight; the squads in battle form join it with the battle.
#include <string>

#include "engine/json/Record.h"
#include "records/ResourceRecords.h"

namespace Kestrune {

struct OpponentData {
    int ID = 0;
    LocalizedText Name;  // by language code; empty when built
    int Attack = 0;
    int Health = 0;
    std::string GraphicPartName;  // avatar art name
    std::string Type;             // the enemy type the battle launcher routes by
};
KESTRUNE_RECORD(OpponentData, (), (ID, Name, Attack, Health, GraphicPartName, Type));

}  // namespace Kestrune
