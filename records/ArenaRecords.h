#pragma once
// Wire records of arenas: an arena with its rewards and the player's standing on it, the
// opponents it offers, the answers that list arenas and the requests about them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/ArmyRecords.h"
#include "records/EventRecords.h"
#include "records/BaseResponse.h"
#include "records/RequestData.h"
#include "records/ResourceRecords.h"

namespace Kestrune {

// The result of the fights with one arena opponent so far.
enum class EnemyState : int { NEW = 0, WIN = 1, LOSE = 2 };
BOOST_DESCRIBE_ENUM(EnemyState, NEW, WIN, LOSE)

// One opponent an arena offers; a record of its own, not an OpponentData.
struct Enemy {
    int Attack = 0;
    int Health = 0;
    int Id = 0;          // sent as the battle's enemyID
    std::string Image;   // card picture art name
    int ImagePath = 0;   // carried, not read
    std::string Name;    // one text, not by language
    int powerForWin = 0;
    int Rank = 0;        // sent as the battle's arenaEnemyRank
    std::vector<BDataSquad> Squads;
    EnemyState State = EnemyState::NEW;
    std::string Type;    // sent as the battle's enemyType
};
KESTRUNE_RECORD(Enemy, (), (Attack, Health, Id, Image, ImagePath, Name, powerForWin, Rank, Squads, State, Type));

// The next power reward of an arena.
struct ArenaNearestReward {
    int Count = 0;  // the arena power at which it is earned
    std::vector<ResourceData> Rewards;
};
KESTRUNE_RECORD(ArenaNearestReward, (), (Count, Rewards));

// The player's standing on one arena; also what an arena fight's battle log carries back.
struct ArenaPlayerState {
    int BlessedRemainingTime = 0;
    bool CanPay = false;
    std::vector<Enemy> Enemies;
    int ItemsCount = 0;  // the player's count of the arena's entry item
    int Losses = 0;
    std::optional<ArenaNearestReward> NearestReward;
    bool Participate = false;
    int Place = 0;
    int Power = 0;
    int Series = 0;
    int SeriesBonus = 0;
    bool SeriesBonusActivated = false;
    int SeriesBonusExpiredAt = 0;
    int SeriesBonusItemCount = 0;
    int SeriesBonusRemainingTime = 0;
    int Wins = 0;
};
KESTRUNE_RECORD(ArenaPlayerState, (),
                (BlessedRemainingTime, CanPay, Enemies, ItemsCount, Losses, NearestReward, Participate, Place, Power,
                 Series, SeriesBonus, SeriesBonusActivated, SeriesBonusExpiredAt, SeriesBonusItemCount,
                 SeriesBonusRemainingTime, Wins));

// The best prize of an arena.
struct BestCard {
    int CardTypeID = 0;
};
KESTRUNE_RECORD(BestCard, (), (CardTypeID));

// Best prize, position and power rewards of an arena.
struct ArenaRewards {
    std::optional<BestCard> BestPrize;
    std::optional<std::vector<PositionReward>> PositionRewards;
    std::optional<std::vector<PowerReward>> PowerRewards;
};
KESTRUNE_RECORD(ArenaRewards, (), (BestPrize, PositionRewards, PowerRewards));

// One arena; with IsPast its id identifies it.
struct ArenaData {
    std::string ArenaDescription;
    int ArenaID = 0;
    int ArenaMembersCount = 0;
    std::string ArenaIconImage;
    std::string ArenaName;
    int BattleBerserkCost = 0;
    int BattleBerserkPowerMod = 0;
    int BattleCost = 0;         // entry items one normal fight costs
    std::string BattleForItem;  // item-type key of the entry item
    bool BattleForPremium = false;
    bool BattleForTickets = false;
    std::string BestPrizeCardTypeID;
    std::string BestPrizeGraphicPart;
    bool GuildArena = false;  // the leaderboard lists guilds
    bool IsPast = false;      // the arena has ended
    int MaxCardrarity = 0;
    int MaxLevel = 0;
    std::optional<std::vector<LeadBordMember>> Members;
    int MinCardRarity = 0;
    int MinLevel = 0;
    std::optional<ArenaPlayerState> PlayerState;
    int RefreshCost = 0;         // premium money for a new set of enemies
    std::int64_t RemainingTime = 0;  // seconds until the end
    std::optional<ArenaRewards> Rewards;
    int SeriesBonusPurchaseCost = 0;
    int SeriesBonusPurchaseID = 0;
};
KESTRUNE_RECORD(ArenaData, (),
                (ArenaDescription, ArenaID, ArenaMembersCount, ArenaIconImage, ArenaName, BattleBerserkCost,
                 BattleBerserkPowerMod, BattleCost, BattleForItem, BattleForPremium, BattleForTickets,
                 BestPrizeCardTypeID, BestPrizeGraphicPart, GuildArena, IsPast, MaxCardrarity, MaxLevel, Members,
                 MinCardRarity, MinLevel, PlayerState, RefreshCost, RemainingTime, Rewards, SeriesBonusPurchaseCost,
                 SeriesBonusPurchaseID));

// The answer of "api/ShowArenas" (every arena, current and past) and "api/ShowArenaSingle".
struct ShowArenasResponse : BaseResponse {
    std::vector<ArenaData> Arenas;
};
KESTRUNE_RECORD(ShowArenasResponse, (BaseResponse), (Arenas));

// The answer of "/api/RefreshArena".
struct ArenaRefreshRespone : BaseResponse {
    std::optional<ArenaData> Arena;
};
KESTRUNE_RECORD(ArenaRefreshRespone, (BaseResponse), (Arena));

// Asks for one arena ("api/ShowArenaSingle", "/api/RefreshArena").
struct ArenaRefreshRequest : SimpleData {
    int arenaID = 0;
    bool isPast = false;
};
KESTRUNE_RECORD(ArenaRefreshRequest, (SimpleData), (arenaID, isPast));

// Names arenas to fetch; nothing sends it.
struct ArenaRequest : SimpleData {
    std::vector<int> includes;
    std::vector<int> excludes;
};
KESTRUNE_RECORD(ArenaRequest, (SimpleData), (includes, excludes));

// Claims a reached power (or event score) reward ("/api/ObtainAwaitReward").
struct ClaimRewardRequest : SimpleData {
    int rewardID = 0;  // the reward's AwaitId
};
KESTRUNE_RECORD(ClaimRewardRequest, (SimpleData), (rewardID));

}  // namespace Kestrune
