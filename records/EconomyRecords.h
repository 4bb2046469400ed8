#pragma once
// Wire records of the treasure slots and of the daily tasks and bonuses.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"
#include "records/RequestData.h"
#include "records/ResourceRecords.h"
#include "records/ShopRecords.h"

namespace Kestrune {

struct Progress {
    int Have = 0;
    int Need = 0;
};
KESTRUNE_RECORD(Progress, (), (Have, Need));

// A daily task, a daily bonus or a premium bonus.
struct DailyTask {
    bool Activated = false;  // premium bonus: its subscription is active
    int DayNumber = 0;       // daily bonus
    int DaysLeft = 0;        // premium bonus
    LocalizedText Description;
    std::string GraphicPartName;
    int Id = 0;
    int Level = 0;
    std::string mark;  // not read
    LocalizedText Name;
    bool Obtained = false;  // today's reward was taken
    std::shared_ptr<Kestrune::Progress> Progress;  // may be null
    std::int64_t RemainingTime = 0;
    std::vector<ResourceData> Rewards;
    std::string Type;                          // premium bonus: sent when claimed
    std::shared_ptr<ShopLotData> SpecialOffer;  // premium bonus: the offer that activates it; may be null
};
KESTRUNE_RECORD(DailyTask, (),
                (Activated, DayNumber, DaysLeft, Description, GraphicPartName, Id, Level, mark, Name, Obtained,
                 Progress, RemainingTime, Rewards, Type, SpecialOffer));

// Absent lists read empty.
struct DailyBonusesResponse : BaseResponse {
    std::vector<DailyTask> Bonuses;
    std::vector<DailyTask> PremiumBonuses;
    std::vector<DailyTask> Tasks;
};
KESTRUNE_RECORD(DailyBonusesResponse, (BaseResponse), (Bonuses, PremiumBonuses, Tasks));

}  // namespace Kestrune

struct ObtainBonusesRequest : SimpleData {
    int taskID = 0;
    std::string type;
};
KESTRUNE_RECORD(ObtainBonusesRequest, (SimpleData), (taskID, type));

struct PutBoxInSlotRequest : SimpleData {
    std::string resource;  // the box's type key
    int slot = 0;
};
KESTRUNE_RECORD(PutBoxInSlotRequest, (SimpleData), (resource, slot));

struct PutBoxInSlotResponse : BaseResponse {};
KESTRUNE_RECORD(PutBoxInSlotResponse, (BaseResponse), ());

struct OpenBoxInSlotRequest : SimpleData {
    int slot = 0;
};
KESTRUNE_RECORD(OpenBoxInSlotRequest, (SimpleData), (slot));
