// The static-data load of GameConfiguration: the nine downloads, their handlers and the pairing of
// shards with card types.
#include <algorithm>

#include "engine/json/Reader.h"
#include "engine/json/Writer.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "model/config/ClientSettings.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

using Request = GameConfiguration::StaticDataRequest;

// Pairs an endpoint with a receiver that turns the reply text into a Body and passes it to the
// handler. The receiver keeps its own copy of the endpoint for the log line, which is why the
// original can be moved into the Request afterwards.
template <class Body, class Handler>
Request Row(std::string endpoint, Handler handler) {
    auto receive = [endpoint, handler](std::string_view text) {
        std::string error;
        // The byte order mark is stripped first because it is not part of the JSON text. On a
        // failed read the handler is not called, so whatever the configuration already holds stays
        // as it was, and the caller gets false.
        auto body = engine::json::Read<Body>(engine::json::StripByteOrderMark(text), &error);
        if (!body) {
            engine::Log::Write("Static data " + endpoint + " does not read: " + error);
            return false;
        }
        handler(*body);
        return true;
    };
    return Request{std::move(endpoint), std::move(receive)};
}

// Only the first evolution is looked at. OnCardTypes sorts evolutions by tier, so this is the
// lowest tier; a card without evolutions or without a resource list there matches no shard.
bool NeedsShard(const CardType& card, const std::string& shardType) {
    if (!card.Evolutions || card.Evolutions->empty()) return false;
    const auto& needed = card.Evolutions->front().ResourcesNeeded;
    return needed && std::any_of(needed->begin(), needed->end(), [&](const auto& r) { return r.Type == shardType; });
}

}  // namespace

// The handlers capture this, so the requests and the getters built from them must not outlive the
// configuration.
std::vector<Request> GameConfiguration::StaticDataRequests() {
    using Promos = engine::json::OrderedMap<std::vector<ShopLotData>>;
    std::vector<Request> rows;
    rows.push_back(Row<BundlesStatic>("MakeBundles.do", [this](const auto& b) { OnBundles(b); }));
    rows.push_back(Row<CardTypesStatic>("MakeCardTypes.do", [this](const auto& b) { OnCardTypes(b); }));
    rows.push_back(Row<TeamAbillitiesStatic>("MakeTeams.do", [this](const auto& b) { OnTeams(b); }));
    rows.push_back(Row<std::vector<ResourceStatic>>("MakeItemTypes.do", [this](const auto& b) { OnItemTypes(b); }));
    rows.push_back(Row<std::vector<std::string>>("MakePurchases.do", [this](const auto& b) { OnPurchases(b); }));
    rows.push_back(Row<std::vector<AchievementData>>("MakeAchievements.do", [this](const auto& b) { OnAchievements(b); }));
    rows.push_back(Row<ExpToLevel>("MakeExpLevels.do", [this](const auto& b) { OnExpLevels(b); }));
    rows.push_back(Row<std::vector<VipLevelStatic>>("MakeVips.do", [this](const auto& b) { OnVips(b); }));
    Request promos = Row<Promos>("MakePromos.do", [this](const auto& b) { OnPromos(b); });
    // A missing body is an empty table.
    promos.receive = [this, parse = std::move(promos.receive)](std::string_view text) {
        // Blank text such as "\r\n" is not a JSON value, so it must not reach the parser. It
        // empties promoOffers and counts as a success, while any other text takes the usual path
        // through Row.
        if (text.find_first_not_of(" \t\r\n") != std::string_view::npos) return parse(text);
        OnPromos({});
        return true;
    };
    rows.push_back(std::move(promos));
    return rows;
}

// Prepares the downloads without sending one: a request goes out when its entry in
// staticDataGetters is called.
void GameConfiguration::LoadGameConfigurationAtRuntime() {
    Platform = "Android";
    gameAdsId = ClientSettings::Current().gameAdsId;
    auto& ads = engine::services::Services::Current().Ads();
    if (ads.IsSupported()) ads.Initialize(gameAdsId, true);
    // Cleared before the transport check, so a repeated call does not queue the requests twice and
    // a call without a transport leaves no old getters behind.
    staticDataGetters.clear();
    if (!staticDataTransport) {
        engine::Log::Write("GameConfiguration: no GET transport installed; the static data is not requested");
        return;
    }
    // Each getter holds its own copy of the transport and of the request, since the vector
    // returned here is gone after the loop.
    for (auto& request : StaticDataRequests())
        staticDataGetters.push_back([transport = staticDataTransport, request] { return transport(request); });
}

