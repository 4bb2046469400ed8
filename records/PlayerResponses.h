#pragma once
// Two answers that carry the player block under a name of their own.
#include "engine/json/Record.h"
#include "records/BaseResponse.h"
#include "records/PlayerRecords.h"

// Read only by the developer test scene.
struct PlayerStatusResponse : BaseResponse {
    PlayerServerData player;
};
KESTRUNE_RECORD(PlayerStatusResponse, (BaseResponse), (player));

// No request expects it.
struct UpdatePlayerDataResponse : BaseResponse {};
KESTRUNE_RECORD(UpdatePlayerDataResponse, (BaseResponse), ());
