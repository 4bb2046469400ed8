// The arena scene against the sample server: the list's tabs and new-activity markers, entering
// an arena, a fight from an enemy row, the counters and the nearest reward, berserk gating, the
// reward claim, the leaderboard's own row and the reminder of a joined arena.
#include <algorithm>
#include <set>

#include "campaign/ActivityFiles.h"
#include "battle/PopupVS.h"
#include "core/popups/PopupReward.h"
#include "armies/ArmyPreviewPopups.h"
#include "model/config/Preferences.h"
#include "tests/arena/screens/ArenaFixture.h"

namespace arena_test {
namespace {

using Kestrune::ArenaEnemyUI;
using Kestrune::FindArena;

// Reads the row objects under the list and not the enemies in the arena's state, so the tests see
// what is on the screen, even where the two differ.
std::vector<ArenaEnemyUI*> Rows(Kestrune::SingleArenaManager& single) {
    return single.enemyList->gameObject()->GetComponentsInChildren<ArenaEnemyUI>();
}
// Gives null when no row has the name. A fight can refill the list, so look a row up again
// afterwards instead of keeping the old pointer.
ArenaEnemyUI* Row(Kestrune::SingleArenaManager& single, const std::string& name) {
    for (ArenaEnemyUI* row : Rows(single))
        if (row->enemy.Name == name) return row;
    return nullptr;
}

class ArenaScreensTest : public ArenaTest {
protected:
    // Enters the current arena 11 unless it is shown and fights Draugr (a win worth 20 power) from
    // its row.
    void FightDraugr() {
        // The arena's button can be clicked only while the list is showing; with the single arena
        // already open this step is left out.
        if (List().gameObject()->activeSelf()) Press("Frost Arena");
        ArenaEnemyUI* draugr = Row(Single(), "Draugr");
        ASSERT_NE(draugr, nullptr);
        // The row's button does not fight yet: it opens the versus popup, and that popup's own
        // button starts the battle.
        ASSERT_TRUE(ui.Click(draugr->fightButton->gameObject()));
        Settle();
        auto* versus = Open<PopupVS>();
        ASSERT_NE(versus, nullptr);
        ASSERT_TRUE(ui.Click(versus->fightButton->gameObject()));
        Settle();
        // Back from the battle scene, as the finish popup's OK leads.
        dynamic_cast<Kestrune::BattleStarter&>(*Kestrune::GameController::Instance().BattleStarter).ExitFromBattle();
        Settle();
        // Leaving the battle has to lead back to the arena scene, because Single and List are used
        // right after this helper.
        ASSERT_NE(EnterArenasScene(), nullptr);
    }
};

TEST_F(ArenaScreensTest, TabsListArenasByRemainingTimeAndAPastArenaOfTheSameIdStaysApart) {
    ASSERT_NE(EnterArenas(), nullptr);
    // The order counts here, since the list sorts by remaining time. The past tab below is
    // compared as a set, so its order is left open.
    EXPECT_EQ(Names(List().ArenasButtons), (std::vector<std::string>{"Clan Clash", "Frost Arena"}));
    Press("Past");
    const auto past = Names(List().ArenasButtons);
    EXPECT_EQ(std::set<std::string>(past.begin(), past.end()),
              (std::set<std::string>{"Frost Arena (last season)", "Harvest Arena"}));

    auto current = FindArena(11, false), ended = FindArena(11, true);
    ASSERT_TRUE(current && ended);
    // Both arenas have the id 11, so a timer named by that id alone would be shared, and the ended
    // arena could disturb the countdown of the current one.
    EXPECT_NE(current->RemainingTime->ID, ended->RemainingTime->ID);
    app.Advance(3);
    EXPECT_LT(current->RemainingTime->TimeRemain(), 259200) << "the current countdown still runs";

    Press("Frost Arena (last season)");
    ASSERT_TRUE(Single().gameObject()->activeSelf());
    // Compares the runtime objects themselves: the screen must hold the past arena and not the
    // current one with the same id.
    EXPECT_EQ(Single().Arena, ended);
    EXPECT_EQ(Single().arenaName->text, "Frost Arena (last season)");
}

TEST_F(ArenaScreensTest, OpeningAnArenaMarkedNewRemovesItsMarkerForGood) {
    Kestrune::ActivityNotification marks;
    // Arenas 11 and 12 are both known and only 11 is new, so one marker is expected, on Frost
    // Arena. The file is written before the scene is entered because the list takes its markers
    // from it.
    marks.allActivityUnits = {11, 12};
    marks.newActivityUnits = {11};
    ASSERT_TRUE(Kestrune::ActivityFiles::Write(Kestrune::ActivityFiles::kArenas, marks));
    EnterArenas();
    std::map<std::string, bool> marked;
    for (const auto& panel : List().ArenasButtons) marked[panel->nameText->text] = panel->bower->activeSelf();
    EXPECT_EQ(marked, (std::map<std::string, bool>{{"Clan Clash", false}, {"Frost Arena", true}}));

    Press("Frost Arena");
    auto file = Kestrune::ActivityFiles::Read(Kestrune::ActivityFiles::kArenas);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->newActivityUnits.empty());
    // Opening the arena takes 11 off the new list only. It must stay among the known ones, since
    // that list is what tells a seen arena from a new one.
    EXPECT_EQ(file->allActivityUnits, (std::vector<int>{11, 12}));
    // The scene is built afresh, so a marker that had only been hidden on the old panel and not
    // removed from the file would show up again here.
    EnterArenas();
    for (const auto& panel : List().ArenasButtons) EXPECT_FALSE(panel->bower->activeSelf()) << panel->nameText->text;
}

TEST_F(ArenaScreensTest, AFightFromAnEnemyRowMovesTheCountersAndItsRewardIsClaimed) {
    EnterArenas();
    const int tickets = Amount("Arena ticket"), money = Amount("Money");
    Press("Frost Arena");
    std::vector<std::string> order;
    for (ArenaEnemyUI* row : Rows(Single())) order.push_back(row->enemy.Name);
    EXPECT_EQ(order, (std::vector<std::string>{"Jotunn Champion", "Draugr", "Skald"}));
    // Before any fight the first reward, at 20, is still ahead, so its items show and there is
    // nothing to claim.
    EXPECT_EQ(Single().nearestCount->text, "20");
    EXPECT_TRUE(Single().nearestItems->gameObject()->activeSelf());
    EXPECT_FALSE(Single().rewardBower->activeSelf());

    // The single arena is already open, so the helper goes straight to the enemy row.
    FightDraugr();
    auto arena = FindArena(11, false);
    EXPECT_EQ(arena->PlayerState->Power->BaseValue(), 20);
    EXPECT_EQ(arena->PlayerState->Wins->BaseValue(), 1);
    EXPECT_EQ(Single().powerCounter->ProgressText->VisibleText(), "Power 20");
    EXPECT_EQ(Single().winsCounter->ProgressText->VisibleText(), "Wins 1");
    EXPECT_EQ(Amount("Arena ticket"), tickets - 1);
    // The row is looked up again after the fight. The beaten enemy stays listed with its win mark,
    // but its fight button is hidden, as it can be fought only once.
    ArenaEnemyUI* draugr = Row(Single(), "Draugr");
    ASSERT_NE(draugr, nullptr);
    EXPECT_TRUE(draugr->Win->activeInHierarchy());
    EXPECT_FALSE(draugr->fightButton->gameObject()->activeSelf());
    // The next reward is the 50 one, and the 20 one waits to be claimed.
    EXPECT_EQ(Single().nearestCount->text, "50");
    EXPECT_TRUE(Single().nearestItems->gameObject()->activeSelf());
    EXPECT_TRUE(Single().rewardBower->activeSelf());

    ASSERT_TRUE(ui.Click(Single().allRewardsButton->gameObject()));
    Settle();
    auto* rewards = Open<Kestrune::PopupArenaRewards>();
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->slots.size(), 3u);
    // Only the row at 20 is claimable now, so it is also the one the popup scrolls to.
    EXPECT_EQ(rewards->scrollTarget.Get(), rewards->slots[0].Get()) << "scrolled to the claimable row";
    ASSERT_TRUE(rewards->slots[0]->isReady);
    ASSERT_TRUE(ui.Click(rewards->slots[0]->claimButton->gameObject()));
    Settle();
    EXPECT_TRUE(rewards->slots[0]->Obtained);
    EXPECT_TRUE(rewards->slots[0]->completedLabel->gameObject()->activeSelf());
    EXPECT_FALSE(rewards->slots[0]->claimButton->gameObject()->activeSelf());
    // The claim has to reach the arena's own data as well as the row. The popup fills its rows
    // again on a tab switch, and the reward would otherwise be offered a second time.
    EXPECT_TRUE(arena->Rewards.PowerRewards[0].AwaitObtained);
    EXPECT_EQ(Amount("Money"), money + 200);
    // The reward popup would lie over the tabs clicked next, so it is closed if it came up; its
    // absence is no failure here.
    if (auto* shown = Open<PopupReward>()) shown->Close();  // the common handling shows what came
    Settle();

