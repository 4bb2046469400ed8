/*
 * Keeps the record of which activity ids are known and which count as new: Read and Write move it
 * between disk and memory, and Rebuild merges the old record with the server's ids without
 * touching the disk. Callers read the old record, rebuild it, then write the result over it.
 */
#include "campaign/ActivityFiles.h"

#include <algorithm>

#include "core/net/IOManager.h"

namespace Kestrune::ActivityFiles {
namespace {

bool Holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

std::shared_ptr<ActivityNotification> Read(const std::string& fileName) {
    return IOManager::LoadJSONFile<ActivityNotification>(kFolder, fileName);
}

bool Write(const std::string& fileName, const ActivityNotification& record) {
    return IOManager::SerializedDataToLocalFile(kFolder, fileName, record);
}

// Example: old new ids [3, 5], old known ids [1, 3, 5] and live ids [5, 7, 1] give all = [5, 7, 1]
// and new = [5, 7]: 3 is gone, 5 is still new, and 7 was unknown.
ActivityNotification Rebuild(const ActivityNotification* old, const std::vector<int>& live) {
    ActivityNotification fresh;
    if (old)
        for (int id : old->newActivityUnits)
            if (Holds(live, id) && !Holds(fresh.newActivityUnits, id)) fresh.newActivityUnits.push_back(id);
    for (int id : live) {
        // A repeated live id is taken once, at its first position.
        if (Holds(fresh.allActivityUnits, id)) continue;
        fresh.allActivityUnits.push_back(id);
        if (old && !Holds(old->allActivityUnits, id) && !Holds(fresh.newActivityUnits, id))
            fresh.newActivityUnits.push_back(id);
    }
    return fresh;
}

}  // namespace Kestrune::ActivityFiles
