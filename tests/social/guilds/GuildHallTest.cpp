// The guild hall, the guild list and joining, played against the sample server's guilds.
#include <algorithm>
#include <string>
#include <vector>

#include "social/GuildMemberSlotUi.h"
#include "social/GuildSlotUi.h"
#include "social/PopupGuild.h"
#include "social/PopupGuildList.h"
#include "tests/social/guilds/GuildFixture.h"

using Kestrune::GuildSlotUi;

namespace {

// Plays the hall, the guild list and the guild popup by clicks, and checks both what is drawn and
// the player's own guild, where Id 0 means none. The joining tests open the list, click the button
// of a row found by guild name, and call Settle before reading anything, since a bare click does
// not wait for the answer. Rows are looked up again for each check instead of being kept across an
// answer. A test that needs the hall to show a joined guild enters it again first.
class GuildHallTest : public guild_test::GuildTest {
protected:
    // Gives an empty vector when the list is not open, so a size check fails cleanly.
    std::vector<GuildSlotUi*> Rows() {
        auto* list = Open<PopupGuildList>();
        return list ? list->gameObject()->GetComponentsInChildren<GuildSlotUi>() : std::vector<GuildSlotUi*>{};
    }
    // Rows without a guild are skipped. The result is null for an unknown name, and the tests use
    // it unchecked, so the name must be one the list shows.
    GuildSlotUi* Row(const std::string& name) {
        for (auto* row : Rows())
            if (row->guild && row->guild->Name == name) return row;
        return nullptr;
    }
    static bool JoinShown(GuildSlotUi* row) { return row->actionButton->gameObject()->activeSelf(); }
    // Read together with JoinShown: a successful join or application shows this text, while a
    // refusal leaves the button and no text.
    static bool AppliedShown(GuildSlotUi* row) { return row->afterActionText->activeSelf(); }
};

TEST_F(GuildHallTest, APlayerWithoutAGuildIsOfferedToCreateOneAndCannotLeave) {
    EXPECT_EQ(Label(Hall()._createButton.Get()), "Create Guild");
    EXPECT_FALSE(Hall()._leaveGuildButton->gameObject()->activeSelf());
    Press("Create Guild");
    // Looks for any open popup through the base class and tells which one it is by its object's
    // name.
    EXPECT_TRUE(Open<Popup>() && Open<Popup>()->gameObject()->name == "PopupCreateGuild");
}

TEST_F(GuildHallTest, TheListShowsEveryGuildAndOffersToJoinOnlyWhereThePlayerMay) {
    Press("All Guilds");
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[0]->nameText->VisibleText(), "Ravens of the North");
    EXPECT_TRUE(JoinShown(Row("Ravens of the North")));
    EXPECT_FALSE(JoinShown(Row("Frost Giants"))) << "full";

    // Iron Wolves take applications: the player waits as an applicant, without a guild.
    ASSERT_TRUE(ui.Click(Row("Iron Wolves")->actionButton->gameObject()));
    Settle();
    EXPECT_FALSE(JoinShown(Row("Iron Wolves")));
    EXPECT_TRUE(AppliedShown(Row("Iron Wolves")));
    // The application has to come before the join below: once in a guild, the player would be
    // refused here.
    EXPECT_EQ(ThePlayer().guild.Id, 0);

    // The Ravens let anybody in: the answer's player state already holds the guild.
    ASSERT_TRUE(ui.Click(Row("Ravens of the North")->actionButton->gameObject()));
    Settle();
    // The row shows the same text for an application and for a direct join; only the player's
    // guild Id tells them apart.
    EXPECT_TRUE(AppliedShown(Row("Ravens of the North")));
    EXPECT_EQ(ThePlayer().guild.Id, 12);
    EXPECT_EQ(ThePlayer().guild.Name, "Ravens of the North");
}

TEST_F(GuildHallTest, ARefusedJoinKeepsTheJoinButtonAndShowsTheServersReason) {
    Press("All Guilds");
    // This join succeeds and is what makes the server refuse the next one.
    ASSERT_TRUE(ui.Click(Row("Ravens of the North")->actionButton->gameObject()));
    Settle();
    ASSERT_TRUE(ui.Click(Row("Iron Wolves")->actionButton->gameObject()));
    Settle();
    EXPECT_EQ(AlertText(), "You are already in a guild.");
    EXPECT_TRUE(JoinShown(Row("Iron Wolves")));
    EXPECT_FALSE(AppliedShown(Row("Iron Wolves")));
}

