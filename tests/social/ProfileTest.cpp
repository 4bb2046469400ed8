// Another player's profile, opened from a mail's avatar and by id.
#include <boost/json.hpp>

#include "armies/ArmySquadUI.h"
#include "model/config/GameConfiguration.h"
#include "tests/social/MailFixture.h"

namespace mail_test {
namespace {

// The stats are bare "key":value pairs without braces, while the guild is one whole JSON value,
// "null" for none. Profile(9002, "Hakon", "\"Level\":null", "null") yields an "Other" object with
// "Level":null between the name and the empty trophies.
std::string Profile(int id, const std::string& name, const std::string& stats, const std::string& guild) {
    return R"({"Success":"true","Other":{"PlayerId":)" + std::to_string(id) + R"(,"Name":")" + name + "\"," + stats +
           R"(,"Trophies":[],"Cards":[],"Guild":)" + guild + "}}";
}

class ProfileTest : public MailTest {
protected:
    // The answer is registered before the click that asks for it. The inbox holds a single mail,
    // so the avatar path can only mean Hakon's. Returns null when no profile opened, which callers
    // check.
    PopupPlayerInfo* OpenFromMail(const std::string& answer) {
        server.On("/Skarvel/api/ShowOtherPlayer", engine::testing::TestResponse::Json(answer));
        SetLists(List({Mail{.id = "4", .from = "Hakon", .fromId = "9002", .readed = "true"}}), List({}), List({}),
                 List({}));
        OpenOne<PopupMailBox>("PopupMailBox");
        EXPECT_TRUE(ui.Click("MailInboxPrefab/AvatarArea"));
        Settle();
        return Find<PopupPlayerInfo>();
    }
    static std::string Bar(IndicatingBar* bar) { return bar->ProgressText->VisibleText(); }
};

TEST_F(ProfileTest, NullStatsShowPlaceholdersAndTheRankFallsBackToEnglish) {
    // The rank below has no "DE" entry, so the text comes from "EN" even though "RU" is listed
    // first.
    Kestrune::Player::Instance().config().Localisation = "DE";
    // The mail says "Hakon" and the server's answer "<i>Hakon</i>". The difference shows which
    // source is used: the request carries the mail's name, the popup the answer's.
    auto* profile = OpenFromMail(Profile(9002, "<i>Hakon</i>", R"("Level":null,"Vip":null,"PowerForGuilds":null)",
                                         R"({"Id":31,"Name":"Iron Oath","GraphicPartName":"","Rank":{"RU":"Glava","EN":"Head"}})"));
    ASSERT_NE(profile, nullptr);
    // Relies on the profile request being the last one sent. The id goes out as a number although
    // the mail holds it as a string.
    auto data = boost::json::parse(server.Requests().back().Section("data")->bytes).as_object();
    EXPECT_EQ(data.at("playerID"), 9002);
    EXPECT_EQ(data.at("playerName"), "Hakon");
    EXPECT_EQ(profile->playerName->VisibleText(), "<i>Hakon</i>");
    EXPECT_EQ(Bar(profile->level.Get()), "-");
    EXPECT_EQ(Bar(profile->vipLevel.Get()), "-");
    EXPECT_EQ(Bar(profile->powerForGuilds.Get()), "-");
    EXPECT_EQ(profile->guildRank->VisibleText(), "Head");
    EXPECT_TRUE(profile->guildName->transform()->parent()->gameObject()->activeSelf());
    // Another player's profile opened from a mail offers writing to them, but neither the kick nor
    // the confirm button of the guild views.
    EXPECT_TRUE(profile->sendMailButton->gameObject()->activeSelf());
    EXPECT_FALSE(profile->kickFromGuild->gameObject()->activeSelf());
    EXPECT_FALSE(profile->ConfirmButton->gameObject()->activeSelf());
    // An empty trophy list hides the section.
    EXPECT_FALSE(profile->trophiesContent->parent()->parent()->parent()->gameObject()->activeSelf());

    ASSERT_TRUE(ui.Click("PopupPlayerInfo/Window/SendMail"));
    Settle();
    auto* write = Find<PopupWriteNewMail>();
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(write->whom->text(), "<i>Hakon</i>");
    // Writing from the main view addresses the player by id; value_or turns an unset id into a
    // plain mismatch instead of an exception.
    EXPECT_EQ(write->senderId.value_or(""), "9002");
}

TEST_F(ProfileTest, StatsAndARankMissingInBothLanguagesAndNoGuild) {
    // Base and effective value are both 34, so this doesn't tell which of them the bar shows.
    const std::string level = R"({"baseValue":34,"effectiveValue":34,"maxValue":100,"minValue":1,"type":"LEVEL"})";
    auto* profile = OpenFromMail(Profile(9002, "Hakon", "\"Level\":" + level + R"(,"Vip":null,"PowerForGuilds":null)",
                                         R"({"Id":31,"Name":"Iron Oath","Rank":{"RU":"Glava"}})"));
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(Bar(profile->level.Get()), "34");
    // With no "EN" entry to fall back on, the rank stays empty rather than borrowing the "RU"
    // text.
    EXPECT_EQ(profile->guildRank->VisibleText(), "");
    // Fills the open popup a second time, which must also undo what the first player showed. A
    // GuildShort with nothing set counts as no guild and hides the block.
    profile->PopulateForGuild(OtherPlayer{.Name = "Solo", .PlayerId = 9003, .Guild = GuildShort{}}, false, false, nullptr);
    EXPECT_FALSE(profile->guildName->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(ProfileTest, TheOwnProfileHasNoSendMailButtonAndAnAnswerWithoutProfileOpensNothing) {
    // A successful answer without "Other" has nothing to show, so no popup may open.
    server.On("/Skarvel/api/ShowOtherPlayer", engine::testing::TestResponse::Json(R"({"Success":"true"})"));
    Kestrune::OpenOtherPlayerProfile(9002, "Hakon");
    Settle();
    EXPECT_EQ(Find<PopupPlayerInfo>(), nullptr);

    // Registering the path again replaces the earlier answer. The id is now the logged-in player's
    // own, which is what hides the mail button.
    server.On("/Skarvel/api/ShowOtherPlayer",
              engine::testing::TestResponse::Json(Profile(kPlayer, "Sigrid", R"("Level":null)", "null")));
    Kestrune::OpenOtherPlayerProfile(kPlayer, "Sigrid");
    Settle();
    auto* profile = Find<PopupPlayerInfo>();
    ASSERT_NE(profile, nullptr);
    EXPECT_FALSE(profile->sendMailButton->gameObject()->activeSelf());
}

TEST_F(ProfileTest, TheArmyViewSwitchesBackAndItsMailButtonWritesToThePlayerByName) {
    auto* profile = OpenFromMail(Profile(9002, "Hakon", R"("Level":null)", "null"));
    ASSERT_NE(profile, nullptr);
    OtherPlayer other{.Name = "Hakon", .PlayerId = 9002};
    other.Army = OtherArmy{};
    // One panel is expected for each squad, hence two for the squads 0 and 1.
    for (int number : {0, 1}) {
        Kestrune::BDataSquad squad;
        squad.Squad = number;
        other.Army->Squads.push_back(squad);
    }
    // The third argument selects the applicant's view, the one with the accept button that the
    // guild action test clicks.
    profile->PopulateForGuild(other, false, true, nullptr);
    Settle();
    auto* army = profile->ArmyInfo.Get();
    ASSERT_NE(army, nullptr);
    EXPECT_FALSE(army->gameObject()->activeSelf()) << "hidden until the army view is chosen";
    auto panels = [&] {
        int n = 0;
        // Inactive panels are included because the army view is still hidden.
        for (auto* panel : army->gameObject()->GetComponentsInChildren<Kestrune::ArmySquadUI>(true))
            if (!panel->gameObject()->IsDestroyRequested()) ++n;
        return n;
    };
    EXPECT_EQ(panels(), 2);

    ASSERT_TRUE(ui.Click("ShowArmy"));
    EXPECT_TRUE(army->gameObject()->activeSelf());
    ASSERT_TRUE(ui.Click("ShowMain"));
    EXPECT_FALSE(army->gameObject()->activeSelf());
    EXPECT_FALSE(profile->ConfirmButton->gameObject()->activeSelf()) << "the main view drops the applicant's buttons";
    EXPECT_FALSE(profile->CancelButton->gameObject()->activeSelf());

    ASSERT_TRUE(ui.Click("ShowArmy"));
    // Clicked by object, as the profile's main view has a mail button of its own.
    ASSERT_TRUE(ui.Click(army->mailButton->gameObject()));
    Settle();
    auto* write = Find<PopupWriteNewMail>();
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(write->whom->text(), "Hakon");
    // Without an id the name is the only address, so the player can't edit it.
    EXPECT_TRUE(write->whom->readOnly);
    EXPECT_FALSE(write->senderId.has_value()) << "addressed by name";
}

TEST_F(ProfileTest, AGuildActionAnsweredWithTrueInAnyCaseCountsAsDone) {
    auto* profile = OpenFromMail(Profile(9002, "Hakon", R"("Level":null)", "null"));
    ASSERT_NE(profile, nullptr);
    int done = 0;
    // Counts how often the popup reports a guild action as done.
    PopupPlayerInfo::AfterGuildAction.Install([&](PopupPlayerInfo&) { ++done; });
    const struct {
        const char* success;
        int done;
    } cases[] = {{"True", 1}, {" true ", 1}, {"false", 0}};
    // "True" and " true " count as success, so both letter case and surrounding blanks are
    // ignored; "false" must not reach the callback.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.success);
        server.On("/Skarvel/AcceptApplication.do",
                  engine::testing::TestResponse::Json(std::string(R"({"Success":")") + c.success + R"("})"));
        done = 0;
        // Filled again for each case, so each starts with the applicant's buttons whatever the
        // last answer did to them.
        profile->PopulateForGuild(OtherPlayer{.Name = "Hakon", .PlayerId = 9002}, false, true, nullptr);
        ASSERT_TRUE(ui.Click("PopupPlayerInfo/Window/Accept"));
        Settle();
        EXPECT_EQ(done, c.done);
    }
    // The hook is static and its callback refers to the local counter, so left installed it would
    // write to a dead variable in a later test.
    PopupPlayerInfo::AfterGuildAction.Reset();
}

}  // namespace
}  // namespace mail_test