    // Switching tabs refills without a second set of handlers; the player's place is in a band.
    // The popup's own tabs: the single panel behind has a "Power" counter too.
    auto tab = [&](const char* name) { return rewards->tabs->TabGridPanel->Find(name)->gameObject(); };
    ASSERT_TRUE(ui.Click(tab("Position")));
    Settle();
    // Position has two rows and Power three. Each switch must clear the old rows first: if they
    // were left in place, there would be five here and eight after going back.
    ASSERT_EQ(rewards->slots.size(), 2u);
    ASSERT_TRUE(ui.Click(tab("Power")));
    Settle();
    EXPECT_EQ(rewards->slots.size(), 3u);
    rewards->Close();
    Settle();
    // The one waiting reward has been claimed, so the marker behind the popup goes out as well.
    EXPECT_FALSE(Single().rewardBower->activeSelf());
}

TEST_F(ArenaScreensTest, TheNearestRewardShowsAgainWhenThePowerIsBelowTheNextCount) {
    EnterArenas();
    Press("Frost Arena");
    auto arena = FindArena(11, false);
    Kestrune::ArenaPlayerState state;
    state.Power = 20;
    state.NearestReward = Kestrune::ArenaNearestReward{20, {}};
    // The state is changed directly, without the server, and the test does not refresh the screen:
    // the open arena has to follow the update by itself. With power 20 and the next reward at 20
    // the count is reached, so the collected mark replaces the items.
    arena->PlayerState->UpdateState(state);
    EXPECT_FALSE(Single().nearestItems->gameObject()->activeSelf());
    EXPECT_TRUE(Single().nearestCollected->activeSelf());
    // Now 20 is below 50, so the items hidden by the previous update have to come back. This works
    // only if each update sets both objects, whichever one was showing.
    state.NearestReward = Kestrune::ArenaNearestReward{50, {}};
    arena->PlayerState->UpdateState(state);
    EXPECT_TRUE(Single().nearestItems->gameObject()->activeSelf());
    EXPECT_FALSE(Single().nearestCollected->activeSelf());
    state.NearestReward.reset();  // no next reward: nothing to show, nothing collected
    arena->PlayerState->UpdateState(state);
    EXPECT_FALSE(Single().nearestItems->gameObject()->activeSelf());
    EXPECT_EQ(Single().nearestCount->text, "");
}

