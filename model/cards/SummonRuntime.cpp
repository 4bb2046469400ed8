/*
 * Turns summon records into shared run-time objects and merges later answers into a list of them.
 * CopyFrom fills an object both when it is constructed and when UpdateList refreshes one already
 * listed. RecruitmentType is the key that ties a record to its object.
 */
#include "model/cards/SummonRuntime.h"

#include <algorithm>

namespace Kestrune {
namespace {

std::vector<std::shared_ptr<ResourceRuntime>> Build(const std::vector<ResourceData>& records) {
    std::vector<std::shared_ptr<ResourceRuntime>> out;
    out.reserve(records.size());
    // Each call makes new resource objects, so a pointer taken from an earlier price or reward
    // list keeps the old values.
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
    // The first offered entry of each key, in the answer's order.
    std::vector<const SummonData*> firsts;
    // The pointers refer into offered, which must stay unchanged until the merge ends.
    for (const SummonData& data : offered)
        if (std::none_of(firsts.begin(), firsts.end(),
                         [&](const SummonData* f) { return f->RecruitmentType == data.RecruitmentType; }))
            firsts.push_back(&data);
    std::vector<std::shared_ptr<SummonRuntime>> kept;
    for (const auto& listed : list) {
        // With A and B listed and B, C, B offered, A is dropped, B is refreshed from its first
        // entry and C is created.
        if (!listed) continue;
        auto data = std::find_if(firsts.begin(), firsts.end(),
                                 [&](const SummonData* f) { return f->RecruitmentType == listed->RecruitmentType; });
        if (data == firsts.end()) continue;
        listed->CopyFrom(**data);
        kept.push_back(listed);
    }
    for (const SummonData* data : firsts)
        if (std::none_of(kept.begin(), kept.end(),
                         [&](const auto& t) { return t->RecruitmentType == data->RecruitmentType; }))
            kept.push_back(std::make_shared<SummonRuntime>(*data));
    list = std::move(kept);
}

}  // namespace Kestrune
