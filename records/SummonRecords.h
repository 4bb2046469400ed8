#pragma once
// Wire records of the summons: the summon types ("api/ShowRecruitments") and one summon
// ("api/Recruitment").
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"
#include "records/RequestData.h"
#include "records/ResourceRecords.h"

namespace Kestrune {

// One summon type as the server sends it; the server calls them recruitments.
struct SummonData {
    std::string BigDescription;
    int CardCount = 0;  // cards one summon yields
    std::vector<ResourceData> PossibleRewards;
    std::string Description;
    std::int64_t EventEndTimeLeft = 0;
    int Id = 0;
    std::string ImageUrl;
    int MaxStars = 0;
    int MinStars = 0;
    std::string Name;  // shown as sent
    std::vector<ResourceData> Prices;
    std::string RecruitmentType;  // the key of the summon type
    std::string SaveDir;          // the art name of its banner
};
KESTRUNE_RECORD(SummonData, (),
                (BigDescription, CardCount, PossibleRewards, Description, EventEndTimeLeft, Id, ImageUrl, MaxStars,
                 MinStars, Name, Prices, RecruitmentType, SaveDir));

// The answer of "api/ShowRecruitments".
struct SummonTypes : BaseResponse {
    std::vector<SummonData> Recruitments;
};
KESTRUNE_RECORD(SummonTypes, (BaseResponse), (Recruitments));

// "api/Recruitment": one summon of a type, paid with the price of that item type.
struct SummonRequest : SimpleData {
    std::string ItemType;
    std::string RecruitmentType;
};
KESTRUNE_RECORD(SummonRequest, (SimpleData), (ItemType, RecruitmentType));

struct SummonedCard {
    int CardTypeID = 0;
};
KESTRUNE_RECORD(SummonedCard, (), (CardTypeID));

// The answer of "api/Recruitment": SummonedRewards is everything the summon gave, cards included.
struct SummonResponse : BaseResponse {
    std::vector<SummonedCard> Cards;
    std::vector<ResourceData> SummonedRewards;
};
KESTRUNE_RECORD(SummonResponse, (BaseResponse), (Cards, SummonedRewards));

}  // namespace Kestrune
