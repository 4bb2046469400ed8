// The analytics events: the player's members every record carries, the battle and summon
// records, and events with a record of their own class.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/controller/Metric.h"
#include "engine/object/GameObject.h"
#include "engine/services/FakeServices.h"
#include "engine/services/Services.h"
#include "model/player/Player.h"
#include "model/shop/RuntimeOfferLot.h"
#include "records/SummonRecords.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using engine::json::Value;
using Kestrune::Metric;

// Sends events through a Metric component and checks what arrives at the fake analytics service.
// The fakes are installed before the component is created, so events land where the tests can read
// them. A test sends an event, fetches its parameters with Only, and reads them with TextOf and
// IntOf. Results of Only share the member `last`, so a test finishes with one event before asking
// for the next.
class MetricTest : public core_test::CoreTest {
protected:
    void SetUp() override {
        fakes.Install(engine::services::Services::Current());
        metric = engine::GameObject::Create("Metric")->AddComponent<Metric>();
    }
    // Copies the parameters into `last` because `events` ends with this call. The returned
    // reference therefore shows the newest fetched event, even through a name bound earlier. A
    // wrong count fails the test without stopping it: no events give empty parameters, several
    // give the first one's.
    const engine::services::Attributes& Only(const std::string& name) {
        auto events = fakes.analytics->EventsNamed(name);
        EXPECT_EQ(events.size(), 1u) << name;
        last = events.empty() ? engine::services::Attributes{} : events[0].parameters;
        return last;
    }
    // A missing key and a value of another type both give the marker, which keeps them apart from
    // a key that holds an empty string.
    static std::string TextOf(const engine::services::Attributes& p, const char* key) {
        const Value* v = p.Find(key);
        return v && v->If<std::string>() ? *v->If<std::string>() : "(not text)";
    }
    // The fallback is -999 because -1 is a value the events really report.
    static std::int64_t IntOf(const engine::services::Attributes& p, const char* key) {
        const Value* v = p.Find(key);
        return v && v->If<std::int64_t>() ? *v->If<std::int64_t>() : -999;
    }

    engine::services::FakeServices fakes;
    Metric* metric = nullptr;
    engine::services::Attributes last;
};

TEST_F(MetricTest, APlayerWithoutNameVipOrGemsReportsEmptyAndMinusOne) {
    // The base of 3 and the permanent modifier of 2 make 5; an event built from the base alone
    // would report 3.
    auto level = std::make_shared<Kestrune::Stat>(3, 1, 100, false);
    level->AddModifier({2, Kestrune::Modifier::PERMANENT});
    ThePlayer().namedStats.AppendUnique("LEVEL", level);
    ThePlayer().playerId = 42;
    metric->SendSimpleEvent("FirstTimeInGame");
    const auto& p = Only("FirstTimeInGame");
    EXPECT_EQ(TextOf(p, "playerName"), "");
    EXPECT_EQ(IntOf(p, "playerId"), 42);
    EXPECT_EQ(IntOf(p, "GemsAmount"), -1);
    EXPECT_EQ(IntOf(p, "Level"), 5) << "the effective level";
    EXPECT_EQ(IntOf(p, "VipLevel"), -1);
}

TEST_F(MetricTest, OnlyAnArenaBattleCarriesTheArena) {
    metric->SendBattleEvent("BOSS", "B", 9, false, 0);
    const auto& boss = Only("Battle");
    EXPECT_EQ(TextOf(boss, "BattleType"), "BOSS");
    EXPECT_EQ(TextOf(boss, "isWin"), "False");
    EXPECT_EQ(boss.Find("ArenaID"), nullptr);
    EXPECT_EQ(boss.Find("ArenaName"), nullptr);

    // Without this, Only would find two "Battle" events and fail its count.
    fakes.analytics->events.clear();
    metric->SendBattleEvent("ARENA", "P", 3, true, 7);
    const auto& arena = Only("Battle");
    EXPECT_EQ(IntOf(arena, "ArenaID"), 7);
    ASSERT_NE(arena.Find("ArenaName"), nullptr);
    // The key is present with a null value, unlike the boss battle, where the key is absent.
    EXPECT_TRUE(arena.Find("ArenaName")->IsNull());
    EXPECT_EQ(TextOf(arena, "isWin"), "True");
}

TEST_F(MetricTest, ASummonIsReportedUnderItsOwnNameWithItsRewardKindsInOrder) {
    Kestrune::SummonResponse answer;
    answer.SummonedRewards.resize(3);
    // A card is listed by its number, money by its kind, so these three rewards become "104",
    // "Money", "108".
    answer.SummonedRewards[0] = {{1}, 104, "Card"};
    answer.SummonedRewards[1] = {{300}, 0, "Money"};
    answer.SummonedRewards[2] = {{1}, 108, "Card"};
    metric->SendSummonEvent(2, "Hall", answer);
    EXPECT_TRUE(fakes.analytics->EventsNamed("LevelUp").empty());
    const auto& p = Only(Metric::kSummonEvent);
    EXPECT_EQ(IntOf(p, "SummonID"), 2);
    EXPECT_EQ(TextOf(p, "SummonName"), "Hall");
    const auto* kinds = p.Find("CardsTypes")->If<Value::List>();
    ASSERT_TRUE(kinds);
    std::vector<std::string> texts;
    for (const Value& k : *kinds) texts.push_back(*k.If<std::string>());
    EXPECT_EQ(texts, (std::vector<std::string>{"104", "Money", "108"}));
}

TEST_F(MetricTest, PurchaseEventsCarryTheOfferAndTheResult) {
    ShopLotData data;
    data.OfferID = 12;
    data.PurchaseID = "pack.small";
    Kestrune::Shop::RuntimeOfferLot lot(data);
    metric->SendStartPurchase(lot);
    metric->SendFinishPurchase(lot, true);
    EXPECT_EQ(IntOf(Only("PurchaseOffer_Start"), "offerID"), 12);
    const auto& finish = Only("PurchaseOffer_Finish");
    EXPECT_EQ(TextOf(finish, "purchaseId"), "pack.small");
    EXPECT_EQ(TextOf(finish, "isSuccess"), "True");
    // The purchase record also carries the player's common members; only the presence of this one
    // matters here.
    EXPECT_NE(finish.Find("GemsAmount"), nullptr);
}

}  // namespace
