// The readers and writers of the records of SampleRecords.h, compiled once.
#include "tests/engine/json/SampleRecords.h"

#include "engine/json/RecordIo.h"

KESTRUNE_RECORD_IO(JsonSampleGlobal);
namespace JsonSamples::Models {
KESTRUNE_RECORD_IO(Request);
KESTRUNE_RECORD_IO(Session);
KESTRUNE_RECORD_IO(Stat);
KESTRUNE_RECORD_IO(Reward);
KESTRUNE_RECORD_IO(CardReward);
KESTRUNE_RECORD_IO(Unrelated);
KESTRUNE_RECORD_IO(Purchase);
KESTRUNE_RECORD_IO(Metric::BattleEvent);
KESTRUNE_RECORD_IO(Metric::ArenaEvent);
}  // namespace JsonSamples::Models
