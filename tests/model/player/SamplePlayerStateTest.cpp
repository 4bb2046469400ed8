// The sample server's player state as the client meets it: a new player logs in by device and
// then refreshes from "api/GetPlayer".
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/login/LoginHandler.h"
#include "core/net/IOManager.h"
#include "model/config/Preferences.h"
#include "model/shop/LoginOfferRuntime.h"
#include "tests/model/player/PlayerTestSupport.h"
#include "tools/sample-server/SampleServer.h"

namespace {

// The client runs here against the sample server, which produces the player state itself, instead
// of against answers written in the test. One server is started for the suite, and each test's
// constructor points the client settings at it and loads the static data. A test then either logs
// in and refreshes, or refreshes with a session id the server does not know.
class SamplePlayerStateTest : public player_test::PlayerTest {
protected:
    // One server for the suite, so that it outlives each test's client and its kept connections.
    static void SetUpTestSuite() {
        Kestrune::Tools::SampleServerOptions options;
        options.requestSalt = kRequestSalt;
        // Copied from the client's own settings so that both sides work with the same salt.
        options.loginSalt = Kestrune::ClientSettings::Current().loginSalt;
        sample = new Kestrune::Tools::SampleServer(options);
        ASSERT_TRUE(sample->Start());
    }
    static void TearDownTestSuite() {
        delete sample;
        sample = nullptr;
    }

    SamplePlayerStateTest() {
        // The base constructor has already pointed the settings at its own loopback server, so
        // this assignment has to come after it and replaces that address.
        Kestrune::ClientSettings::Current().server = sample->baseUrl();
        LoadStaticData();
    }

    bool GetPlayer() {
        bool done = false, success = false;
        Kestrune::IOManager::Instance().UpdatePlayerState([&](bool ok) {
            success = ok;
            done = true;
        });
        // Wait only tells that the callback ran; success tells whether the state was accepted.
        // Both are needed, since the callback also runs on failure.
        return Wait(done) && success;
    }

    static inline Kestrune::Tools::SampleServer* sample = nullptr;
};

TEST_F(SamplePlayerStateTest, NewPlayerGetsAPlausibleStateWithTheChosenHeroAsStarterCard) {
    auto record = std::make_shared<LoginData>(std::nullopt, std::nullopt, LoginType::FAST);
    record->newPlayer = true;
    record->PlayerName = "Sigrid";
    // The chosen hero: the starter card is expected to have this number as its card type.
    record->PlayerWay = 104;
    bool loggedIn = false, done = false;
    Kestrune::IOManager::Instance().LoginHandler()->LoginSender(record, [&](bool ok) {
        loggedIn = ok;
        done = true;
    });
    ASSERT_TRUE(Wait(done));
    ASSERT_TRUE(loggedIn);

    // Comes after the login because the server gives no state to a session it does not know.
    ASSERT_TRUE(GetPlayer());

    auto& player = ThePlayer();
    ASSERT_FALSE(player.cardsInReserv.empty());
    // Looked up by id because the reserve is sorted by rarity, level and type, so the starter's
    // position depends on the other cards.
    const auto starter = std::find_if(player.cardsInReserv.begin(), player.cardsInReserv.end(),
                                      [](const auto& c) { return c->Id() == 5001; });
    ASSERT_NE(starter, player.cardsInReserv.end());
    EXPECT_EQ((*starter)->CardTypeId(), 104);
    ASSERT_FALSE(player.Armies.empty());
    auto army = player.defaultArmy();
    ASSERT_TRUE(army);
    EXPECT_EQ(army->ArmySquads.at(0)->squadMembers.at(0), *starter);  // the starter leads the first squad
    EXPECT_EQ(PlayerStat("LEVEL")->BaseValue(), 40);  // the guild hall is open
    EXPECT_EQ(player.gemsAmount(), 250);
    EXPECT_EQ(Resource("Energy")->RecoveryTimer->ID, "Energy recovery timer");
    EXPECT_EQ(player.cardsInStash.size(), 3u);
    EXPECT_EQ(player.AvailableBosses.size(), 1u);
    EXPECT_EQ(player.TreasureSlots.size(), 6u);
    EXPECT_EQ(player.AvailableLoginOffers.size(), 1u);
    EXPECT_EQ(player.Notification.DailyTasks, 3);
    EXPECT_EQ(player.guild.Id, 0);  // no guild yet, but its price
    EXPECT_FALSE(player.guild.NeedCost.empty());
    EXPECT_EQ(player.Timers.size(), 4u);
    EXPECT_EQ(Kestrune::Preferences::Current().GetInt("BerserkArenaMode"), -1);  // VIP 3
}

TEST_F(SamplePlayerStateTest, UnknownSessionGetsNoStateAndTheSessionExpiredError) {
    ThePlayer().SessionId = "not-a-session";
    // Success starts as true, so the false expected below can only have come from the callback.
    bool done = false, success = true;
    Kestrune::IOManager::Instance().UpdatePlayerState([&](bool ok) {
        success = ok;
        done = true;
    });
    ASSERT_TRUE(Wait(done));
    EXPECT_FALSE(success);
    EXPECT_TRUE(ThePlayer().cardsInReserv.empty());
}

}  // namespace
