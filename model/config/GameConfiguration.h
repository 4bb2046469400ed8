#pragma once
// What the client needs besides the player's own state: the static game data downloaded at every
// start, the shop's gem packs and special offers, the client settings kept in the preference
// store, the game-server address, the content-bundle hosts, the chat server and the per-player
// values of the login answer. One exists per Application, reached as Player::_gameConfiguration;
// main loop only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Hook.h"
#include "engine/json/OrderedMap.h"
#include "engine/object/Math.h"
#include "engine/task/Task.h"
#include "model/config/GameProperties.h"
#include "model/config/PlayerDevice.h"
#include "records/CampaignRecords.h"
#include "records/CardRecords.h"
#include "records/EventRecords.h"
#include "records/ResourceRecords.h"
#include "records/ShopRecords.h"
#include "records/StaticDataRecords.h"

namespace Kestrune::Shop {
class IapManager;
class RuntimeOfferLot;
class RuntimeShopLot;
}  // namespace Kestrune::Shop

namespace Kestrune {

class SummonRuntime;

class GameConfiguration {
public:
    GameConfiguration();
    ~GameConfiguration();
    GameConfiguration(const GameConfiguration&) = delete;
    GameConfiguration& operator=(const GameConfiguration&) = delete;

    const std::string LinkToFacebookPage;
    const std::string LinkToVkPage;
    // Made from the store product ids of each static-data load; released with the configuration.
    static std::shared_ptr<Shop::IapManager> _iapManager;
    static Shop::IapManager* iapManager() { return _iapManager.get(); }
    // Installed by the shop: the purchase bridge for the store product ids.
    static engine::Hook<std::shared_ptr<Shop::IapManager>(const std::vector<std::string>& productIds)> MakeIapManager;
    PlayerDevice _device;
    PlayerDevice& Device() { return _device; }
    std::vector<AchievementData> AchievmentsFullList;
    std::vector<std::shared_ptr<CardType>> cardTypes;
    int ChangeNamePrice = 0;
    std::vector<std::string> ChatChannels;
    std::string ChatServerIP;
    int ChatServerPort = 45001;
    std::string DefaultChatChanel = "EN";
    std::string defaultServer = "/Skarvel/";  // the service path after the server address
    std::shared_ptr<ExpToLevel> ExpToLevelDictionary;
    std::string gameAdsId;
    std::vector<std::shared_ptr<Shop::RuntimeShopLot>> GemsLots;
    int ImprovementCardCostModifier = 0;
    std::vector<std::string> inAppsList;
    std::string Localisation = "EN";
    int LoginOfferLevel = 10;
    // Tried in order: the settings' bundle hosts, else the game server's address twice.
    std::vector<std::string> AssetBundleRemotes;
    int maxSizeOfArmy = 5;
    int maxSizeOfSquad = 4;
    std::string Platform = "Kestrune engine";  // "Android" once the static data is loaded
    GameProperties properties;
    std::vector<ResourceStatic> resouceTypes;
    std::vector<std::shared_ptr<Shop::RuntimeOfferLot>> SpecialOfferLots;
    std::vector<VipLevelStatic> VipsLevels;
    engine::json::OrderedMap<std::vector<ShopLotData>> promoOffers;
    // The static-data downloads of the current start, built by LoadGameConfigurationAtRuntime and
    // run by the caller; each makes its task when called.
    std::vector<std::function<engine::Task()>> staticDataGetters;
    std::vector<std::shared_ptr<SummonRuntime>> summonTypes;
    std::vector<std::shared_ptr<TeamAbility>> combos;
    engine::Color CommonColor;  // rarity below 5
    engine::Color RareColor;    // rarity 5
    engine::Color EpicColor;    // rarity 6 and above

    // Settings: each getter reads the preference store, each setter writes and saves at once.
    float MusicSoundLevel() const;  // "musicLVL", 0.8 when absent
    void SetMusicSoundLevel(float value);
    float EffectsSoundsLevel() const;  // "soundsLVL", 0.8 when absent
    void SetEffectsSoundsLevel(float value);
    bool CardEffects() const;  // "CardEffects" above 0; true when absent
    void SetCardEffects(bool value);
    bool BattleEffects() const;  // "BattleEffects" above 0; true when absent
    void SetBattleEffects(bool value);

