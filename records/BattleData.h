#pragma once
// The answer of every battle start. The battle log and the rest of its members land with battles;
// the common answer handling only needs to tell it apart, since it starts no battle for it.
#include "engine/json/Record.h"
#include "records/BaseResponse.h"

namespace Kestrune {

struct BattleData : BaseResponse {};
KESTRUNE_RECORD(BattleData, (BaseResponse), ());

}  // namespace Kestrune
