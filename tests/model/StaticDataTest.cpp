// The static-data load of the configuration, fed the sample server's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/services/FakeServices.h"
#include "engine/task/TaskScheduler.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "shop/IapManager.h"
#include "shop/ShopSubsystem.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using Kestrune::GameConfiguration;
using Kestrune::ResourceType;
using core_test::SampleText;

// Shared setup for the load tests: fake platform services, the registered shop, and helpers that
// push response bodies straight into the configuration's receivers without any network.
class StaticDataTest : public core_test::CoreTest {
protected:
    StaticDataTest() {
        // The fakes record their initialize calls, which the tests read back, so they have to be
        // in place before any data is loaded.
        services.Install(engine::services::Services::Current());
        Kestrune::RegisterShop();
    }
    // The transport is static and outlives the test. One test stores a lambda there that refers to
    // its local variables, so leaving it set would let a later load call into a finished test.
    ~StaticDataTest() override { GameConfiguration::staticDataTransport = nullptr; }

    engine::services::FakeServices services;

    // Hands every sample file to its endpoint's receiver, as the GET transport would.
    void LoadSampleData() {
        // ASSERT_TRUE returns from this helper only; the calling test carries on after a failed
        // file.
        for (const auto& request : Config().StaticDataRequests())
            ASSERT_TRUE(request.receive(SampleText(request.endpoint))) << request.endpoint;
    }
    // Returns the receiver's own verdict so that tests can expect either outcome. An unknown
    // endpoint is recorded with ADD_FAILURE, because the ASSERT macros cannot be used in a
    // function that returns a value.
    bool Receive(const std::string& endpoint, const std::string& body) {
        for (const auto& request : Config().StaticDataRequests())
            if (request.endpoint == endpoint) return request.receive(body);
        ADD_FAILURE() << "no request for " << endpoint;
        return false;
    }
    std::vector<int> CardTypeIds() {
        std::vector<int> ids;
        for (const auto& t : Config().cardTypes) ids.push_back(t->CardTypeId);
        return ids;
    }
};

// Vectors are compared, so a changed order fails as well as a missing endpoint.
TEST_F(StaticDataTest, RequestsCoverTheNineEndpointsInOrder) {
    std::vector<std::string> endpoints;
    for (const auto& r : Config().StaticDataRequests()) endpoints.push_back(r.endpoint);
    EXPECT_EQ(endpoints, (std::vector<std::string>{"MakeBundles.do", "MakeCardTypes.do", "MakeTeams.do",
                                                   "MakeItemTypes.do", "MakePurchases.do", "MakeAchievements.do",
                                                   "MakeExpLevels.do", "MakeVips.do", "MakePromos.do"}));
}

TEST_F(StaticDataTest, SampleDataFillsEveryTable) {
    LoadSampleData();
    auto& c = Config();

    ASSERT_EQ(c.cardTypes.size(), 12u);
    auto sigrun = c.FindCardType(103);
    ASSERT_TRUE(sigrun && sigrun->Evolutions);
    std::vector<int> tiers;
    for (const auto& e : *sigrun->Evolutions) tiers.push_back(e.Tier);
    EXPECT_EQ(tiers, (std::vector<int>{1, 2, 3, 4}));  // served highest first
    // After the sort, front() is tier 1; StaticHandler's shard pairing depends on the lowest tier
    // too.
    EXPECT_EQ(sigrun->Evolutions->front().Ability->Effects.size(), 1u);
    // A card type without evolutions keeps an unset optional, so callers have to test it before
    // reading the list.
    EXPECT_FALSE(c.FindCardType(301)->Evolutions.has_value());

    ASSERT_EQ(c.combos.size(), 4u);
    EXPECT_EQ(c.combos[1]->Chance, 25);  // the combo's own chance
    EXPECT_EQ(c.combos[1]->Type, Kestrune::TeamAbility::TRIGGER);
    EXPECT_EQ(c.combos[1]->CardTypes, (std::vector<int>{105, 107, 201}));

    ASSERT_EQ(c.resouceTypes.size(), 24u);
    // Loading item types also fills the player's resources, one entry per type under its name,
    // each with amount 0.
    auto& resources = ThePlayer().namedResources;
    ASSERT_EQ(resources.size(), 24u);
    // "Dust epic" would sort before "Premium money", so the table is not in alphabetical order.
    EXPECT_EQ(resources.begin()->first, "Premium money");
    EXPECT_EQ((*resources.Find("Energy"))->AmountStat()->MaxValue(), 50);
    EXPECT_EQ((*resources.Find("Wooden chest"))->BoxProperties->PossibleRewards.size(), 3u);
    EXPECT_EQ((*resources.Find("Dust epic"))->DustProperties->Role, "HERO");
    for (const auto& [key, resource] : resources) EXPECT_EQ(resource->Amount(), 0) << key;

    EXPECT_EQ(c.inAppsList.size(), 6u);
    ASSERT_NE(GameConfiguration::iapManager(), nullptr);
    EXPECT_EQ(GameConfiguration::iapManager()->ProductIds(), c.inAppsList);
    // The outer vector has one element: the store is initialized once, with the complete product
    // list.
    EXPECT_EQ(services.store->initializeCalls, std::vector<std::vector<std::string>>{c.inAppsList});

    EXPECT_EQ(c.AchievmentsFullList.size(), 6u);
    ASSERT_NE(c.ExpToLevelDictionary, nullptr);
    // Both levels are keyed by text, the rarity first and then the level, so numbers have to be
    // turned into strings for a lookup.
    EXPECT_EQ(c.ExpToLevelDictionary->rarity.Find("5")->Find("3")->expToLevel, 900);
    ASSERT_EQ(c.VipsLevels.size(), 5u);
    EXPECT_TRUE(c.VipsLevels[3].OpenArenaBerserk);
    EXPECT_FALSE(c.VipsLevels[2].OpenArenaBerserk);
    ASSERT_NE(c.promoOffers.Find("levelUpBooster"), nullptr);
    EXPECT_EQ(c.promoOffers.Find("levelUpBooster")->front().PurchaseID, "kestrune.offer.levelup");
    EXPECT_EQ(c.promoOffers.Find("subscriptionPromo")->size(), 1u);
}

