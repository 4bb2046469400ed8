/*
 * Holds the game's static tables and answers lookups in them, keeps player preferences, and
 * derives server and bundle addresses. Bundle hosts, chat address and page links are taken from
 * ClientSettings at construction, while serverAddress and the preference getters read their source
 * on each call. An event refresh runs as a chain: EventUpdater sends the first request,
 * EventsArrived applies the answer and decides whether regions are needed, and RegionsArrived
 * finishes.
 */
#include "model/config/GameConfiguration.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"
#include "model/config/ClientSettings.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"
#include "model/shop/RuntimeOfferLot.h"
#include "model/shop/RuntimeShopLot.h"

namespace Kestrune {
namespace {

constexpr const char* kGameClientVersion = "1.0.0";
constexpr const char* kBundleFolder = "/vyr_bundles/2020_bfx/";

std::string WithoutTrailingSlash(std::string text) {
    while (!text.empty() && text.back() == '/') text.pop_back();
    return text;
}

// Scales 0 to 255 channels to the 0 to 1 range with full opacity; 255 becomes 1.0 and 74 about
// 0.29.
engine::Color Tint(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// Answers carry Success as text; it reads as a boolean, case and blanks aside.
bool ReadsTrue(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // The length test guards std::equal, which would otherwise read past the four letters of
    // "true". " True " matches after trimming, while "1" and "yes" don't.
    return text.size() == 4 && std::equal(text.begin(), text.end(), "true",
                                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

std::shared_ptr<Shop::IapManager> GameConfiguration::_iapManager;
engine::Hook<std::shared_ptr<Shop::IapManager>(const std::vector<std::string>&)> GameConfiguration::MakeIapManager{
    "GameConfiguration: the shop is not registered; the store products are not registered"};

GameConfiguration::GameConfiguration()
    : LinkToFacebookPage(ClientSettings::Current().facebookPageLink),
      LinkToVkPage(ClientSettings::Current().vkPageLink),
      ChatServerIP(ClientSettings::Current().chatHost),
      CommonColor(Tint(74, 82, 106)),
      RareColor(Tint(39, 5, 255)),
      EpicColor(Tint(106, 0, 199)) {
    // Settings must be final before this runs, since a later change to the chat address or bundle
    // hosts won't reach an existing configuration.
    const auto& settings = ClientSettings::Current();
    ChatServerPort = settings.chatPort;
    std::vector<std::string> hosts = settings.bundleHosts;
    // Without bundle hosts the game server serves the bundles too: start-up then has hosts to try.
    if (hosts.empty() && !settings.server.empty()) {
        engine::Log::Write("GameConfiguration: no bundle host is set; the game server's address is used for both");
        hosts = {settings.server, settings.server};
    }
    if (hosts.empty()) engine::Log::Write("GameConfiguration: no bundle host and no game server are set");
    for (const auto& host : hosts) AssetBundleRemotes.push_back(WithoutTrailingSlash(host) + kBundleFolder);
}

// The manager is static and would outlive the object without this reset.
GameConfiguration::~GameConfiguration() { _iapManager.reset(); }

float GameConfiguration::MusicSoundLevel() const { return Preferences::Current().GetFloat("musicLVL", 0.8f); }

void GameConfiguration::SetMusicSoundLevel(float value) {
    auto& prefs = Preferences::Current();
    // SetFloat and Save go together in each setter, so a changed preference doesn't wait for some
    // later save.
    prefs.SetFloat("musicLVL", value);
    prefs.Save();
}

float GameConfiguration::EffectsSoundsLevel() const { return Preferences::Current().GetFloat("soundsLVL", 0.8f); }

void GameConfiguration::SetEffectsSoundsLevel(float value) {
    auto& prefs = Preferences::Current();
    prefs.SetFloat("soundsLVL", value);
    prefs.Save();
}

bool GameConfiguration::CardEffects() const { return Preferences::Current().GetInt("CardEffects", 1) > 0; }

void GameConfiguration::SetCardEffects(bool value) {
    auto& prefs = Preferences::Current();
    prefs.SetInt("CardEffects", value ? 1 : 0);
    prefs.Save();
}

bool GameConfiguration::BattleEffects() const { return Preferences::Current().GetInt("BattleEffects", 1) > 0; }

void GameConfiguration::SetBattleEffects(bool value) {
    auto& prefs = Preferences::Current();
    prefs.SetInt("BattleEffects", value ? 1 : 0);
    prefs.Save();
}

std::string GameConfiguration::serverAddress() const {
    // Endpoint paths are appended as written: a slash left here would double the service path's.
    const std::string production = WithoutTrailingSlash(ClientSettings::Current().server);
    if (Preferences::Current().GetInt("isTester") <= 0) return production;
    // An explicit test server replaces the whole address, with no "/Five" added.
    if (!ClientSettings::Current().testServer.empty()) return WithoutTrailingSlash(ClientSettings::Current().testServer);
    const auto scheme = production.find("://");
    const std::string host = scheme == std::string::npos ? production : production.substr(scheme + 3);
    return "http://" + host + "/Five";
}

std::string GameConfiguration::GameClientVersion() const { return kGameClientVersion; }

// ChatChannels must be filled first: while it is empty no name is listed, and the result is "EN".
void GameConfiguration::SetDefaultChatChannel(const std::string& channelName) {
    auto listed = [&](const std::string& name) {
        return std::find(ChatChannels.begin(), ChatChannels.end(), name) != ChatChannels.end();
    };
    if (listed(channelName)) {
        DefaultChatChanel = channelName;
        auto& prefs = Preferences::Current();
        prefs.SetString("DefaultChatChannel", channelName);
        prefs.Save();
        return;
    }
    // "EN" is the last resort and is used even when the list lacks it.
    DefaultChatChanel = listed(Localisation) ? Localisation : "EN";
}

std::string GameConfiguration::LangConverter(std::string_view systemLanguage) {
    if (systemLanguage == "Russian" || systemLanguage == "Ukrainian" || systemLanguage == "Belarusian") return "RU";
    if (systemLanguage == "French") return "FR";
    if (systemLanguage == "German") return "DE";
    if (systemLanguage == "Italian") return "IT";
    return "EN";
}

GameConfiguration::EventRequests& GameConfiguration::eventRequests() {
    // Being local to the function, the object is built on first use, so code that fills it during
    // static start-up doesn't depend on initialisation order between source files.
    static EventRequests requests;
    return requests;
}

void GameConfiguration::EventUpdater(std::function<void()> afterUpdate) {
    const EventRequests& requests = eventRequests();
    // Both requests are checked up front, so the chain never starts without its second step.
    if (!requests.showEvents || !requests.showRegions) {
        engine::Log::Write("GameConfiguration: no game-server client is linked; the events are not refreshed");
        return;
    }
    // The callbacks copy afterUpdate because the answer may come after this call has returned.
    // They look the configuration up again instead of capturing this, so one must exist when an
    // answer arrives, and the answer pointer must not be null.
    requests.showEvents([afterUpdate](std::shared_ptr<ShowEventsResponse> events) {
        // False means either that the events failed or that no regions are needed and afterUpdate
        // has already run; both end the chain.
        if (!Player::_gameConfiguration->EventsArrived(*events, afterUpdate)) return;
        eventRequests().showRegions([afterUpdate](std::shared_ptr<ShowRegionsResponse> regions) {
            Player::_gameConfiguration->RegionsArrived(*regions, afterUpdate);
        });
    });
}

bool GameConfiguration::EventsArrived(const ShowEventsResponse& answer, const std::function<void()>& afterUpdate) {
    if (!ReadsTrue(answer.Success) || !answer.Events) return false;
    auto& player = Player::Instance();
    player.EventsUpdate(*answer.Events);
    // Events are applied before this test, so they stay updated even if the regions request then
    // fails. In that case afterUpdate isn't called.
    if (player.AvailableRegions.empty()) return true;
    if (afterUpdate) afterUpdate();
    return false;
}

void GameConfiguration::RegionsArrived(const ShowRegionsResponse& answer, const std::function<void()>& afterUpdate) {
    if (!ReadsTrue(answer.Success)) return;
    // A successful answer without a region list is passed on as an empty list, and afterUpdate
    // still runs.
    Player::Instance().UpdateAvailableRegions(answer.Regions ? *answer.Regions : std::vector<RegionData>{});
    if (afterUpdate) afterUpdate();
}

void GameConfiguration::AddGemsLot(const ShopLotData& data) {
    auto lot = std::make_shared<Shop::RuntimeShopLot>(data);
    auto held = std::find_if(GemsLots.begin(), GemsLots.end(),
                             [&](const auto& l) { return l->purchaseID == data.PurchaseID; });
    // Only the list's pointer is swapped: the pack keeps its position, but anyone still holding
    // the old lot sees the old data.
    if (held != GemsLots.end()) *held = std::move(lot);
    else GemsLots.push_back(std::move(lot));
}

void GameConfiguration::UpdateShopOffers(const std::vector<ShopLotData>& lots) {
    // Offers are rebuilt from scratch rather than merged, so an empty input leaves none.
    SpecialOfferLots.clear();
    for (const auto& data : lots) SpecialOfferLots.push_back(std::make_shared<Shop::RuntimeOfferLot>(data));
}

const ResourceStatic* GameConfiguration::FindItemType(std::string_view type) const {
    auto found = std::find_if(resouceTypes.begin(), resouceTypes.end(), [&](const auto& t) { return t.Type == type; });
    // The pointer refers into resouceTypes itself; don't keep it across a change to that vector,
    // which may move or remove the element.
    return found == resouceTypes.end() ? nullptr : &*found;
}

std::shared_ptr<CardType> GameConfiguration::FindCardType(int cardTypeId) const {
    auto found = std::find_if(cardTypes.begin(), cardTypes.end(),
                              [&](const auto& t) { return t->CardTypeId == cardTypeId; });
    // Unlike FindItemType, this returns shared ownership, so the card type stays valid after the
    // table changes. Entries in cardTypes must not be null, as the search reads each one it
    // passes.
    return found == cardTypes.end() ? nullptr : *found;
}

std::string GameConfiguration::Localised(const LocalizedText& texts) const {
    const std::string* text = texts.Find(Localisation);
    // No other language is tried, so a missing translation and an empty one look the same to the
    // caller.
    return text ? *text : std::string();
}

}  // namespace Kestrune
