// The sample server's answer for the developer scene: "ShowPlayerData.do" carries the logged-in
// player's state, and refuses a session it does not know.
#include <gtest/gtest.h>

#include "core/net/IOManager.h"
#include "model/player/Player.h"
#include "model/armies/Army.h"
#include "model/cards/CardRuntime.h"
#include "records/ArmyResponses.h"
#include "records/PlayerResponses.h"
#include "tests/model/player/SampleSessionTest.h"

namespace {

// Posts requests to the sample server with a logged-in session and checks the parsed answers.
class SampleLegacyEndpointsTest : public player_test::SampleSessionTest {};

TEST_F(SampleLegacyEndpointsTest, PlayerDataCarriesTheSessionsPlayer) {
    auto answer = Post<PlayerStatusResponse>("ShowPlayerData.do", std::make_shared<SimpleData>());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Success, "true");
    EXPECT_TRUE(answer->player.Armies);

    auto stranger = std::make_shared<SimpleData>();
    // A session id already set on the request has to reach the server as it is, or the refusal
    // could not be tested.
    stranger->sessionID = "no-such-session";
    auto refused = Post<PlayerStatusResponse>("ShowPlayerData.do", stranger);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Success, "false");
}

TEST_F(SampleLegacyEndpointsTest, ASquadOfSeveralCardsIsKeptAndAnEmptyOneClears) {
    auto army = ThePlayer().Armies.at(0);
    auto free = ThePlayer().GetReserveWithoutArmy(*army);
    ASSERT_GE(free.size(), 2u);
    // True only for an answer that arrived and reports success, so a missing answer counts as a
    // refusal too.
    auto send = [&](int squad, std::vector<int> cards) {
        auto data = std::make_shared<Kestrune::UpdateSquadDataRequest>();
        data->army = 0;
        data->squad = squad;
        data->cards = std::move(cards);
        auto answer = Post<Kestrune::UpdateSquadDataResponse>("UpdateArmy.do", data);
        return answer && answer->Success == "true";
    };
    // Fetches the player again before reading, so the list shows what the server kept and not what
    // the client last held.
    auto members = [&](int squad) {
        EXPECT_TRUE(Post<EmptyResponse>("api/GetPlayer", std::make_shared<SimpleData>()));
        std::vector<int> ids;
        // Requests count squads from 1 and the lookup from 0: squad 4 is found as number 3. A
        // squad that is not there reads as an empty list.
        if (auto s = ThePlayer().Armies.at(0)->GetSquadByNumber(squad - 1))
            for (const auto& c : s->squadMembers) ids.push_back(c->Id());
        return ids;
    };
    // The ids are copied out now because each call of members may replace the player's armies.
    const int a = free[0]->Id(), b = free[1]->Id();
    ASSERT_TRUE(send(4, {a, b}));
    EXPECT_EQ(members(4), (std::vector<int>{a, b}));
    EXPECT_FALSE(send(5, {b, a}));  // both already in squad 4
    EXPECT_FALSE(send(5, {a + 100000, b}));
    // An empty card list is a valid update that clears the squad, not an error.
    ASSERT_TRUE(send(4, {}));
    EXPECT_TRUE(members(4).empty());
}

}  // namespace
