// The readers and writers of the records of TourneyRecords.h, compiled once.
#include "records/TourneyRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune::Tourney {
KESTRUNE_RECORD_IO(TourneyScheduleRequest);
KESTRUNE_RECORD_IO(Date);
KESTRUNE_RECORD_IO(BattleResult);
KESTRUNE_RECORD_IO(TourneyScheduleResponse);
KESTRUNE_RECORD_IO(TourneyReward);
KESTRUNE_RECORD_IO(TourneyRewardsResponse);
KESTRUNE_RECORD_IO(SendArmyRequest);
KESTRUNE_RECORD_IO(SendArmyResponse);
}  // namespace Kestrune::Tourney
