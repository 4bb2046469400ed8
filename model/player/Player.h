#pragma once
// The client's copy of the logged-in player's state: stats, resources, cards, armies, regions,
// bosses, shops, offers, events, timers, treasure slots, badge counters, guild, name, avatar, ids
// and session. Screens read the fields directly and listen to the events.
//
// Player::_gameConfiguration and Player::instance read like the objects they name. The first use of
// either creates the configuration, then the player; both live as long as the current Application
// (one Application at a time) and go with it. A return to the loading scene keeps the player: the
// next login and refresh overwrite what the server sends. Main loop only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/Event.h"
#include "engine/json/OrderedMap.h"
#include "model/armies/Army.h"
#include "model/campaign/BossRuntime.h"
#include "model/campaign/Region.h"
#include "model/cards/CardRuntime.h"
#include "model/cards/Shard.h"
#include "model/config/GameConfiguration.h"
#include "model/events/EventRuntime.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/Stat.h"
#include "model/player/TimerRuntime.h"
#include "model/shop/DailyTask.h"
#include "model/shop/ShopRuntime.h"
#include "model/shop/TreasureSlotRuntime.h"
#include "records/ArmyRecords.h"
#include "records/CampaignRecords.h"
#include "records/CardRecords.h"
#include "records/EventRecords.h"
#include "records/PlayerRecords.h"
#include "records/ShopRecords.h"
#include "records/SocialRecords.h"

namespace Kestrune {

class AchievementRuntime;
class ArenaRuntime;
class LoginOfferRuntime;  // its header reads the configuration through the player
class Pack;

// A class-wide object of the player, made on first access.
template <class T>
class PlayerStatic {
public:
    constexpr explicit PlayerStatic(T* (*get)()) : get_(get) {}
    T* operator->() const { return get_(); }
    T& operator*() const { return *get_(); }
    T* get() const { return get_(); }

private:
    T* (*get_)();
};

class Player {
public:
    static const PlayerStatic<GameConfiguration> _gameConfiguration;
    static const PlayerStatic<Player> instance;
    static Player& Instance() { return *instance; }
    GameConfiguration& config() const { return *_gameConfiguration; }

    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    GuildShort guild;  // an empty one (Id 0) when the player has no guild
    std::vector<std::shared_ptr<AchievementRuntime>> Achievments;  // filled by the achievements screen
    std::string actualServer;  // not used
    std::vector<std::shared_ptr<Army>> Armies;  // position = army index
    int ArmiesAmount = 1;                       // armies the player may use
    int MaxTreasureSlotsAmount = 6;             // treasure slots shown
    std::vector<std::shared_ptr<ArenaRuntime>> AvailableArenas;  // filled by the arena screens
    std::vector<std::shared_ptr<BossRuntime>> AvailableBosses;  // the wandering bosses
    engine::Event<> AvailableBossesChanged;
    std::vector<std::shared_ptr<LoginOfferRuntime>> AvailableLoginOffers;
    std::vector<std::shared_ptr<Region>> AvailableRegions;
    engine::json::OrderedMap<std::shared_ptr<ShopRuntime>> AvailableShops;  // by shop id
    std::vector<std::shared_ptr<EventRuntime>> InGameEvents;  // never removed
    // Owned cards of rarity 1 to 6: rarity highest first, then level, then card type id, each
    // highest first.
    std::vector<std::shared_ptr<CardRuntime>> cardsInReserv;
    // One resource per stash card, rarity of its card type highest first; a card whose type is
    // unknown comes last.
    std::vector<std::shared_ptr<ResourceRuntime>> cardsInStash;
    engine::Event<> comicsComplete;  // raised by the intro comics when the hero is chosen
    std::shared_ptr<DailyTask> CurrentDailyBonus;
    std::shared_ptr<DailyTask> CurrentDailyPremium;
    std::vector<std::shared_ptr<DailyTask>> CurrentDailyTasks;
    std::vector<std::shared_ptr<TreasureSlotRuntime>> TreasureSlots;  // slot numbers 1 to MaxTreasureSlotsAmount
    engine::Event<> DefaultArmyChanged;
    bool isLoggedIn = false;  // set by a successful login, cleared when the player leaves the account
    int MaxArmies = 5;        // army slots in total
    // Every resource the player can hold, by item-type key, in the order they were added.
    engine::json::OrderedMap<std::shared_ptr<ResourceRuntime>> namedResources;
    // The player's stats as the server names them ("LEVEL", "ENDURANCE", "VIP", timer stats ...).
    engine::json::OrderedMap<std::shared_ptr<Stat>> namedStats;
    engine::Event<> NewNotification;  // raised when a refresh brings the badge counters
    Kestrune::Notification Notification;
    std::function<void(const std::string&)> playerAvatarIsChanged;  // does nothing by default
    int playerId = 0;
    // By default reports the name to the analytics user profile.
    std::function<void(const std::string&)> playerNameIsChanged;
    int playerWay = 0;      // the hero chosen by a new player; sent in the login record
    std::string SessionId;  // copied into every request record; never logged
    std::optional<VipLevelStatic> currentVipLevel;  // the record of the "VIP" stat; none when unknown
    std::vector<std::shared_ptr<Pack>> SummonPacks;  // not filled
    std::vector<std::shared_ptr<TimerRuntime>> Timers;  // by ID: the timer stats and the arena timers
    std::vector<Shard> Shards;  // built at start by the configuration

