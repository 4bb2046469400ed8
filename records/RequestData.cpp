// The readers and writers of the records of RequestData.h, compiled once.
#include "records/RequestData.h"

#include "engine/json/RecordIo.h"

SimpleData::SessionSourceFn SimpleData::SessionSource = nullptr;

SimpleData::SimpleData() {
    if (SessionSource != nullptr) sessionID = SessionSource();
}

KESTRUNE_RECORD_IO(RequestData);
KESTRUNE_RECORD_IO(SimpleData);
