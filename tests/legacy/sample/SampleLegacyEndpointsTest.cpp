// The sample server's answer for the developer scene: "ShowPlayerData.do" carries the logged-in
// player's state, and refuses a session it does not know.
#include <gtest/gtest.h>

#include "core/net/IOManager.h"
#include "model/player/Player.h"
#include "records/PlayerResponses.h"
#include "tests/model/player/SampleSessionTest.h"

namespace {

class SampleLegacyEndpointsTest : public player_test::SampleSessionTest {};

TEST_F(SampleLegacyEndpointsTest, PlayerDataCarriesTheSessionsPlayer) {
    auto answer = Post<PlayerStatusResponse>("ShowPlayerData.do", std::make_shared<SimpleData>());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Success, "true");
    EXPECT_TRUE(answer->player.Armies);

    auto stranger = std::make_shared<SimpleData>();
    stranger->sessionID = "no-such-session";
    auto refused = Post<PlayerStatusResponse>("ShowPlayerData.do", stranger);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Success, "false");
}

}  // namespace
