#pragma once
// Wire records of the player's achievements ("ShowAchievements.do", "ShowAchievementsChain.do",
// "ObtainAchievementReward.do"): progress values are text, as in the older answers.
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"
#include "records/RequestData.h"
#include "records/ResourceRecords.h"

namespace Kestrune {

// One achievement's progress. The client reads id, mark, obtained, progress and Rewards.
struct AchievementStrings {
    std::string additionIntData;
    std::string chain;
    std::string description;
    std::string graphicPartName;
    std::string id;  // decimal
    std::string mark;
    std::string name;
    std::string needed;
    std::string obtained;  // "true" or "false"
    std::string progress;  // decimal
    std::vector<ResourceStringData> Rewards;
};
KESTRUNE_RECORD(AchievementStrings, (),
                (additionIntData, chain, description, graphicPartName, id, mark, name, needed, obtained, progress,
                 Rewards));

struct AchievementsResponse : BaseResponseOld {
    std::vector<AchievementStrings> Achievements;
    std::vector<AchievementStrings> Chain;
};
KESTRUNE_RECORD(AchievementsResponse, (BaseResponseOld), (Achievements, Chain));

}  // namespace Kestrune

struct AchievementChainData : SimpleData {
    std::string achievementID;  // decimal
};
KESTRUNE_RECORD(AchievementChainData, (SimpleData), (achievementID));

struct ObtainAchievmentRequest : SimpleData {
    int achievementID = 0;
};
KESTRUNE_RECORD(ObtainAchievmentRequest, (SimpleData), (achievementID));
