#pragma once
// A summon type at run time, kept in the configuration's summonTypes for the whole run. Held by
// std::shared_ptr; main loop only.
#include <memory>
#include <string>
#include <vector>

#include "model/player/ResourceRuntime.h"
#include "records/SummonRecords.h"

namespace Kestrune {

class SummonRuntime {
public:
    explicit SummonRuntime(const SummonData& data) { CopyFrom(data); }

    int ID = 0;
    std::string Name;
    std::string Description;
    std::string BigDescription;
    int CardCount = 0;
    int MinStars = 0;
    int MaxStars = 0;
    std::string ImageUrl;
    std::string SaveDir;
    std::string RecruitmentType;
    std::vector<std::shared_ptr<ResourceRuntime>> Prices;
    std::vector<std::shared_ptr<ResourceRuntime>> PossibleRewards;

    // Takes every member from the record; the lists are built afresh.
    void CopyFrom(const SummonData& data);

    // Brings the list in line with a successful answer: the answer's types in its order, a type
    // already listed (same RecruitmentType, exact) updated in place so views holding it stay
    // current, new ones appended, types the answer no longer carries removed. The first of two
    // entries with one key wins.
    static void UpdateList(std::vector<std::shared_ptr<SummonRuntime>>& list, const std::vector<SummonData>& offered);
};

}  // namespace Kestrune
