// The game-event popup against the sample server's totem event: one tab per quest (shop entries
// and untabbed children left out), the first quest loaded at once, and a quest's score rewards,
// place rewards and leaderboard after its refresh.
#include "arena/PopupEventLeadboard.h"
#include "campaign/CityTargets.h"
#include "model/events/EventRuntime.h"
#include "social/profile/PopupPlayerInfo.h"
#include "tests/arena/screens/ArenaFixture.h"

namespace arena_test {
namespace {

using Kestrune::PopupEventLeadboard;

// Drives the event popup as a player would. OpenTotem fetches the events from the sample server,
// hands them to the player state, enters the arenas and opens the popup on the event with id
// "totem1". The tests then press tabs by name and read the widgets below the popup's content.
// Those tabs share that one content object, so rows or members have to be collected again after a
// press.
class EventPopupTest : public ArenaTest {
protected:
    PopupEventLeadboard* OpenTotem() {
        auto answer = Post<Kestrune::ShowEventsResponse>("/api/ShowEvents", std::make_shared<SimpleData>());
        // A missing answer, event or scene ends in a null popup, which the tests turn into a plain
        // failure with ASSERT_NE instead of a crash.
        if (!answer || !answer->Events) return nullptr;
        ThePlayer().EventsUpdate(*answer->Events);
        std::shared_ptr<Kestrune::EventRuntime> totem;
        for (const auto& e : ThePlayer().InGameEvents)
            if (e->Id == "totem1") totem = e;
        BaseScene* scene = EnterArenas();
        if (!totem || !scene) return nullptr;
        // The lambda holds its own shared pointer to the event, so the event stays alive however
        // late the popup is filled.
        Kestrune::CityTargets::OpenPopup(*scene, "PopupEventLeadboard", "the events", [totem](Popup* popup) {
            Kestrune::CityHooks::PopulateEventLeadboard(popup, totem);
        });
        // The popup is handed to a callback and not returned, so it is looked up only once the app
        // has settled.
        Settle();
        return Open<PopupEventLeadboard>();
    }
    std::vector<Kestrune::RewadSlotUI*> RewardRows(PopupEventLeadboard& popup) {
        return popup.content->gameObject()->GetComponentsInChildren<Kestrune::RewadSlotUI>();
    }
};

TEST_F(EventPopupTest, QuestsGetTabsAndTheFirstIsLoadedAtOnce) {
    PopupEventLeadboard* popup = OpenTotem();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->childTabs->TabsList.size(), 2u);
    ASSERT_NE(popup->currentChild(), nullptr);
    EXPECT_EQ(popup->currentChild()->Id, "totem1-a");
    EXPECT_EQ(RewardRows(*popup).size(), 1u);
}

TEST_F(EventPopupTest, AQuestShowsItsScorePlacesAndLeaderboard) {
    PopupEventLeadboard* popup = OpenTotem();
    ASSERT_NE(popup, nullptr);
    Press("Offerings");
    ASSERT_EQ(popup->currentChild()->Id, "totem1-b");
    auto rows = RewardRows(*popup);
    ASSERT_EQ(rows.size(), 3u);
    // The three rows cover the three states of a score reward: already obtained, ready with its
    // claim button showing, and not yet reached.
    EXPECT_TRUE(rows[0]->Obtained);
    EXPECT_TRUE(rows[1]->isReady);
    EXPECT_TRUE(rows[1]->claimButton->gameObject()->activeSelf());
    EXPECT_FALSE(rows[2]->isReady);
    EXPECT_EQ(rows[2]->descriptionText->text, "Bring offerings to the totem.");
    // The list would move to the last collected row, but three rows fit: it stays.
    EXPECT_EQ(popup->content->localPosition.y, 0);

    Press("Places");
    // The same content now holds the place rewards, so the list shrinks from three rows to two.
    rows = RewardRows(*popup);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->costText->text, "11 - 50");

    Press("Leaderboard");
    auto members = popup->content->gameObject()->GetComponentsInChildren<Kestrune::LeadBoardPrefab>();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_NE(members[0]->gameObject()->GetComponent<engine::Button>(), nullptr);
}

TEST_F(EventPopupTest, ALeaderboardRowOpensNoProfileWhenTheServerRefuses) {
    PopupEventLeadboard* popup = OpenTotem();
    ASSERT_NE(popup, nullptr);
    Press("Offerings");
    Press("Leaderboard");
    auto members = popup->content->gameObject()->GetComponentsInChildren<Kestrune::LeadBoardPrefab>();
    ASSERT_FALSE(members.empty());
    // The refusal is set after the leaderboard is up and just before the click, so the click is
    // what meets it.
    RefuseProfiles();
    ASSERT_TRUE(ui.Click(members.back()->gameObject()));
    Settle();
    EXPECT_EQ(Open<PopupPlayerInfo>(), nullptr);
}

}  // namespace
}  // namespace arena_test
