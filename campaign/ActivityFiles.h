#pragma once
// The city's new-activity files "notifications/arenas" and "notifications/summons" in the data
// folder, one ActivityNotification each, rebuilt from the server's list on every visit. A file
// that is missing or does not read as its record counts as no record (the next write replaces
// it). Main loop only.
#include <memory>
#include <string>
#include <vector>

#include "records/CampaignRecords.h"

namespace Kestrune::ActivityFiles {

inline constexpr const char* kFolder = "notifications";
inline constexpr const char* kArenas = "arenas";
inline constexpr const char* kSummons = "summons";

// The record of the file; null when there is none that reads.
std::shared_ptr<ActivityNotification> Read(const std::string& fileName);
// Replaces the file (through a temporary name), creating the folder; false when it cannot.
bool Write(const std::string& fileName, const ActivityNotification& record);

// The new record for the live ids, in server order: every live id in allActivityUnits; in
// newActivityUnits the old record's new ids that are still live (in the old order), then, only
// when there is an old record, the live ids it did not know. Without an old record nothing is new.
ActivityNotification Rebuild(const ActivityNotification* old, const std::vector<int>& live);

}  // namespace Kestrune::ActivityFiles
