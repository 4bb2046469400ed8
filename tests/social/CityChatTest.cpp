// The city wants chat: with the social screens registered it starts the chat client and shows the
// mini chat, which covers no building, also while the chat server refuses the connection.
#include "core/hooks/ChatHooks.h"
#include "model/config/GameConfiguration.h"
#include "social/ChatManager.h"
#include "social/ChatMiniUI.h"
#include "social/SocialSubsystem.h"
#include "tests/campaign/CityFixture.h"

namespace {

class CityChatTest : public city_test::CityTest {
protected:
    void SetUp() override {
        Kestrune::RegisterSocial();
        auto& config = Kestrune::Player::Instance().config();
        config.ChatServerIP = "127.0.0.1";
        config.ChatServerPort = 1;  // nothing listens there
    }
    void TearDown() override {
        Kestrune::ChatManager::Instance().ShowChat(false);
        Kestrune::ChatHooks::CheckChat.Reset();  // the other city suites run without chat
    }
};

TEST_F(CityChatTest, TheMiniChatShowsBetweenTheBuildingsWhileNoChatServerAnswers) {
    SetLevel(60);
    auto* city = EnterCity();
    ASSERT_TRUE(city);
    EXPECT_TRUE(city->isChatNeeded);
    auto* mini = Kestrune::ChatManager::Instance().currentChatGOInstance.Get();
    ASSERT_TRUE(mini) << "the city shows the mini chat";
    EXPECT_EQ(mini->transform()->parent(), city->GetChatCanvas());
    EXPECT_EQ(ui.WhyNotClickable(mini->openButton->gameObject()), "");
    EXPECT_TRUE(app.RunUntil([this] { return log.Contains("Socket Exception: "); }));
    app.Advance(2);  // the keep-alive's retry fails as well; the frames go on
    EXPECT_EQ(City(), city);
    for (const char* building : {"Shop", "Arena", "Tourney", "Guild", "Altar", "Worlds", "Barracks", "Wisps", "Mail",
                                 "Achievements", "Chests", "Inventory", "VIP", "Settings"}) {
        engine::GameObject* target = ui.Resolve(building);
        ASSERT_TRUE(target) << building;
        EXPECT_EQ(ui.WhyNotClickable(target), "") << building;
    }
}

}  // namespace