TEST_F(ArenaScreensTest, BerserkNeedsAVipLevelThatOpensItAndSwitchesEveryRow) {
    auto& prefs = Kestrune::Preferences::Current();
    // Berserk is stored as on before the scene is entered, so the screen starts from a preference
    // that the VIP level does not allow.
    prefs.SetInt("BerserkArenaMode", 1);
    EnterArenas();
    Press("Frost Arena");
    ASSERT_TRUE(ThePlayer().currentVipLevel);
    ASSERT_FALSE(ThePlayer().currentVipLevel->OpenArenaBerserk);
    EXPECT_FALSE(Single().berserkButton->interactable);
    Single().setIsBerserk(true);
    EXPECT_EQ(prefs.GetInt("BerserkArenaMode"), -1) << "a VIP level without berserk stores it off";

    // The flag is set on the level object itself, which tells the open screen nothing, so
    // CheckBonuses is called to work out the button again.
    ThePlayer().currentVipLevel->OpenArenaBerserk = true;
    Single().CheckBonuses();
    // Switched off first so that the click below has a known start and turns berserk on.
    Single().setIsBerserk(false);
    ASSERT_TRUE(Single().berserkButton->interactable);
    ASSERT_TRUE(ui.Click(Single().berserkButton->gameObject()));
    EXPECT_EQ(prefs.GetInt("BerserkArenaMode"), 1);
    // While berserk is on, the text names the other mode.
    EXPECT_EQ(Single().modeText->text, "Normal");
    for (ArenaEnemyUI* row : Rows(Single())) {
        EXPECT_EQ(row->costText->text, "3") << row->enemy.Name;
        // The price on the row and the flag in its request must change together; otherwise the
        // player would see 3 tickets and send an ordinary fight, or the other way round.
        EXPECT_TRUE(row->request->arenaBerserk);
    }
    ASSERT_TRUE(ui.Click(Single().berserkButton->gameObject()));
    for (ArenaEnemyUI* row : Rows(Single())) {
        EXPECT_EQ(row->costText->text, "1") << row->enemy.Name;
        EXPECT_FALSE(row->request->arenaBerserk);
    }
}

