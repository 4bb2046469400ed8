#pragma once
// The short summary of a guild that the player state and other players' profiles carry.
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/ResourceRecords.h"

struct GuildShort {
    int Id = 0;  // 0 or less: no guild
    std::string Name;
    std::string GraphicPartName;
    int NeedLevel = 0;                           // not used
    std::vector<Kestrune::ResourceData> NeedCost;  // the price of creating a guild
    Kestrune::LocalizedText Rank;                 // the member's rank by language
};
KESTRUNE_RECORD(GuildShort, (), (Id, Name, GraphicPartName, NeedLevel, NeedCost, Rank));
