#pragma once
// A player picture as the server lists it and as the player state carries it.
#include <string>

#include "engine/json/Record.h"

struct Avatar {
    bool available = false;
    std::string graphicPartName;  // art name for the icon lookup
    int level = 0;                // the player level that opens it
};
KESTRUNE_RECORD(Avatar, (), (available, graphicPartName, level));