TEST_F(ArenaScreensTest, AnEnemyNoLongerOfferedClosesTheVersusWithAnAlertAndFightsAddNoArmyListeners) {
    EnterArenas();
    Press("Frost Arena");
    // Counted with no versus popup open, as the base for the check after two openings.
    const size_t listeners = ThePlayer().DefaultArmyChanged.ListenerCount();
    ArenaEnemyUI* skald = Row(Single(), "Skald");
    ASSERT_NE(skald, nullptr);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ui.Click(skald->fightButton->gameObject()));
        Settle();
        auto* versus = Open<PopupVS>();
        ASSERT_NE(versus, nullptr);
        versus->Close();
        Settle();
    }
    // One listener more than before is allowed, but not one for each opening: two popups that each
    // left theirs behind would make it two more.
    EXPECT_LE(ThePlayer().DefaultArmyChanged.ListenerCount(), listeners + 1);

    auto& enemies = FindArena(11, false)->PlayerState->Enemies;
    // remove_if only moves the enemies that stay to the front, and erase then cuts off the rest.
    // The list on the screen is not refilled, so Skald's row still stands there with a working
    // button.
    enemies.erase(std::remove_if(enemies.begin(), enemies.end(), [](const auto& e) { return e.Name == "Skald"; }),
                  enemies.end());
    ASSERT_TRUE(ui.Click(skald->fightButton->gameObject()));
    Settle();
    // The popup must be gone and not merely covered, so that the alert is all that is left to
    // answer.
    EXPECT_EQ(Open<PopupVS>(), nullptr);
    auto* alert = Open<PopupOneButton>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Message->VisibleText(), "This enemy is no longer in the arena.");
}

TEST_F(ArenaScreensTest, TheLeaderboardHighlightsTheOwnRowAndARowOpensThatPlayersArmy) {
    EnterArenas();
    FightDraugr();
    // The place counter is also the button that opens the leaderboard.
    ASSERT_TRUE(ui.Click(Single().placeCounter->gameObject()));
    Settle();
    auto* board = Open<Kestrune::PopupLeadBoard>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->ownRow);
    EXPECT_EQ(board->ownRow->nameText->text, "Sigrid");
    EXPECT_TRUE(board->ownRow->Shine->enabled());
    // Astrid 90, Bjorn 45, Freydis 30, the player 20, Gunnar 10.
    EXPECT_EQ(board->ownRow->placeText->text, "4");
    // The counter on the arena screen has to give the same place as the board.
    EXPECT_EQ(Single().placeCounter->ProgressText->VisibleText(), "Place 4");
    Press("Astrid");
    auto* preview = Open<PopupArmyPreview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->playerName->text, "Astrid");
}