TEST_F(StaticDataTest, CardTypeArrivingTwiceKeepsTheFirst) {
    // Neither the repeated 5 nor the null entry makes the receiver fail; both are skipped, which
    // leaves 5 and 6 in arrival order.
    ASSERT_TRUE(Receive("MakeCardTypes.do",
                        R"({"_cardTypes":[{"CardTypeId":5,"Role":"HERO"},{"CardTypeId":6},{"CardTypeId":5,"Role":"PET"},null]})"));
    EXPECT_EQ(CardTypeIds(), (std::vector<int>{5, 6}));
    EXPECT_EQ(Config().FindCardType(5)->Role, "HERO");
}

// Card types, item types and achievements are merged by key, where a known key keeps its old entry
// and a new one is added. Levels, VIPs, promos, combos and purchases are swapped for whatever the
// latest body holds.
TEST_F(StaticDataTest, RepeatedLoadKeepsCardTypesItemTypesAndAchievementsAndReplacesTheRest) {
    LoadSampleData();
    auto& c = Config();
    auto ragna = c.FindCardType(101);
    auto gems = *ThePlayer().namedResources.Find("Premium money");
    // A non-zero amount makes a rebuilt resource visible, because a new one would start again at
    // 0.
    gems->SetAmount(40);

    // Each merged body carries one known key with changed content and one new key: card type 101
    // with another role is ignored, while 900 raises the count from 12 to 13.
    ASSERT_TRUE(Receive("MakeCardTypes.do", R"({"_cardTypes":[{"CardTypeId":101,"Role":"PET"},{"CardTypeId":900}]})"));
    ASSERT_TRUE(Receive("MakeItemTypes.do",
                        R"([{"Type":"Premium money","ItemTypeId":77},{"Type":"Rune","ResourceType":"CURRENCY"}])"));
    ASSERT_TRUE(Receive("MakeAchievements.do", R"([{"ID":1001},{"ID":2000}])"));
    ASSERT_TRUE(Receive("MakeExpLevels.do", R"({"rarity":{"1":{"1":{"expToLevel":5}}}})"));
    ASSERT_TRUE(Receive("MakeVips.do", R"([{"Number":9}])"));
    ASSERT_TRUE(Receive("MakePromos.do", R"({"other":[]})"));
    ASSERT_TRUE(Receive("MakeTeams.do", R"({"_teamAbilities":[{"Id":50}]})"));
    ASSERT_TRUE(Receive("MakePurchases.do", R"(["only.one"])"));

    EXPECT_EQ(c.cardTypes.size(), 13u);
    // Compares pointers: the object itself survives a reload, so whoever holds the card type keeps
    // a current one.
    EXPECT_EQ(c.FindCardType(101), ragna);
    EXPECT_EQ(ragna->Role, "HERO");
    EXPECT_EQ(c.resouceTypes.size(), 25u);
    EXPECT_EQ(c.FindItemType("Premium money")->ItemTypeId, 1);
    // The player's resource is also the same object, which is why its amount of 40 is still there.
    EXPECT_EQ(*ThePlayer().namedResources.Find("Premium money"), gems);
    EXPECT_EQ(gems->Amount(), 40);
    EXPECT_NE(ThePlayer().namedResources.Find("Rune"), nullptr);
    // 1001 is already known and 2000 is new, so 6 become 7.
    EXPECT_EQ(c.AchievmentsFullList.size(), 7u);

    EXPECT_EQ(c.ExpToLevelDictionary->rarity.size(), 1u);
    ASSERT_EQ(c.VipsLevels.size(), 1u);
    EXPECT_EQ(c.VipsLevels[0].Number, 9);
    EXPECT_EQ(c.promoOffers.size(), 1u);
    ASSERT_EQ(c.combos.size(), 1u);
    EXPECT_EQ(c.combos[0]->Id, 50);
    EXPECT_EQ(c.inAppsList, std::vector<std::string>{"only.one"});
}

