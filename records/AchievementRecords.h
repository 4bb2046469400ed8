#pragma once
// Wire records of the player's achievements ("ShowAchievements.do"), as far as the city reads
// them: every value is text, as in the older answers.
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"

namespace Kestrune {

// One achievement's progress.
struct AchievementStrings {
    std::string id;
    std::string mark;
    std::string progress;
    std::string obtained;  // "true" or "false"
};
KESTRUNE_RECORD(AchievementStrings, (), (id, mark, progress, obtained));

struct AchievementsResponse : BaseResponseOld {
    std::vector<AchievementStrings> Achievements;
    std::vector<AchievementStrings> Chain;
};
KESTRUNE_RECORD(AchievementsResponse, (BaseResponseOld), (Achievements, Chain));

}  // namespace Kestrune