TEST_F(GuildHallTest, AMemberSeesTheGuildInTheHallAndItsMembersByRankWithApplicantsApart) {
    Press("All Guilds");
    ASSERT_TRUE(ui.Click(Row("Ravens of the North")->actionButton->gameObject()));
    Settle();
    EnterHall();  // the hall draws the player's guild when it opens
    EXPECT_EQ(Label(Hall()._createButton.Get()), "Ravens of the North");
    EXPECT_TRUE(Hall()._leaveGuildButton->gameObject()->activeSelf());

    // The button now carries the guild's name, and pressing it opens that guild instead of the
    // creation popup.
    Press("Ravens of the North");
    auto* popup = Open<PopupGuild>();
    ASSERT_TRUE(popup);
    std::vector<std::string> names;
    for (auto& m : popup->_guild->Members) names.push_back(m->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Astrid", "Bjorn", "Brynja", "Sigrid"})) << "master, officer, soldiers";
    EXPECT_FALSE(popup->tabs->TabsList[1]->activeSelf()) << "no applicants";
    auto rows = popup->guildMembersContent->gameObject()->GetComponentsInChildren<GuildMemberSlotUi>();
    // Must hold before rows[3] is read below. That row is Sigrid, the player, and rows[0] is
    // Astrid, the master.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FALSE(rows[3]->sendMessegeButton->gameObject()->activeSelf()) << "no mail to oneself";
    EXPECT_TRUE(rows[0]->sendMessegeButton->gameObject()->activeSelf());
}

TEST_F(GuildHallTest, LeavingAfterTheConfirmationEmptiesTheHall) {
    Press("All Guilds");
    ASSERT_TRUE(ui.Click(Row("Ravens of the North")->actionButton->gameObject()));
    Settle();
    // The hall opened before the join, so it is entered again to get the Leave Guild button.
    EnterHall();
    Press("Leave Guild");
    // The first press only asks; the player leaves after Continue.
    EXPECT_EQ(AlertText(), "Please confirm that you want to leave your Guild. Want to continue?");
    Press("Continue");
    EXPECT_EQ(ThePlayer().guild.Id, 0);
    // No EnterHall this time: the open hall itself has to go back to its state without a guild.
    EXPECT_EQ(Label(Hall()._createButton.Get()), "Create Guild");
    EXPECT_FALSE(Hall()._leaveGuildButton->gameObject()->activeSelf());
}

TEST_F(GuildHallTest, TheGuildPopupShowsApplicantsOnTheirTab) {
    // Opens a guild the player does not belong to, without going through the list. The call does
    // not wait, hence the Settle.
    PopupGuild::ShowGuild(14);
    Settle();
    auto* popup = Open<PopupGuild>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->tabs->TabsList[1]->activeSelf());
    Press("Applicants");
    // Both tabs fill the same content object, so a single row here also shows that the members'
    // rows are gone.
    auto rows = popup->guildMembersContent->gameObject()->GetComponentsInChildren<GuildMemberSlotUi>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->nameText->VisibleText(), "Helga");
}

// A time since the last entrance, in seconds, and the text expected for it.
struct Elapsed {
    int64_t seconds;
    const char* text;
};

TEST_F(GuildHallTest, LastEntranceShowsTheTwoLargestUnits) {
    // 90001 seconds are one day, one hour and one second, and the second is dropped. 62 minutes
    // give 1H : 2M, and 75 seconds give 1M : 15, with no letter after the seconds. A negative
    // time, as from clocks that disagree, shows as zero.
    const Elapsed cases[] = {{86400 + 3600 + 1, "Last entrance: 1D : 1H"},
                             {62 * 60, "Last entrance: 1H : 2M"},
                             {75, "Last entrance: 1M : 15"},
                             {-5, "Last entrance: 0M : 0"}};
    for (const auto& c : cases) EXPECT_EQ(GuildMemberSlotUi::LastEntranceText(c.seconds), c.text);
}

}  // namespace
