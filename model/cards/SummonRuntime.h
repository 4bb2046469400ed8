#pragma once
// A summon type at run time, kept in the configuration's summonTypes. Holds the id and the key
// that identify it; the summon scene reads the rest of the record when it lands. Held by
// std::shared_ptr; main loop only.
#include <string>

#include "records/SummonRecords.h"

namespace Kestrune {

class SummonRuntime {
public:
    explicit SummonRuntime(const SummonData& data) : ID(data.Id), RecruitmentType(data.RecruitmentType) {}

    int ID = 0;
    std::string RecruitmentType;
};

}  // namespace Kestrune
