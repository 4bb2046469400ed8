#pragma once
// Wire records of the summon types ("api/ShowRecruitments"), as far as the city reads them.
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"

namespace Kestrune {

struct SummonData {
    int Id = 0;
    std::string RecruitmentType;  // the key of the summon type
};
KESTRUNE_RECORD(SummonData, (), (Id, RecruitmentType));

// The answer of "api/ShowRecruitments".
struct SummonTypes : BaseResponse {
    std::vector<SummonData> Recruitments;
};
KESTRUNE_RECORD(SummonTypes, (BaseResponse), (Recruitments));

}  // namespace Kestrune
