// The readers and writers of the records of AchievementRecords.h, compiled once.
#include "records/AchievementRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(AchievementStrings);
KESTRUNE_RECORD_IO(AchievementsResponse);
}  // namespace Kestrune
KESTRUNE_RECORD_IO(AchievementChainData);
KESTRUNE_RECORD_IO(ObtainAchievmentRequest);
