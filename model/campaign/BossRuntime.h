#pragma once
// A wandering or final boss at run time. Holds what the player state and the answer handling read
// (ID, Available) and the record for later battle starts; the campaign adds its timers, texts and
// rewards. Held by std::shared_ptr; main loop only.
#include <string>

#include "records/OpponentRecords.h"

namespace Kestrune {

class BossRuntime {
public:
    explicit BossRuntime(const BossData& data)
        : data(data), Available(data.Available), GraphicPartName(data.GraphicPartName), ID(data.ID) {}

    BossData data;  // the record itself
    bool Available = false;
    std::string GraphicPartName;
    int ID = 0;
};

}  // namespace Kestrune