    // The production address of the settings without trailing slashes, or while "isTester" is above
    // 0 the same host over plain HTTP with "/Five" appended. The service path goes after it.
    std::string serverAddress() const;
    std::string GameClientVersion() const;

    // A listed channel becomes the default and is stored ("DefaultChatChannel"); any other name
    // falls back to the language's channel when listed, else "EN", and stores nothing.
    void SetDefaultChatChannel(const std::string& channelName);
    // A system language name ("Russian", "French", ...) to a language code; "EN" for the rest.
    static std::string LangConverter(std::string_view systemLanguage);

    // One static-data download: its endpoint and what takes its body.
    struct StaticDataRequest {
        std::string endpoint;
        // Reads the body text as the endpoint's record and hands it to its handler; false, without
        // calling the handler, when the text does not read as that record.
        std::function<bool(std::string_view body)> receive;
    };
    // The nine downloads, in load order.
    std::vector<StaticDataRequest> StaticDataRequests();
    // Installed by the GET transport: the task that downloads one endpoint and hands the body to
    // its receive. While unset, LoadGameConfigurationAtRuntime builds no download tasks.
    static inline std::function<engine::Task(StaticDataRequest)> staticDataTransport;

    // Sets the platform and ad id, starts the ad service when it is supported (in test mode) and
    // builds staticDataGetters afresh.
    void LoadGameConfigurationAtRuntime();
    // Handlers of the parsed bodies. A repeated load keeps card types, item types and
    // achievements already held and adds new ones; the other tables are replaced.
    void OnBundles(const BundlesStatic& body);
    void OnCardTypes(const CardTypesStatic& body);
    void OnTeams(const TeamAbillitiesStatic& body);
    void OnItemTypes(const std::vector<ResourceStatic>& body);
    void OnPurchases(const std::vector<std::string>& body);
    void OnAchievements(const std::vector<AchievementData>& body);
    void OnExpLevels(const ExpToLevel& body);
    void OnVips(const std::vector<VipLevelStatic>& body);
    void OnPromos(const engine::json::OrderedMap<std::vector<ShopLotData>>& body);

    // Rebuilds Player.Shards: each SHARD resource of the player, in dictionary order, with the
    // first card type whose lowest tier needs it.
    void StaticHandler();

    // Refreshes the game events and, when the player holds no regions, the regions; raises
    // afterUpdate when both succeeded.
    void EventUpdater(std::function<void()> afterUpdate);
    // How EventUpdater reaches the game server: "/api/ShowEvents" as a hidden request, then
    // "/api/ShowRegions", each handing its answer back. Process-wide, filled in by the game-server
    // client's code when it is linked; unset, EventUpdater logs and does nothing.
    struct EventRequests {
        std::function<void(std::function<void(std::shared_ptr<ShowEventsResponse>)>)> showEvents;
        std::function<void(std::function<void(std::shared_ptr<ShowRegionsResponse>)>)> showRegions;
    };
    static EventRequests& eventRequests();
    // EventUpdater's steps after each answer. EventsArrived returns true when the regions must be
    // requested next (afterUpdate then waits for RegionsArrived).
    bool EventsArrived(const ShowEventsResponse& answer, const std::function<void()>& afterUpdate);
    void RegionsArrived(const ShowRegionsResponse& answer, const std::function<void()>& afterUpdate);

    // A gem pack with the purchase id of a listed one takes that one's place; else it is appended.
    void AddGemsLot(const ShopLotData& data);
    void UpdateShopOffers(const std::vector<ShopLotData>& lots);

    // Lookups by exact key: the first match, or null.
    const ResourceStatic* FindItemType(std::string_view type) const;
    std::shared_ptr<CardType> FindCardType(int cardTypeId) const;
    // The text in the current language; "" when it has none.
    std::string Localised(const LocalizedText& texts) const;
};

}  // namespace Kestrune
