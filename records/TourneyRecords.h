#pragma once
// Wire records of the league tourney: the season schedule of one division and group, the division
// rewards and the squad choice for a round.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/ArenaRecords.h"
#include "records/BaseResponse.h"
#include "records/RequestData.h"

namespace Kestrune::Tourney {

// Division and group 0 ask for the player's own.
struct TourneyScheduleRequest : SimpleData {
    int Division = 0;
    int Group = 0;
    bool OnlyMy = false;
    bool OnlyDone = false;
};
KESTRUNE_RECORD(TourneyScheduleRequest, (SimpleData), (Division, Group, OnlyMy, OnlyDone));

struct Date {
    int year = 0;
    int monthValue = 0;
    int dayOfMonth = 0;
};
KESTRUNE_RECORD(Date, (), (year, monthValue, dayOfMonth));

// One battle of a round; State is "READY" (not fought yet), "WIN_FIRST" or "WIN_SECOND".
struct BattleResult {
    int Battle = 0;             // battle id
    std::int64_t LeftTime = 0;  // seconds until it is fought
    int Round = 0;
    std::string EnemySecondMember;
    std::string EnemyFirstMember;
    std::optional<Tourney::Date> Date;
    int Army = 0;  // 0-based army the player set for it
    std::string State;
};
KESTRUNE_RECORD(BattleResult, (), (Battle, LeftTime, Round, EnemySecondMember, EnemyFirstMember, Date, Army, State));

struct TourneyScheduleResponse : BaseResponseOld {
    int LastDivision = 0;
    int LastGroup = 0;  // groups of the last division
    int LastRound = 0;
    int MyDivision = 0;  // 0 or less: not in the season
    int MyGroup = 0;
    int Round = 0;
    std::vector<int> MyArmies;  // only its length is read
    std::optional<std::vector<BattleResult>> Battles;
};
KESTRUNE_RECORD(TourneyScheduleResponse, (BaseResponseOld),
                (LastDivision, LastGroup, LastRound, MyDivision, MyGroup, Round, MyArmies, Battles));

struct TourneyReward : ArenaRewards {
    int Division = 0;
};
KESTRUNE_RECORD(TourneyReward, (ArenaRewards), (Division));

// No common answer root: read as it comes.
struct TourneyRewardsResponse {
    std::optional<std::vector<TourneyReward>> TourneyRewards;
};
KESTRUNE_RECORD(TourneyRewardsResponse, (), (TourneyRewards));

// army: the 0-based army that fights the player's battle of that round.
struct SendArmyRequest : SimpleData {
    int round = 0;
    int army = 0;
};
KESTRUNE_RECORD(SendArmyRequest, (SimpleData), (round, army));

// Its ErrorCode is the common one.
struct SendArmyResponse : BaseResponseOld {};
KESTRUNE_RECORD(SendArmyResponse, (BaseResponseOld), ());

}  // namespace Kestrune::Tourney