// For promos, both an empty body and the text null count as a successful answer meaning no offers,
// so the receiver returns true and clears the table.
TEST_F(StaticDataTest, MissingPromosBodyGivesAnEmptyTable) {
    LoadSampleData();
    ASSERT_FALSE(Config().promoOffers.empty());
    EXPECT_TRUE(Receive("MakePromos.do", ""));
    EXPECT_TRUE(Config().promoOffers.empty());
    // Fills the table again; otherwise the null body would be tested against a table that is
    // already empty.
    ASSERT_TRUE(Receive("MakePromos.do", SampleText("MakePromos.do")));
    EXPECT_TRUE(Receive("MakePromos.do", "null"));
    EXPECT_TRUE(Config().promoOffers.empty());
}

TEST_F(StaticDataTest, BodyThatDoesNotReadLeavesItsTableAlone) {
    LoadSampleData();
    // The capture has to exist before the bad bodies are received in order to see their messages.
    engine::LogCapture log;
    EXPECT_FALSE(Receive("MakeVips.do", R"([{"Number":"three"}])"));
    // Unlike for promos, null is a failure here, and the levels loaded earlier stay usable.
    EXPECT_FALSE(Receive("MakeExpLevels.do", "null"));
    EXPECT_FALSE(Receive("MakeCardTypes.do", "<html>"));
    EXPECT_EQ(Config().VipsLevels.size(), 5u);
    EXPECT_NE(Config().ExpToLevelDictionary, nullptr);
    EXPECT_EQ(Config().cardTypes.size(), 12u);
    EXPECT_TRUE(log.Contains("Static data MakeVips.do does not read"));
}

