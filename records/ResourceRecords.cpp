// The readers and writers of the records of ResourceRecords.h, compiled once.
#include "records/ResourceRecords.h"

#include "engine/json/RecordIo.h"

KESTRUNE_RECORD_IO(IncomingStat);
namespace Kestrune {
KESTRUNE_RECORD_IO(EnergyProps);
KESTRUNE_RECORD_IO(ResourceData);
KESTRUNE_RECORD_IO(ResourceStringData);
KESTRUNE_RECORD_IO(DustProps);
KESTRUNE_RECORD_IO(BoxProps);
KESTRUNE_RECORD_IO(ResourceStatic);
}  // namespace Kestrune
