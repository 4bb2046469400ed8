// The readers and writers of the records of TripRecords.h, compiled once.
#include "records/TripRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(TripRollResponse);
}  // namespace Kestrune
KESTRUNE_RECORD_IO(PopupShip_GetAvaliableShipsRequest);
KESTRUNE_RECORD_IO(ShipBonusUnits);
KESTRUNE_RECORD_IO(ShipRegion);
KESTRUNE_RECORD_IO(PopupShip_GetAvaliableShipsResponse);
KESTRUNE_RECORD_IO(ShipUpdateListPopup_GetAvaliableShipsRequest);
KESTRUNE_RECORD_IO(ShipUpdateListPopup_GetAvaliableShipsResponse);
