// The readers and writers of the records of EventRecords.h, compiled once.
#include "records/EventRecords.h"

#include "engine/json/RecordIo.h"

KESTRUNE_RECORD_IO(LeadBordMember);
namespace Kestrune {
KESTRUNE_RECORD_IO(ArenaReward);
KESTRUNE_RECORD_IO(PowerReward);
KESTRUNE_RECORD_IO(PositionReward);
KESTRUNE_RECORD_IO(EventData);
KESTRUNE_RECORD_IO(ShowEventsResponse);
KESTRUNE_RECORD_IO(ShowEventRequest);
}  // namespace Kestrune
