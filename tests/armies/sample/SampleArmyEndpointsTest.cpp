// The sample server's army and stash operations as the client meets them: a squad takes only the
// player's cards, a move between squads is its two requests, and stash cards become reserve cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/json/RecordIo.h"
#include "core/login/LoginHandler.h"
#include "core/net/IOManager.h"
#include "records/ArmyResponses.h"
#include "records/CardRequests.h"
#include "tests/model/player/SampleSessionTest.h"
#include "tools/sample-server/SampleServer.h"

// The body posted to MoveFromStashToReserv.do. Both fields start at 0, so a test sets them before
// posting, and both must be named in the record macro below.
struct MoveToReserve : SimpleData {
    int cardTypeID = 0;
    int count = 0;
};
KESTRUNE_RECORD(MoveToReserve, (SimpleData), (cardTypeID, count));
KESTRUNE_RECORD_IO(MoveToReserve);

namespace {

using Kestrune::CardRuntime;

class SampleArmyEndpointsTest : public player_test::SampleSessionTest {
protected:

    // Puts a single card into a squad of army 0; card 0 empties the squad. A null answer and a
    // refusal both come back as false.
    bool Update(int squad, int card) {
        auto data = std::make_shared<Kestrune::UpdateSquadDataRequest>();
        data->army = 0;
        data->squad = squad;
        data->cards = {card};
        auto answer = Post<Kestrune::UpdateSquadDataResponse>("UpdateArmy.do", data);
        return answer && answer->Success == "true";
    }
    // Posts api/GetPlayer first and then reads the local player, because the answer itself is an
    // EmptyResponse. Squads count from 1 here but from 0 in the lookup, so Member(3) asks for
    // number 2. A missing or empty squad gives 0.
    int Member(int squadNumber) {
        EXPECT_TRUE(Post<EmptyResponse>("api/GetPlayer", std::make_shared<SimpleData>()));
        auto squad = ThePlayer().Armies.at(0)->GetSquadByNumber(squadNumber - 1);
        return squad && !squad->squadMembers.empty() ? squad->squadMembers.front()->Id() : 0;
    }
};

// The starting army holds 5001 in squad 1 and 5002 in squad 2.
TEST_F(SampleArmyEndpointsTest, ASquadTakesOnlyThePlayersCards) {
    // Squad 3 and card 5003 are accepted together below, so each refusal here has one cause: the
    // card, then the squad.
    EXPECT_FALSE(Update(3, 999));
    EXPECT_FALSE(Update(9, 5003)) << "no such squad";
    EXPECT_TRUE(Update(3, 5003));
    EXPECT_EQ(Member(3), 5003);
}

TEST_F(SampleArmyEndpointsTest, AMoveIsTwoRequestsAndACardInTwoOtherSquadsIsRefused) {
    EXPECT_TRUE(Update(3, 5001)) << "first half: 5001 still sits in squad 1";
    EXPECT_FALSE(Update(4, 5001)) << "a third squad while the move is open";
    EXPECT_TRUE(Update(1, 0)) << "second half empties the source";
    EXPECT_EQ(Member(1), 0);
    EXPECT_EQ(Member(3), 5001);
}

TEST_F(SampleArmyEndpointsTest, MovingAStashCardMakesAReserveCard) {
    const size_t before = ThePlayer().cardsInReserv.size();
    auto data = std::make_shared<MoveToReserve>();
    data->cardTypeID = 104;  // two in the stash
    data->count = 1;
    auto answer = Post<EmptyResponse>("MoveFromStashToReserv.do", data);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Success, "true");
    data->count = 5;
    // The first move left one of the two cards, so asking for five is refused as a whole; the
    // final size check of before + 1 would catch a partial move.
    EXPECT_EQ(Post<EmptyResponse>("MoveFromStashToReserv.do", data)->Success, "false") << "only one left";
    ASSERT_TRUE(Post<EmptyResponse>("api/GetPlayer", std::make_shared<SimpleData>()));
    EXPECT_EQ(ThePlayer().cardsInReserv.size(), before + 1);
}

}  // namespace
