#pragma once
// Wire records of the social parts that the player state carries (avatars and guilds) and of other
// players' public profiles.
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/RequestData.h"
#include "records/ResourceRecords.h"

// A player picture as the server lists it and as the player state carries it.
struct Avatar {
    bool available = false;
    std::string graphicPartName;  // art name for the icon lookup
    int level = 0;                // the player level that opens it
};
KESTRUNE_RECORD(Avatar, (), (available, graphicPartName, level));

// The short summary of a guild that the player state and other players' profiles carry.
struct GuildShort {
    int Id = 0;  // 0 or less: no guild
    std::string Name;
    std::string GraphicPartName;
    int NeedLevel = 0;                           // not used
    std::vector<Kestrune::ResourceData> NeedCost;  // the price of creating a guild
    Kestrune::LocalizedText Rank;                 // the member's rank by language
};
KESTRUNE_RECORD(GuildShort, (), (Id, Name, GraphicPartName, NeedLevel, NeedCost, Rank));

