// The readers and writers of the records of MailRecords.h, compiled once.
#include "records/MailRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune::Mail {
KESTRUNE_RECORD_IO(MailData);
KESTRUNE_RECORD_IO(MailsListOneType);
KESTRUNE_RECORD_IO(CheckMailsResponse);
KESTRUNE_RECORD_IO(SetMailReadedRequest);
KESTRUNE_RECORD_IO(DeleteMailRequest);
KESTRUNE_RECORD_IO(GetRewardsfromMailRequest);
}  // namespace Kestrune::Mail
