#pragma once
// The early demo's army files, read by the older battle scene's loaders only: a JSON array of
// armies with their squads' members and mana cost, and the recruitment packs.
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/CardRecords.h"
#include "records/ResourceRecords.h"

namespace Kestrune {

struct DemoSquad {
    int squadNumber = 0;  // 0-based
    std::vector<UniqueCardData> squadMembers;
};
KESTRUNE_RECORD(DemoSquad, (), (squadNumber, squadMembers));

struct DemoArmy {
    int armyId = 0;
    std::vector<DemoSquad> ArmySquads;
    IncomingStat ManaCostStat;
};
KESTRUNE_RECORD(DemoArmy, (), (armyId, ArmySquads, ManaCostStat));

struct Pack {
    std::string amount;
    std::string imageUrl;
    std::string name;
};
KESTRUNE_RECORD(Pack, (), (amount, imageUrl, name));

}  // namespace Kestrune
