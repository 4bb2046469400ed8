#include "model/cards/SummonRuntime.h"

#include <algorithm>

namespace Kestrune {
namespace {

std::vector<std::shared_ptr<ResourceRuntime>> Build(const std::vector<ResourceData>& records) {
    std::vector<std::shared_ptr<ResourceRuntime>> out;
    out.reserve(records.size());
    for (const auto& r : records) out.push_back(std::make_shared<ResourceRuntime>(r));
    return out;
}

}  // namespace

void SummonRuntime::CopyFrom(const SummonData& data) {
    ID = data.Id;
    Name = data.Name;
    Description = data.Description;
    BigDescription = data.BigDescription;
    CardCount = data.CardCount;
    MinStars = data.MinStars;
    MaxStars = data.MaxStars;
    ImageUrl = data.ImageUrl;
    SaveDir = data.SaveDir;
    RecruitmentType = data.RecruitmentType;
    Prices = Build(data.Prices);
    PossibleRewards = Build(data.PossibleRewards);
}

void SummonRuntime::UpdateList(std::vector<std::shared_ptr<SummonRuntime>>& list,
                               const std::vector<SummonData>& offered) {
    std::vector<std::shared_ptr<SummonRuntime>> fresh;
    for (const SummonData& data : offered) {
        const auto same = [&](const std::shared_ptr<SummonRuntime>& t) {
            return t && t->RecruitmentType == data.RecruitmentType;
        };
        if (std::any_of(fresh.begin(), fresh.end(), same)) continue;
        auto known = std::find_if(list.begin(), list.end(), same);
        if (known != list.end()) {
            (*known)->CopyFrom(data);
            fresh.push_back(*known);
        } else {
            fresh.push_back(std::make_shared<SummonRuntime>(data));
        }
    }
    list = std::move(fresh);
}

}  // namespace Kestrune
