#pragma once
// A treasure (chest) slot as the player state carries it.
#include <cstdint>
#include <string>

#include "engine/json/Record.h"

struct TreasureSlot {
    int Slot = 0;                    // 1-based
    std::string Box;                 // the box's item-type key; empty or blank when the slot is empty
    std::int64_t RemainingTime = 0;  // seconds until the box is ready
    int RemainingCost = 0;           // premium-currency price of opening it now
};
KESTRUNE_RECORD(TreasureSlot, (), (Slot, Box, RemainingTime, RemainingCost));
