#pragma once
// The player block that every answer of the newer kind carries (PlayerServerData), its per-player
// settings and badge counters, and the player's badge record. Any member of the block may be absent
// or null: an absent list or record means "no change" to the player's state.
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/ArmyRecords.h"
#include "records/CardRecords.h"
#include "records/OpponentRecords.h"
#include "records/ResourceRecords.h"
#include "records/ShopRecords.h"
#include "records/SocialRecords.h"

// Per-player settings of the login answer; the login handling applies them.
struct PleyerConfig {
    int ChangeNamePrice = 0;
    std::string ChatServerIP;
    int ChatServerPort = 0;
    int ImprovementCardCostModifier = 0;
    std::string Localization;  // language code
    int LoginOfferLevel = 0;
};
KESTRUNE_RECORD(PleyerConfig, (),
                (ChangeNamePrice, ChatServerIP, ChatServerPort, ImprovementCardCostModifier, Localization,
                 LoginOfferLevel));

// The server's badge counters.
struct NotificationCounter {
    int Achievements = 0;
    int DailyBonuses = 0;
    int DailyPremium = 0;  // not used
    int DailyTasks = 0;
    int Mails = 0;
    int MailsRewards = 0;
};
KESTRUNE_RECORD(NotificationCounter, (), (Achievements, DailyBonuses, DailyPremium, DailyTasks, Mails, MailsRewards));

// The player's state as the server sends it. Name, Avatar, PlayerId, PlayerArmyIndex and Config
// are applied by the login handling, the rest by the player's refresh.
struct PlayerServerData {
    std::optional<std::vector<Kestrune::ArmyData>> Armies;
    ::Avatar Avatar;
    std::optional<GuildShort> Guild;  // absent: the player has no guild
    std::optional<std::vector<Kestrune::BossData>> Bosses;
    std::optional<PleyerConfig> Config;
    std::optional<std::vector<Kestrune::ResourceData>> Inventory;
    std::optional<std::vector<LoginOfferData>> LoginOffers;
    int MaxArmiesCount = 0;       // 0 or less: no change
    int MaxArmiesCountTotal = 0;  // 0 or less: no change
    std::string Name;
    std::optional<NotificationCounter> Notification;
    int PlayerArmyIndex = 0;  // carried, not read
    int PlayerId = 0;
    std::optional<std::vector<Kestrune::UniqueCardData>> Reserve;
    std::optional<std::vector<StashCard>> Stash;
    std::optional<std::vector<IncomingStat>> Stats;
    std::optional<std::vector<TreasureSlot>> Slots;
};
KESTRUNE_RECORD(PlayerServerData, (),
                (Armies, Avatar, Guild, Bosses, Config, Inventory, LoginOffers, MaxArmiesCount, MaxArmiesCountTotal,
                 Name, Notification, PlayerArmyIndex, PlayerId, Reserve, Stash, Stats, Slots));

namespace Kestrune {

// The badge counters the city hub, mail and achievements screens read; 0 at start.
struct Notification {
    int Achievements = 0;
    int DailyTasks = 0;  // daily tasks plus daily bonuses
    int Bonuses = 0;     // never set by the refresh
    int Mails = 0;
    int Rewards = 0;  // mail rewards
};

}  // namespace Kestrune
