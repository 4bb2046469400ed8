#pragma once
// Wire records of game events and of the reward rows and leaderboard rows that events and arenas
// share.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"
#include "records/RequestData.h"
#include "records/ResourceRecords.h"
#include "records/SocialRecords.h"

// One leaderboard row of an arena or an event; in a guild arena a guild, with its own members.
struct LeadBordMember {
    std::optional<Avatar> MemberAvatar;  // in a guild arena the badge's art name
    int MemberID = 0;                    // player id; in a guild arena the guild id
    std::string MemberName;
    int Position = 0;
    std::optional<Kestrune::ResourceData> ScoreResource;
    std::vector<LeadBordMember> Members;
};
KESTRUNE_RECORD(LeadBordMember, (), (MemberAvatar, MemberID, MemberName, Position, ScoreResource, Members));

namespace Kestrune {

// The items of one reward row.
struct ArenaReward {
    std::vector<ResourceData> Rewards;
};
KESTRUNE_RECORD(ArenaReward, (), (Rewards));

// A score (or arena power) reward; claimable while AwaitId is above 0 and AwaitObtained is false.
struct PowerReward : ArenaReward {
    int Count = 0;
    int AwaitId = 0;
    bool AwaitObtained = false;
};
KESTRUNE_RECORD(PowerReward, (ArenaReward), (Count, AwaitId, AwaitObtained));

// A reward for the final places positionMin to positionMax.
struct PositionReward : ArenaReward {
    int positionMax = 0;
    int positionMin = 0;
};
KESTRUNE_RECORD(PositionReward, (ArenaReward), (positionMax, positionMin));

struct EventData {
    bool Active = false;  // the event runs now
    std::string Id;
    std::string Type;     // "TOTEM_QUEST", "REGION", "TRIP", "ARENA_QUEST", "SHOP", "NONE", ...
    std::string TypeRef;  // a region id in decimal for "REGION" and "TRIP", a shop id for "SHOP"
    std::string GraphicPartName;
    LocalizedText NameLoc;
    LocalizedText DescriptionLoc;
    std::int64_t RemainingTimeToStart = 0;  // seconds
    std::int64_t RemainingTimeToEnd = 0;    // seconds
    std::string CounterResource;  // item-type key of the score; blank: no score
    int CounterCurrent = 0;
    std::optional<std::vector<PowerReward>> CollectRewards;
    std::optional<std::vector<PositionReward>> PositionRewards;
    std::vector<EventData> Children;
    std::optional<std::vector<LeadBordMember>> Members;
};
KESTRUNE_RECORD(EventData, (),
                (Active, Id, Type, TypeRef, GraphicPartName, NameLoc, DescriptionLoc, RemainingTimeToStart,
                 RemainingTimeToEnd, CounterResource, CounterCurrent, CollectRewards, PositionRewards, Children,
                 Members));

// The answer of "/api/ShowEvents" (Events) and of "api/ShowEvent" (Event).
struct ShowEventsResponse : BaseResponse {
    std::optional<std::vector<EventData>> Events;
    std::optional<EventData> Event;
};
KESTRUNE_RECORD(ShowEventsResponse, (BaseResponse), (Events, Event));

struct ShowEventRequest : SimpleData {
    std::string eventID;
};
KESTRUNE_RECORD(ShowEventRequest, (SimpleData), (eventID));

}  // namespace Kestrune
