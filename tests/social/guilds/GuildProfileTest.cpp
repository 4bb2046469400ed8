// A guild's members and applicants lead to their profiles and to mail, and the profile's guild
// actions taken in the hall show in the guild popup at once; played against the sample server.
#include <boost/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "social/GuildMemberSlotUi.h"
#include "social/GuildSlotUi.h"
#include "social/PopupGuild.h"
#include "social/PopupGuildList.h"
#include "social/mail/PopupWriteNewMail.h"
#include "social/profile/PopupPlayerInfo.h"
#include "tests/social/guilds/GuildFixture.h"

namespace {

namespace json = boost::json;

// The player joins the Ravens (master Astrid, officer Bjorn, soldier Brynja) and is made an
// officer there by the server; Helga (205) has applied to them.
class GuildProfileTest : public guild_test::GuildTest {
protected:
    // The join goes through the screens, but the rank and the application are written straight
    // into the server's state, which the client does not notice by itself. Entering the hall and
    // opening the popup therefore come last, so that they show the edited guild.
    void SetUp() override {
        GuildTest::SetUp();
        Press("All Guilds");
        for (auto* row : Open<PopupGuildList>()->gameObject()->GetComponentsInChildren<Kestrune::GuildSlotUi>())
            if (row->guild && row->guild->id == 12) ASSERT_TRUE(ui.Click(row->actionButton->gameObject()));
        // The edits below need the join to be answered: until then the player is not among the
        // members, and the loop would promote nobody.
        Settle();
        ASSERT_EQ(ThePlayer().guild.Id, 12) << "the free guild takes the player";
        json::object& ravens = ServerGuild(12);
        for (json::value& m : ravens["Members"].as_array())
            if (m.as_object()["PlayerID"].to_number<int>() == ThePlayer().playerId) m.as_object()["Rank"] = "OFFICER";
        ravens["Applicants"].as_array().push_back(205);
        EnterHall();
        Press("Ravens of the North");
        ASSERT_TRUE(Open<PopupGuild>());
    }
    // Returns a reference into the live state, so a write through it changes what the server
    // answers next. An unknown id throws, as there is no null to return.
    static json::object& ServerGuild(int id) {
        for (json::value& g : sample->state()["guilds"].as_object()["list"].as_array())
            if (g.as_object()["GuildID"].to_number<int>() == id) return g.as_object();
        throw std::runtime_error("no such guild in the server's state");
    }
    // Needs the guild popup open and gives the rows of the tab now shown. Ask again after a refill
    // instead of keeping the pointers.
    std::vector<GuildMemberSlotUi*> Rows() {
        return Open<PopupGuild>()->guildMembersContent->gameObject()->GetComponentsInChildren<GuildMemberSlotUi>();
    }
    // Null when the tab now shown has no such player, so an applicant is found only after
    // switching to their tab.
    GuildMemberSlotUi* Row(const std::string& name) {
        for (auto* row : Rows())
            if (row->player && row->player->Name == name) return row;
        return nullptr;
    }
    // Clicks the row itself, not its mail button. ASSERT cannot be used in a function that returns
    // a value, so a missing row is reported with EXPECT and handed back as null.
    PopupPlayerInfo* OpenProfile(const std::string& name) {
        GuildMemberSlotUi* row = Row(name);
        EXPECT_TRUE(row) << name;
        if (!row) return nullptr;
        EXPECT_TRUE(ui.Click(row->gameObject()));
        Settle();
        return Open<PopupPlayerInfo>();
    }
    static bool Shown(engine::Button* b) { return b->gameObject()->activeSelf(); }
    // Reads the guild the popup holds, not the rows it draws; comparing both shows whether the
    // screen followed the data.
    std::vector<std::string> Members() {
        std::vector<std::string> names;
        for (auto& m : Open<PopupGuild>()->_guild->Members) names.push_back(m->Name);
        return names;
    }
};

// The buttons expected in one member's profile when Sigrid, an officer here, looks at it.
struct ProfileCase {
    const char* member;
    bool kick;  // an officer kicks lower ranks only, never themself
    bool mail;  // no mail to oneself
};

TEST_F(GuildProfileTest, AMembersProfileOffersTheKickOnlyBelowTheViewersRank) {
    // Astrid ranks above the viewer, Bjorn is an equal, Brynja is below and Sigrid is the viewer,
    // so only Brynja can be kicked.
    const ProfileCase cases[] = {{"Astrid", false, true}, {"Bjorn", false, true}, {"Brynja", true, true},
                                 {"Sigrid", false, false}};
    for (const auto& c : cases) {
        PopupPlayerInfo* profile = OpenProfile(c.member);
        ASSERT_TRUE(profile) << c.member;
        EXPECT_EQ(profile->player->Name, c.member);
        EXPECT_EQ(Shown(profile->kickFromGuild.Get()), c.kick) << c.member;
        // Accepting is for applicants, and all four are members already.
        EXPECT_FALSE(Shown(profile->ConfirmButton.Get())) << c.member;
        EXPECT_EQ(Shown(profile->sendMailButton.Get()), c.mail) << c.member;
        // Open returns the first profile that is not closing, so one left open could be taken for
        // the next member's.
        profile->Close();
        Settle();
    }
}

TEST_F(GuildProfileTest, KickingInTheHallRefillsTheGuildAndClosesTheProfile) {
    PopupPlayerInfo* profile = OpenProfile("Brynja");
    ASSERT_TRUE(profile);
    ASSERT_TRUE(ui.Click(profile->kickFromGuild->gameObject()));
    Settle();
    EXPECT_EQ(AlertText(), "This player will be kicked from Gild. Want to continue?");
    // The kick button only brought up the question; this press goes through with the kick.
    Press("Continue");
    EXPECT_FALSE(Open<PopupPlayerInfo>()) << "the profile closes";
    EXPECT_EQ(Members(), (std::vector<std::string>{"Astrid", "Bjorn", "Sigrid"}));
    // Four members less Brynja. The line above checks the data, this one the rows drawn from it.
    EXPECT_EQ(Rows().size(), 3u) << "the popup shows the new guild";
}

TEST_F(GuildProfileTest, AcceptingAnApplicantMakesThemAMember) {
    // Helga has no row until this tab is shown.
    Press("Applicants");
    PopupPlayerInfo* profile = OpenProfile("Helga");
    ASSERT_TRUE(profile);
    EXPECT_TRUE(Shown(profile->ConfirmButton.Get()));
    EXPECT_TRUE(Shown(profile->CancelButton.Get()));
    ASSERT_TRUE(ui.Click(profile->ConfirmButton->gameObject()));
    Settle();
    EXPECT_FALSE(Open<PopupPlayerInfo>());
    EXPECT_TRUE(Open<PopupGuild>()->_guild->Requests.empty());
    EXPECT_FALSE(Open<PopupGuild>()->tabs->TabsList[1]->activeSelf()) << "no applicants left";
    // Sigrid comes before Brynja because SetUp made her an officer; Helga joins at the end, among
    // the soldiers.
    EXPECT_EQ(Members(), (std::vector<std::string>{"Astrid", "Bjorn", "Sigrid", "Brynja", "Helga"}));
}

TEST_F(GuildProfileTest, AGuildActionTheServerRefusesLeavesEverythingOpen) {
    PopupPlayerInfo* profile = OpenProfile("Brynja");
    ASSERT_TRUE(profile);
    // Meanwhile the player was made a soldier: the server no longer lets them kick.
    for (json::value& m : ServerGuild(12)["Members"].as_array())
        if (m.as_object()["PlayerID"].to_number<int>() == ThePlayer().playerId) m.as_object()["Rank"] = "SOLDIER";
    // The open profile still has its kick button from the old rank, so the refusal can only come
    // from the server.
    ASSERT_TRUE(ui.Click(profile->kickFromGuild->gameObject()));
    Settle();
    Press("Continue");
    EXPECT_EQ(AlertText(), "Only the guild's officers can kick members.");
    EXPECT_TRUE(Open<PopupPlayerInfo>());
    // Still the three Ravens and the player. Members also needs the guild popup open, so this
    // covers that too.
    EXPECT_EQ(Members().size(), 4u);
}

TEST_F(GuildProfileTest, AMemberRowsMailIsAddressedByName) {
    // The row's own button leads straight to the letter, without the profile in between.
    ASSERT_TRUE(ui.Click(Row("Bjorn")->sendMessegeButton->gameObject()));
    Settle();
    auto* write = Open<PopupWriteNewMail>();
    ASSERT_TRUE(write);
    EXPECT_EQ(write->whom->text(), "Bjorn");
    EXPECT_TRUE(write->whom->readOnly);
    EXPECT_EQ(write->theme->text(), "RE:");
    // A missing id and an empty one both pass: the letter goes by name alone.
    EXPECT_EQ(write->senderId.value_or(""), "") << "no recipient id";
}

}  // namespace
