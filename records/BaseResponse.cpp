// The readers and writers of the records of BaseResponse.h, compiled once.
#include "records/BaseResponse.h"

#include "engine/json/RecordIo.h"

KESTRUNE_RECORD_IO(ResponseError);
KESTRUNE_RECORD_IO(LevelUpData);
KESTRUNE_RECORD_IO(DialogMessage);
KESTRUNE_RECORD_IO(Message);
KESTRUNE_RECORD_IO(BaseResponse);
KESTRUNE_RECORD_IO(BaseResponseOld);
KESTRUNE_RECORD_IO(EmptyResponse);
KESTRUNE_RECORD_IO(EmptyResponseOld);
