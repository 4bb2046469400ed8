// A shard is ready when it covers its own entry of the card's first tier and no such card is owned.
#include "model/cards/Shard.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/cards/CardTestSupport.h"

namespace {

using Kestrune::Shard;
using namespace cards_test;

using ShardTest = CardTest;

// The key becomes the resource's type, and it must equal the Type of a need for the shard to find
// its entry.
std::shared_ptr<Kestrune::ResourceRuntime> ShardResource(const std::string& key, int amount) {
    Kestrune::ResourceStatic item;
    item.Type = key;
    item.ResourceType = Kestrune::ResourceType::SHARD;
    auto resource = std::make_shared<Kestrune::ResourceRuntime>(item);
    resource->SetAmount(amount);
    return resource;
}

TEST_F(ShardTest, ReadyComparesOnlyItsOwnEntryOfTheFirstTier) {
    struct Case {
        const char* what;
        std::vector<Kestrune::Evolution> tiers;
        int amount;
        bool ready;
    };
    // Money is not held at all, yet the first case is ready: other needs of the tier are ignored.
    // A first tier with no entry for the shard means not ready, however many are held, and is not
    // treated as a need of 0.
    const Case cases[] = {
        {"exactly enough", {Tier(1, 10, {Need("Shard 7", 20), Need("Money", 999)}), Tier(2, 20)}, 20, true},
        {"one short", {Tier(1, 10, {Need("Shard 7", 20)})}, 19, false},
        {"later tier needs it only", {Tier(1, 10, {Need("Money", 5)}), Tier(2, 20, {Need("Shard 7", 1)})}, 50, false},
        {"first tier needs nothing", {Tier(1, 10)}, 50, false},
        {"no tiers", {}, 50, false},
    };
    for (const auto& c : cases) {
        Shard shard{ShardResource("Shard 7", c.amount), Type(7, c.tiers)};
        EXPECT_EQ(shard.isReady(), c.ready) << c.what;
    }
    // The need is 0, so the result can't come from too small an amount; it is the missing resource
    // that makes the shard not ready. A missing card type does the same.
    EXPECT_FALSE((Shard{nullptr, Type(7, {Tier(1, 10, {Need("Shard 7", 0)})})}.isReady()));
    EXPECT_FALSE((Shard{ShardResource("Shard 7", 5), nullptr}.isReady()));
}

TEST_F(ShardTest, NotReadyWhileTheReserveHoldsACardOfItsType) {
    auto type = Type(7, {Tier(1, 10, {Need("Shard 7", 20)})});
    // Owned cards find their type by ID in the configuration, so both types must be there before
    // the cards are built.
    Config().cardTypes = {type, Type(8)};
    Shard shard{ShardResource("Shard 7", 500), type};
    // A card of another type doesn't block the shard. Once a type 7 card joins, the same shard
    // object turns not ready, so the reserve is searched at each call.
    ThePlayer().cardsInReserv.push_back(std::make_shared<Kestrune::CardRuntime>(Owned(1, 8)));
    EXPECT_TRUE(shard.isReady());
    ThePlayer().cardsInReserv.push_back(std::make_shared<Kestrune::CardRuntime>(Owned(2, 7)));
    EXPECT_FALSE(shard.isReady());
}

}  // namespace
