#pragma once
// A shop as the shop answers carry it: what the player state reads so far. The shop adds the rest.
#include <string>

#include "engine/json/Record.h"

struct ShopData {
    std::string Id;  // "adShop", "arenaShop", "guildShop", "guildFee" or an event's name
};
KESTRUNE_RECORD(ShopData, (), (Id));
