// The sample server's guild rules that the screens do not show at once: who may leave, and what
// becomes of a guild when its master or its last member leaves.
#include <memory>

#include "records/GuildRecords.h"
#include "tests/model/player/SampleSessionTest.h"

namespace {

class SampleGuildEndpointsTest : public player_test::SampleSessionTest {
protected:
    void SetUp() override {
        sample->state().erase("guilds");
        SampleSessionTest::SetUp();
    }
    bool Leave(int memberId) {
        auto request = std::make_shared<Kestrune::GuildMemberRequest>();
        request->memberID = memberId;
        auto answer = Post<EmptyResponse>("LeaveGuild.do", request);
        return answer && answer->Success == "true";
    }
    std::shared_ptr<Kestrune::ShowGuildResponse> Create(const std::string& name) {
        auto request = std::make_shared<Kestrune::NewGuildRequest>();
        request->newName = name;
        return Post<Kestrune::ShowGuildResponse>("/CreateNewGuild.do", request);
    }
    bool Exists(int guildId) {
        auto request = std::make_shared<Kestrune::GuildRequest>();
        request->guildID = guildId;
        auto answer = Post<Kestrune::ShowGuildResponse>("ShowGuildData.do", request);
        return answer && answer->Success == "true";
    }
};

TEST_F(SampleGuildEndpointsTest, APlayerLeavesOnlyThemselfAndALastMemberTakesTheGuildAlong) {
    auto created = Create("Odin's Hall");
    ASSERT_TRUE(created && created->Guild);
    const int id = std::stoi(*created->Guild->GuildID);
    EXPECT_EQ(created->Guild->Members.at(0).MemberRankID, "GUILD_MASTER");
    EXPECT_FALSE(Leave(201)) << "another player's id";
    EXPECT_FALSE(Create("Second Hall")->Success == "true") << "already in a guild";
    EXPECT_TRUE(Leave(ThePlayer().playerId));
    EXPECT_EQ(ThePlayer().guild.Id, 0);
    EXPECT_FALSE(Exists(id));
    EXPECT_FALSE(Leave(ThePlayer().playerId)) << "no guild to leave";
}

}  // namespace