void GameConfiguration::OnBundles(const BundlesStatic&) {}

// Adds to the types already held, and the first record of an id wins: a later one is skipped
// before it is sorted or stored.
void GameConfiguration::OnCardTypes(const CardTypesStatic& body) {
    for (const auto& type : body._cardTypes) {
        if (!type || FindCardType(type->CardTypeId)) continue;
        // NeedsShard relies on this order. Tiers 3, 1, 2 become 1, 2, 3, so front() is tier 1;
        // entries of equal tier keep the order they arrived in.
        if (type->Evolutions)
            std::stable_sort(type->Evolutions->begin(), type->Evolutions->end(),
                             [](const Evolution& a, const Evolution& b) { return a.Tier < b.Tier; });
        cardTypes.push_back(type);
    }
}

void GameConfiguration::OnTeams(const TeamAbillitiesStatic& body) {
    combos.clear();
    for (const auto& combo : body._teamAbilities)
        if (combo) combos.push_back(combo);
}

// Fills two tables from one list: the item types of the configuration and the player's resources.
// Keys already present are left alone in both, so a second load does not reset amounts the player
// holds.
void GameConfiguration::OnItemTypes(const std::vector<ResourceStatic>& body) {
    auto& player = Player::Instance();
    for (const auto& record : body) {
        if (!FindItemType(record.Type)) {
            resouceTypes.push_back(record);
            auto& added = resouceTypes.back();
            // Gives each type added here a BoxProperty object, so that readers do not meet a null
            // one.
            if (!added.BoxProperty) added.BoxProperty = std::make_shared<BoxProps>();
        }
        if (!player.namedResources.Contains(record.Type))
            player.namedResources.AppendUnique(record.Type, std::make_shared<ResourceRuntime>(record));
    }
}

void GameConfiguration::OnPurchases(const std::vector<std::string>& body) {
    inAppsList = body;
    _iapManager = MakeIapManager(body);
}

// Records are checked against the growing list, so an ID repeated within the same body is dropped
// as well as one held from an earlier load.
void GameConfiguration::OnAchievements(const std::vector<AchievementData>& body) {
    for (const auto& record : body) {
        auto held = std::find_if(AchievmentsFullList.begin(), AchievmentsFullList.end(),
                                 [&](const auto& a) { return a.ID == record.ID; });
        if (held == AchievmentsFullList.end()) AchievmentsFullList.push_back(record);
    }
}

// Makes a new table instead of changing the old one, so a holder of the earlier pointer keeps the
// earlier values.
void GameConfiguration::OnExpLevels(const ExpToLevel& body) { ExpToLevelDictionary = std::make_shared<ExpToLevel>(body); }

void GameConfiguration::OnVips(const std::vector<VipLevelStatic>& body) { VipsLevels = body; }

void GameConfiguration::OnPromos(const engine::json::OrderedMap<std::vector<ShopLotData>>& body) { promoOffers = body; }

// Run this after the card types and item types have been received: it reads cardTypes and the
// resources that OnItemTypes adds. The list is rebuilt from nothing on each call.
void GameConfiguration::StaticHandler() {
    auto& player = Player::Instance();
    player.Shards.clear();
    for (const auto& entry : player.namedResources) {
        const auto& resource = entry.second;  // not a structured binding: clang 14 cannot capture one
        if (!resource || resource->ResourceType != Kestrune::ResourceType::SHARD) continue;
        // The first matching card type in load order gets the shard. A shard that no card needs
        // gets no entry, and one card can appear twice if its first evolution needs two shard
        // types.
        auto card = std::find_if(cardTypes.begin(), cardTypes.end(),
                                 [&](const auto& c) { return NeedsShard(*c, resource->type); });
        if (card != cardTypes.end()) player.Shards.push_back(Shard{resource, *card});
    }
}

}  // namespace Kestrune
