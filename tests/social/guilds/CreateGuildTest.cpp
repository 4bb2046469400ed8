// Making a guild from the hall: the name rule, the price, the badge, and the admission policy that
// follows only a creation the server accepted.
#include <memory>
#include <string>

#include "core/bundles/AssetBundle.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "model/social/Guild.h"
#include "social/GuildMemberSlotUi.h"
#include "social/GuildSlotUi.h"
#include "social/PopupCreateGuild.h"
#include "social/PopupGuild.h"
#include "tests/social/guilds/GuildFixture.h"

namespace {

// Plays the creation popup by typing and clicking, then compares three views of the outcome: the
// requests the sample server counted, the guild list in its JSON state, and the popup, hall and
// player on the client. The base fixture leaves a player without a guild in the hall, so a test
// opens the popup from there and then submits a name. Anything the popup reads while opening, such
// as the gold or a loaded badge bundle, has to be set up before that. Press waits for the answers,
// so the checks after it see the finished result.
constexpr const char* kCreate = "CreateNewGuild.do";
constexpr const char* kPolicy = "ChangeGuildAdmissionPolicy.do";

class CreateGuildTest : public guild_test::GuildTest {
protected:
    // Loaded bundles belong to the process, not to the fixture. One left over from the badge test
    // would give the placeholder test real badges to show.
    void TearDown() override { Kestrune::AssetBundle::UnloadAllAssetBundles(); }

    // Works only while the hall's button still reads "Create Guild", that is, while the player has
    // no guild. A failed click ends Press but not this helper, so callers must check the pointer
    // for null.
    PopupCreateGuild* OpenCreate() {
        Press("Create Guild");
        return Open<PopupCreateGuild>();
    }
    // Needs the popup open. A failed assertion here returns to the test, which goes on to its own
    // checks.
    void Create(const std::string& name) {
        ASSERT_TRUE(ui.Type("GuildName", name));
        Press("Create");
    }
    // The guild the sample server keeps under that name; null when there is none.
    const boost::json::object* StoredGuild(const std::string& name) {
        // at() throws if the server holds no guilds yet, so call this after a request that made it
        // load them. The pointer leads into the live state and is good only until the list
        // changes.
        for (const auto& g : sample->state().at("guilds").at("list").as_array())
            if (g.as_object().at("Name").as_string() == name) return &g.as_object();
        return nullptr;
    }
};

TEST_F(CreateGuildTest, ACreatedGuildGetsItsPolicyAndTheHallShowsIt) {
    const int created = sample->RequestCount(kCreate), policies = sample->RequestCount(kPolicy);
    ASSERT_TRUE(OpenCreate());
    Create("Odin's Hall");
    EXPECT_EQ(sample->RequestCount(kCreate), created + 1);
    // One press leads to both requests: the second starts from the first one's answer, and
    // Settle's repeated rounds wait for it too.
    EXPECT_EQ(sample->RequestCount(kPolicy), policies + 1);
    EXPECT_FALSE(Open<PopupCreateGuild>()) << "closed";
    EXPECT_EQ(ThePlayer().guild.Name, "Odin's Hall");
    // The hall is not entered again here, so the open one must have redrawn its button.
    EXPECT_EQ(Label(Hall()._createButton.Get()), "Odin's Hall");
    EXPECT_TRUE(Hall()._leaveGuildButton->gameObject()->activeSelf());
    EXPECT_EQ(Amount("Money"), 12800 - 5000);
}

TEST_F(CreateGuildTest, ARefusedCreationSendsNoPolicyAndKeepsThePopupWithItsInputs) {
    const int policies = sample->RequestCount(kPolicy);
    auto* popup = OpenCreate();
    ASSERT_TRUE(popup);
    // The sample data already has a guild of this name.
    Create("Iron Wolves");
    EXPECT_EQ(AlertText(), "A guild of that name already exists.");
    EXPECT_EQ(sample->RequestCount(kPolicy), policies) << "no guild to set a policy on";
    // Comparing the pointer shows that this is the same popup, not a fresh one opened after the
    // refusal.
    EXPECT_EQ(Open<PopupCreateGuild>(), popup);
    EXPECT_EQ(popup->nameField->text(), "Iron Wolves");
    EXPECT_EQ(ThePlayer().guild.Id, 0);
}

TEST_F(CreateGuildTest, AShortOrBlankNameIsRefusedBeforeAnythingIsSent) {
    const int created = sample->RequestCount(kCreate);
    ASSERT_TRUE(OpenCreate());
    // "Odi" is one letter below the minimum of four. The six spaces are long enough by count, so a
    // plain length check would let them through.
    for (const char* name : {"Odi", "      "}) {
        Create(name);
        EXPECT_EQ(AlertText(), "The name field can't be empty. It must contain 4 letters or more.") << name;
        // AlertText reads whichever alert is open, so one left from the first name would satisfy
        // the check for the second.
        Press("OK");
    }
    EXPECT_EQ(sample->RequestCount(kCreate), created);
}

TEST_F(CreateGuildTest, APlayerShortOfThePriceCannotPressCreate) {
    (*ThePlayer().namedResources.Find("Money"))->SetAmount(4999);
    auto* popup = OpenCreate();
    ASSERT_TRUE(popup);
    // 4999 is one short of the price of 5000, the nearest amount that must still fail. The button
    // is checked as well, because a failing check alone would not stop a press.
    EXPECT_FALSE(popup->ResourcesCheck());
    EXPECT_FALSE(popup->createButton->interactable);
}

TEST_F(CreateGuildTest, WithoutTheBadgeBundleAPlaceholderBadgeStandsInAndTheGuildCanBeMade) {
    auto* popup = OpenCreate();
    ASSERT_TRUE(popup);
    // With no bundle loaded the list still holds one entry, already selected, so the creation is
    // not blocked for want of a badge.
    ASSERT_EQ(popup->Bages.size(), 1u);
    EXPECT_TRUE(popup->Bages[0].first->isSelected);
    EXPECT_TRUE(popup->createButton->interactable);
    Create("Odin's Hall");
    ASSERT_TRUE(StoredGuild("Odin's Hall"));
    EXPECT_EQ(StoredGuild("Odin's Hall")->at("GraphicPartName").as_string(), "badge_raven") << "the server's badge";
}

TEST_F(CreateGuildTest, TheTappedBadgeAloneIsSelectedAndTravelsWithTheRequest) {
    std::string error;
    // The data after the blank line is 14 characters: "256 256" twice with nothing between,
    // matching the 7 given on each sprite line.
    auto bundle = Kestrune::AssetBundle::Decode(
        "basepack/badges", "KESTRUNE BUNDLE 1\nsprite 7 badge_a\nsprite 7 badge_b\n\n256 256256 256",
        error);
    ASSERT_TRUE(bundle) << error;
    ASSERT_TRUE(Kestrune::AssetBundle::Load(bundle));
    auto* popup = OpenCreate();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->Bages.size(), 2u);
    EXPECT_TRUE(popup->Bages[0].first->isSelected);
    // The first badge starts out selected, so only tapping the second shows that the selection
    // moves.
    Press("badge_b");
    EXPECT_FALSE(popup->Bages[0].first->isSelected);
    EXPECT_TRUE(popup->Bages[1].first->isSelected);
    Create("Odin's Hall");
    ASSERT_TRUE(StoredGuild("Odin's Hall"));
    EXPECT_EQ(StoredGuild("Odin's Hall")->at("GraphicPartName").as_string(), "badge_b");
}

