// The readers and writers of the records of ArenaRecords.h, compiled once.
#include "records/ArenaRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(Enemy);
KESTRUNE_RECORD_IO(ArenaNearestReward);
KESTRUNE_RECORD_IO(ArenaPlayerState);
KESTRUNE_RECORD_IO(BestCard);
KESTRUNE_RECORD_IO(ArenaRewards);
KESTRUNE_RECORD_IO(ArenaData);
KESTRUNE_RECORD_IO(ShowArenasResponse);
KESTRUNE_RECORD_IO(ArenaRefreshRespone);
KESTRUNE_RECORD_IO(ArenaRefreshRequest);
KESTRUNE_RECORD_IO(ArenaRequest);
KESTRUNE_RECORD_IO(ClaimRewardRequest);
}  // namespace Kestrune
