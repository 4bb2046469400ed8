// The sample server's guild rules that the screens do not show at once: who may leave, kick,
// accept and reject, and what becomes of a guild when its master or its last member leaves.
#include <boost/json.hpp>

#include <memory>
#include <string>

#include "records/GuildRecords.h"
#include "records/ProfileRecords.h"
#include "tests/model/player/SampleSessionTest.h"

namespace {

// Posts requests straight to the sample server, with no guild screen in between, and judges the
// rules by its answers. The helpers turn an answer into a yes or no, a list of names or a profile,
// and a test acts through one and then asks through another to see what the server kept.
// JoinRavensAs is the exception: it writes a rank and two applications into the server's state
// directly, since a test needs ranks that a plain join does not give. The guild list is dropped
// before each test, so changes do not carry over.
class SampleGuildEndpointsTest : public player_test::SampleSessionTest {
protected:
    // The guilds are dropped before the base starts the session, so whatever it asks for already
    // meets the fresh list.
    void SetUp() override {
        sample->state().erase("guilds");
        SampleSessionTest::SetUp();
    }
    // No answer at all counts as a refusal, just like a Success other than "true". The id is a
    // parameter so that a test can name somebody else.
    bool Leave(int memberId) {
        auto request = std::make_shared<Kestrune::GuildMemberRequest>();
        request->memberID = memberId;
        auto answer = Post<EmptyResponse>("LeaveGuild.do", request);
        return answer && answer->Success == "true";
    }
    // Hands back the whole answer, because callers need the new guild's id and members as well as
    // the outcome. Null when there was no answer.
    std::shared_ptr<Kestrune::ShowGuildResponse> Create(const std::string& name) {
        auto request = std::make_shared<Kestrune::NewGuildRequest>();
        request->newName = name;
        return Post<Kestrune::ShowGuildResponse>("/CreateNewGuild.do", request);
    }
    // The request names only the member, not a guild, so the server has to work out which guild is
    // meant.
    bool Act(const std::string& endpoint, int memberId) {
        auto request = std::make_shared<Kestrune::GuildMemberRequest>();
        request->memberID = memberId;
        auto answer = Post<EmptyResponse>(endpoint, request);
        return answer && answer->Success == "true";
    }
    // Puts the player into guild 12 (master Astrid 201, officer Bjorn 202, soldier Brynja 9001)
    // with that rank; Helga (205) has applied there, and to guild 14 as well.
    void JoinRavensAs(const char* rank) {
        ASSERT_TRUE(Exists(12));  // the guilds are in the state from here on
        for (boost::json::value& g : sample->state()["guilds"].as_object()["list"].as_array()) {
            boost::json::object& guild = g.as_object();
            if (guild["GuildID"].to_number<int>() != 12) continue;
            // Only the server learns of this membership; the client's own player is not updated. A
            // second call without a reset would add the player twice.
            guild["Members"].as_array().push_back(boost::json::object{{"PlayerID", ThePlayer().playerId}, {"Rank", rank}});
            guild["Applicants"].as_array().push_back(205);
        }
    }
    // Sends a new request on each call, so two calls around an action show the state before and
    // after it. Null when the answer is missing or holds no player.
    std::shared_ptr<OtherPlayer> Profile(int id) {
        auto request = std::make_shared<Kestrune::EnemyArmyRequestData>();
        request->playerID = id;
        auto answer = Post<OtherPlayerResponse>("api/ShowOtherPlayer", request);
        return answer ? answer->Other : nullptr;
    }
    // Asks about guild 12 only. A failed request gives an empty list, which looks the same as a
    // guild without applicants.
    std::vector<std::string> Names(bool applicants) {
        auto request = std::make_shared<Kestrune::GuildRequest>();
        request->guildID = 12;
        auto answer = Post<Kestrune::ShowGuildResponse>("ShowGuildData.do", request);
        std::vector<std::string> names;
        if (answer && answer->Guild)
            for (const auto& m : applicants ? answer->Guild->Applicants : answer->Guild->Members)
                names.push_back(m.MemberName.value_or(""));
        return names;
    }
    // Besides answering, this makes the server load its guilds if the state has none, which
    // JoinRavensAs relies on.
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
    // The id arrives as text, and the server picks it, so the test has to read it here to ask for
    // the guild later.
    const int id = std::stoi(*created->Guild->GuildID);
    EXPECT_EQ(created->Guild->Members.at(0).MemberRankID, "GUILD_MASTER");
    // 201 is Astrid, so the request names someone other than its sender.
    EXPECT_FALSE(Leave(201)) << "another player's id";
    EXPECT_FALSE(Create("Second Hall")->Success == "true") << "already in a guild";
    EXPECT_TRUE(Leave(ThePlayer().playerId));
    EXPECT_EQ(ThePlayer().guild.Id, 0);
    // The creator was the only member, so the guild goes with them.
    EXPECT_FALSE(Exists(id));
    EXPECT_FALSE(Leave(ThePlayer().playerId)) << "no guild to leave";
}

// One attempt on a member of guild 12, or on an outsider, and whether the sender's rank permits
// it.
struct RightCase {
    const char* rank;  // the player's rank in guild 12
    const char* endpoint;
    int member;
    bool allowed;
};

TEST_F(SampleGuildEndpointsTest, KickAcceptAndRejectFollowTheSendersRank) {
    const int self = 0;  // stands for the player's own id
    const RightCase cases[] = {
        {"SOLDIER", "KickGuildMember.do", 9001, false},     // a soldier kicks nobody
        {"OFFICER", "KickGuildMember.do", 202, false},      // nor an officer an equal
        {"OFFICER", "KickGuildMember.do", 201, false},      // or the master
        {"OFFICER", "KickGuildMember.do", self, false},     // leaving is not a kick
        {"OFFICER", "KickGuildMember.do", 203, false},      // a member of another guild
        {"OFFICER", "KickGuildMember.do", 9001, true},
        {"GUILD_MASTER", "KickGuildMember.do", 202, true},
        {"SOLDIER", "AcceptApplication.do", 205, false},
        {"OFFICER", "AcceptApplication.do", 206, false},    // who has not applied
        {"OFFICER", "AcceptApplication.do", 205, true},
        {"SOLDIER", "CancelApplication.do", 205, false},
        {"OFFICER", "CancelApplication.do", 205, true},
    };
    for (const auto& c : cases) {
        // An allowed case changes the lists, and JoinRavensAs adds to them, so each case starts
        // again from the sample data.
        sample->state().erase("guilds");
        JoinRavensAs(c.rank);
        // The table cannot hold the player's id, which is known only at run time; the 0 is swapped
        // for it here.
        const int member = c.member == self ? ThePlayer().playerId : c.member;
        // Read after the setup and before the action, so the only thing that can make a difference
        // is the request under test.
        const auto membersBefore = Names(false), applicantsBefore = Names(true);
        EXPECT_EQ(Act(c.endpoint, member), c.allowed) << c.rank << " " << c.endpoint << " " << member;
        // Answering no is not enough: a refused request must also leave both lists as they were.
        // An allowed one is meant to change them.
        if (!c.allowed) {
            EXPECT_EQ(Names(false), membersBefore) << c.endpoint << " " << member;
            EXPECT_EQ(Names(true), applicantsBefore) << c.endpoint << " " << member;
        }
    }
}

TEST_F(SampleGuildEndpointsTest, AKickOrAnAcceptShowsInTheOtherPlayersProfile) {
    JoinRavensAs("OFFICER");
    ASSERT_TRUE(Profile(9001));
    EXPECT_EQ(Profile(9001)->Guild->Id, 12);
    // The rank is looked up by language. A missing text becomes an empty string, so the check
    // fails instead of following a null pointer.
    EXPECT_EQ(Profile(9001)->Guild->Rank.Find("EN") ? *Profile(9001)->Guild->Rank.Find("EN") : "", "Soldier");
    EXPECT_TRUE(Act("KickGuildMember.do", 9001));
    // A player without a guild still has a guild object in the profile, with Id 0.
    EXPECT_EQ(Profile(9001)->Guild->Id, 0);

    EXPECT_TRUE(Act("AcceptApplication.do", 205));
    EXPECT_EQ(Profile(205)->Guild->Id, 12);
    EXPECT_TRUE(Names(true).empty());
    auto request = std::make_shared<Kestrune::GuildRequest>();
    // Helga had applied to this guild too. Names asks only about guild 12, so this request is
    // built by hand.
    request->guildID = 14;
    auto wolves = Post<Kestrune::ShowGuildResponse>("ShowGuildData.do", request);
    ASSERT_TRUE(wolves && wolves->Guild);
    EXPECT_TRUE(wolves->Guild->Applicants.empty()) << "a new member's other applications are dropped";
}

TEST_F(SampleGuildEndpointsTest, APlayerCancelsOnlyTheirOwnApplications) {
    auto request = std::make_shared<Kestrune::GuildRequest>();
    request->guildID = 14;  // takes applications
    // Leaves the player as one of two applicants, next to Helga, and without any rank that would
    // allow touching her application.
    ASSERT_TRUE(Post<EmptyResponse>("JoinToGuild.do", request)->Success == "true");
    EXPECT_FALSE(Act("CancelApplication.do", 205)) << "Helga's application to the same guild";
    EXPECT_TRUE(Act("CancelApplication.do", ThePlayer().playerId));
    // The same request that just succeeded is refused once the application is gone.
    EXPECT_FALSE(Act("CancelApplication.do", ThePlayer().playerId)) << "nothing left to cancel";
}

}  // namespace
