#pragma once
// The answer of "UpdateArmy.do".
#include "engine/json/Record.h"
#include "records/ArmyRecords.h"
#include "records/BaseResponse.h"

namespace Kestrune {

// Accepted exactly when Success is "true".
struct UpdateSquadDataResponse : BaseResponseOld {};
KESTRUNE_RECORD(UpdateSquadDataResponse, (BaseResponseOld), ());

}  // namespace Kestrune