TEST_F(ArenaScreensTest, ALongLeaderboardScrollsToTheOwnRowAndByDragBackToTheTop) {
    ArenaScene* scene = EnterArenas();
    ASSERT_NE(scene, nullptr);
    Kestrune::ArenaData data;  // 40 rivals ahead of the player
    data.ArenaID = 77;
    data.Members.emplace();
    for (int place = 1; place <= 41; ++place) {
        LeadBordMember member;
        member.Position = place;
        // The last member gets the player's real id but the name "Me", while the player is called
        // Sigrid, so the own row can be found only by id. The rivals have the ids 5001 to 5040.
        member.MemberID = place == 41 ? ThePlayer().playerId : 5000 + place;
        member.MemberName = place == 41 ? "Me" : "Rival" + std::to_string(place);
        data.Members->push_back(member);
    }
    auto arena = std::make_shared<Kestrune::ArenaRuntime>(data);
    Kestrune::PopupLeadBoard* board = nullptr;
    // The callback fills a local variable by reference, so board stays null until the popup is
    // made and can be used only after Settle.
    scene->OpenPopup<Kestrune::PopupLeadBoard>("PopupLeadBoard", [&](Kestrune::PopupLeadBoard* p) {
        board = p;
        p->PopulateWithInfo(arena);
    });
    Settle();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->ownRow);
    // An empty text means that a click would reach the row. Here it serves as the test of whether
    // the row lies inside the visible part of the list.
    EXPECT_EQ(ui.WhyNotClickable(board->ownRow->gameObject()), "") << "the own row is scrolled into view";
    auto rows = board->list->gameObject()->GetComponentsInChildren<Kestrune::LeadBoardPrefab>();
    // All 41 rows exist as objects even when scrolled out of view, so the pointer to the first one
    // can be kept while dragging.
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_NE(ui.WhyNotClickable(rows[0]->gameObject()), "") << "the first rows lie above the view";

    // Drags that pull the list down bring the first row back.
    for (int i = 0; i < 10 && ui.WhyNotClickable(rows[0]->gameObject()) != ""; ++i) {
        // Looked up on each pass because every drag changes which rows are in view. The first
        // clickable row becomes the top and the last one the bottom, so a drag between them moves
        // the list by nearly a whole view.
        auto visible = board->list->gameObject()->GetComponentsInChildren<Kestrune::LeadBoardPrefab>();
        engine::GameObject *top = nullptr, *bottom = nullptr;
        for (auto* row : visible)
            if (ui.WhyNotClickable(row->gameObject()).empty()) {
                if (!top) top = row->gameObject();
                bottom = row->gameObject();
            }
        // With only one visible row, the drag would start and end at the same place and move
        // nothing.
        ASSERT_TRUE(top && bottom && top != bottom);
        ASSERT_TRUE(ui.DragAndDrop(top, bottom));
    }
    EXPECT_EQ(ui.WhyNotClickable(rows[0]->gameObject()), "");
}

TEST_F(ArenaScreensTest, AGuildArenaWithoutAGuildHasNoOwnRow) {
    EnterArenas();
    Press("Clan Clash");
    ASSERT_TRUE(ui.Click(Single().placeCounter->gameObject()));
    Settle();
    auto* board = Open<Kestrune::PopupLeadBoard>();
    ASSERT_NE(board, nullptr);
    // With no guild there is no member to match, so the own row stays empty, while the three
    // listed members are still shown.
    EXPECT_FALSE(board->ownRow);
    EXPECT_EQ(board->list->childCount(), 3);
}

TEST_F(ArenaScreensTest, AJoinedArenaKeepsOneReminderAcrossEntries) {
    EnterArenas();
    // The fight is what joins the arena, and only a joined arena gets a reminder.
    FightDraugr();
    // Each entry schedules the reminder again, so two more entries would leave extra ones behind
    // if the old one were not replaced.
    for (int i = 0; i < 2; ++i) EnterArenas();
    // This is the fake service's own list, held by reference. The size is asserted before the
    // first element is read, as the list could be empty.
    auto& scheduled = fakes.notifications->scheduled;
    ASSERT_EQ(scheduled.size(), 1u) << "one reminder per joined arena, replaced on each entry";
    EXPECT_EQ(scheduled[0].title, "Check your position!");
}

}  // namespace
}  // namespace arena_test