// Guild and player names are the players' own text: whatever markup they hold shows as typed.
TEST_F(CreateGuildTest, PlayerTextInGuildScreensShowsAsTypedAndForgesNoMarkup) {
    ASSERT_TRUE(OpenCreate());
    Create("<color=red>Odin</color>");
    ASSERT_TRUE(StoredGuild("<color=red>Odin</color>"));
    EXPECT_EQ(Label(Hall()._createButton.Get()), "<color=red>Odin</color>");

    Kestrune::GuildMemberString member;
    member.PlayerID = "7";
    member.MemberLevel = "3";
    member.MemberName = "<b>Loki</b>";
    auto* row = engine::Instantiate<GuildMemberSlotUi>(engine::Resources::Load(GuildMemberSlotUi::kTemplate),
                                                       Hall().canvas->transform());
    row->PopulateWithInfo(Kestrune::GuildMember::Create(member));
    EXPECT_EQ(row->nameText->VisibleText(), "<b>Loki</b>");

    Kestrune::GuildString guild;
    // No member count is filled in, which is what makes this a guild of unknown size for the last
    // two checks.
    guild.GuildID = "9";
    guild.GuildRate = "0";
    guild.GuildPower = "0";
    guild.GuildName = "<size=200>Huge</size>";
    auto* slot = engine::Instantiate<Kestrune::GuildSlotUi>(engine::Resources::Load(Kestrune::GuildSlotUi::kTemplate),
                                                           Hall().canvas->transform());
    slot->PopulateWithInfo(Kestrune::Guild::Create(guild));
    EXPECT_EQ(slot->nameText->VisibleText(), "<size=200>Huge</size>");
    EXPECT_TRUE(slot->actionButton->gameObject()->activeSelf()) << "a guild of unknown size can be joined";
    EXPECT_TRUE(slot->membersUnknown->gameObject()->activeSelf());
}

}  // namespace
