#pragma once
// A location defender as an answer carries it, to fight at once.
#include "records/OpponentData.h"
#include "engine/json/Record.h"

namespace Kestrune {

struct Defender : OpponentData {
    bool Defeated = false;
};
KESTRUNE_RECORD(Defender, (OpponentData), (Defeated));

}  // namespace Kestrune