    const std::string& playerName() const { return _playerName; }
    void SetPlayerName(const std::string& value);  // stores, then calls playerNameIsChanged
    const std::string& avatarPicture() const { return _avatarPicture; }
    void SetAvatarPicture(const std::string& value);  // stores, then calls playerAvatarIsChanged
    int defaultArmyIndex() const { return _defaultArmyIndex; }
    // The army at defaultArmyIndex when one of its squads holds a card, else the first army that
    // holds one, else the first army; null without armies.
    std::shared_ptr<Army> defaultArmy() const;
    // Effective amount of "Premium money"; -1 when the player holds no such resource.
    int gemsAmount() const;

    // The refresh from an answer's player block; null does nothing. Absent members leave their part
    // of the state unchanged, except that an absent Guild clears the guild and the bosses are only
    // rebuilt together with a non-empty inventory. Events and stat callbacks are raised inside, so
    // their listeners see a partly refreshed state.
    void PlayerStateUpdater(const PlayerServerData* data);

    // A stat for a counter the player does not hold yet (may not exceed); a name already held is
    // refused with a log line.
    void AddStat(const std::string& name, int value, int minValue, int maxValue);
    // Replace the reserve, the stash and the armies. The reserve is rebuilt before the armies in a
    // refresh, so that the new squads hold the new reserve cards; rebuilding the armies then sets
    // InArmy of the reserve cards and of the squads' cards from the new armies.
    void UpdateReserv(const std::vector<UniqueCardData>& cards);
    void UpdateStash(const std::vector<StashCard>& cards);
    void UpdateAllArmies(const std::vector<ArmyData>& armies);
    // One Region per record, in order, in place of the regions held.
    void UpdateAvailableRegions(const std::vector<RegionData>& regions);
    // Stores a new ShopRuntime under the record's Id (replacing an earlier one) and returns it;
    // null for null.
    std::shared_ptr<ShopRuntime> UpdateShop(const ShopData* shop);
    // Updates the event of each record's Id in place, or appends a new one; never removes.
    void EventsUpdate(const std::vector<EventData>& events);
    // The timer of that ID gets the value; without one a new timer is made (and registered with
    // the controller).
    void UpdateTimer(const std::string& id, std::int64_t value);
    // Stores the index, writes the preference "defaultArmy", saves, raises DefaultArmyChanged.
    void SetDefaultArmy(int index);
    // Stores the id, writes the preference "playerId", saves.
    void SetPlayerID(int id);
    // The reserve's "HERO" cards in reserve order, less one card per member of the army's squads
    // (the first remaining card with the member's id).
    std::vector<std::shared_ptr<CardRuntime>> GetReserveWithoutArmy(const Army& army) const;
    // The region with that ID is held and available, and so is its location with that ID.
    bool IsLocationAvailable(int regionID, int LocationID) const;
    // (region id, location id) of the last available location of the last available region; a
    // part that does not exist reads 0.
    std::pair<int, int> GetMaxAvailableLocation() const;

private:
    void UpdateStats(const std::vector<IncomingStat>& stats);
    void UpdateVipLevel(int level);
    void UpdateLoginOffers(const std::vector<LoginOfferData>& offers);
    void UpdateInventory(const std::vector<ResourceData>& inventory, const PlayerServerData& data);
    void UpdateNotification(const NotificationCounter& counter);
    void UpdateTreasureSlots(const std::vector<TreasureSlot>& slots);

    std::string _avatarPicture;
    std::string _playerName;
    int _defaultArmyIndex = 0;
};

}  // namespace Kestrune
