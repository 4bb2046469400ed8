#pragma once
// A daily task, bonus or premium bonus is its wire record; the player holds two empty ones from
// the start.
#include "records/EconomyRecords.h"