// A shard pairs with a card type only if that type's lowest tier needs it. The first such type in
// the list wins, and a shard nobody needs this way gets no entry.
TEST_F(StaticDataTest, ShardsPairWithTheFirstCardTypeWhoseLowestTierNeedsThem) {
    ASSERT_TRUE(Receive("MakeItemTypes.do", R"([
        {"Type":"Money","ResourceType":"CURRENCY"},
        {"Type":"Shard C","ResourceType":"SHARD"},
        {"Type":"Shard E","ResourceType":"SHARD"},
        {"Type":"Shard F","ResourceType":"SHARD"}])"));
    // Builds one evolution that needs Money first and the shard second, so pairing has to look
    // past the first need. Callers use insert(1, ...) to put a Tier field right after the opening
    // brace.
    const auto needs = [](const char* type) {
        return std::string(R"({"ResourcesNeeded":[{"Type":"Money"},{"Type":")") + type + R"("}]})";
    };
    // Types 1 and 2 have an empty and an absent evolution list. Type 3 lists tier 2 before the
    // tier 1 that needs Shard C, so it matches only by lowest tier, and it beats type 4, which
    // comes later. Type 5 needs Shard E at tier 2 only, and Shard F is needed by nobody, which
    // leaves a single pair.
    ASSERT_TRUE(Receive("MakeCardTypes.do", std::string(R"({"_cardTypes":[)") +
                                                R"({"CardTypeId":1,"Evolutions":[]},)" +
                                                R"({"CardTypeId":2},)" +
                                                R"({"CardTypeId":3,"Evolutions":[{"Tier":2},)" + needs("Shard C").insert(1, R"("Tier":1,)") + "]}," +
                                                R"({"CardTypeId":4,"Evolutions":[)" + needs("Shard C") + "]}," +
                                                R"({"CardTypeId":5,"Evolutions":[{"Tier":1},)" + needs("Shard E").insert(1, R"("Tier":2,)") + "]}" +
                                                "]}"));
    auto& player = ThePlayer();
    // A leftover entry from before; the size of 1 below shows that StaticHandler rebuilds the list
    // instead of adding to it.
    player.Shards.push_back({});
    Config().StaticHandler();

    ASSERT_EQ(player.Shards.size(), 1u);
    const auto& shard = player.Shards[0];
    EXPECT_EQ(shard.Card->CardTypeId, 3);
    // The shard shares the player's resource object, so an amount set through either one shows in
    // both.
    EXPECT_EQ(shard.Resource, *player.namedResources.Find("Shard C"));
    shard.Resource->SetAmount(12);
    EXPECT_EQ(player.Shards[0].Amount(), 12);
}

TEST_F(StaticDataTest, EverySampleShardPairsWithItsCard) {
    LoadSampleData();
    Config().StaticHandler();
    auto& shards = ThePlayer().Shards;
    ASSERT_EQ(shards.size(), 10u);
    for (const auto& shard : shards) {
        // front() is the lowest tier, and in the sample data its first need is the shard itself.
        const auto& needed = *shard.Card->Evolutions->front().ResourcesNeeded;
        EXPECT_EQ(needed.front().Type, shard.Resource->type);
    }
    EXPECT_EQ(shards[0].Role(), "HERO");
    EXPECT_EQ(shards[0].Fraction(), "Asgard");
}

TEST_F(StaticDataTest, LoadBuildsOneDownloadTaskPerEndpointThroughTheTransport) {
    std::vector<std::string> requested;
    // The request is taken by value so that it lives in the coroutine's own frame; the receiver is
    // called a frame later, after the caller's copy may be gone.
    GameConfiguration::staticDataTransport = [&](GameConfiguration::StaticDataRequest request) -> engine::Task {
        requested.push_back(request.endpoint);
        co_await engine::NextFrame{};
        request.receive(SampleText(request.endpoint));
    };
    auto& c = Config();
    // Has to be set before the load, which copies the id into the configuration and hands it to
    // the ad service.
    Kestrune::ClientSettings::Current().gameAdsId = "7654321";
    c.LoadGameConfigurationAtRuntime();
    EXPECT_EQ(c.Platform, "Android");
    EXPECT_EQ(c.gameAdsId, "7654321");
    ASSERT_EQ(services.ads->initializeCalls.size(), 1u);
    EXPECT_EQ(services.ads->initializeCalls[0].gameId, "7654321");
    EXPECT_TRUE(services.ads->initializeCalls[0].testMode);
    ASSERT_EQ(c.staticDataGetters.size(), 9u);
    EXPECT_TRUE(requested.empty());  // built, not run

    // The load only prepares the getters; calling one creates its download task, and the scheduler
    // runs it.
    for (auto& getter : c.staticDataGetters) engine::TaskScheduler::Current().Start(getter(), nullptr);
    // A single step takes all nine tasks past their NextFrame wait, so every body has been
    // delivered afterwards.
    app.Step();
    EXPECT_EQ(requested.size(), 9u);
    EXPECT_EQ(c.cardTypes.size(), 12u);
    EXPECT_EQ(c.VipsLevels.size(), 5u);

    // A load without a transport empties the getter list rather than leaving the nine from before,
    // and logs the reason.
    GameConfiguration::staticDataTransport = nullptr;
    services.ads->supported = false;
    engine::LogCapture log;
    c.LoadGameConfigurationAtRuntime();
    EXPECT_TRUE(c.staticDataGetters.empty());
    EXPECT_TRUE(log.Contains("no GET transport"));
    EXPECT_EQ(services.ads->initializeCalls.size(), 1u);  // an unsupported ad service is left alone
}

// Follows the two-stage refresh, events first and then regions. EventsArrived returns true only
// when the regions still have to be asked for. With regions already known it raises afterUpdate
// itself and returns false, so false alone does not mean failure.
TEST_F(StaticDataTest, EventRefreshRaisesAfterUpdateOnlyWhenEveryAnswerSucceeded) {
    int raised = 0;
    auto afterUpdate = [&] { ++raised; };
    auto& c = Config();
    Kestrune::ShowEventsResponse events;
    events.Events = std::vector<Kestrune::EventData>(1);
    events.Events->front().Id = "ev1";

    events.Success = "false";
    EXPECT_FALSE(c.EventsArrived(events, afterUpdate));
    events.Success = "true";
    auto noEvents = events;
    // An answer that claims success but carries no event list is treated like a failed one.
    noEvents.Events.reset();
    EXPECT_FALSE(c.EventsArrived(noEvents, afterUpdate));
    EXPECT_TRUE(c.EventsArrived(events, afterUpdate));  // no regions yet: they come next
    EXPECT_EQ(raised, 0);

    Kestrune::ShowRegionsResponse regions;
    regions.Success = "false";
    c.RegionsArrived(regions, afterUpdate);
    EXPECT_EQ(raised, 0);
    // The capital T is deliberate input: both "true" and "True" count as success.
    regions.Success = "True";
    c.RegionsArrived(regions, afterUpdate);
    EXPECT_EQ(raised, 1);

    ThePlayer().AvailableRegions.push_back(nullptr);  // only the count matters here
    EXPECT_FALSE(c.EventsArrived(events, afterUpdate));
    // One raise came from the regions' answer and the second directly from EventsArrived, now that
    // a region is present.
    EXPECT_EQ(raised, 2);
}

}  // namespace
