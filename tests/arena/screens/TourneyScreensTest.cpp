// The tourney popup against the sample server's season (division 1 with the player's group, division
// 2 with two groups): standings with their tint and profiles, the chooser's groups per division,
// the schedule from the round after the last played one with the squad choice, the results with
// their marks and a replay, and the division rewards.
#include <algorithm>

#include "arena/TourneyManager.h"
#include "arena/TourneyTabs.h"
#include "core/popups/PopupOneButton.h"
#include "engine/log/Log.h"
#include "social/profile/PopupPlayerInfo.h"
#include "tests/arena/screens/ArenaFixture.h"

namespace arena_test {
namespace {

using Orvenna_Main::Scripts::Tourney::TourneyManager;
using Orvenna_Main::Scripts::Tourney::TourneyResults;

// Runs the tourney scene against the sample server and reads what its tabs show. OpenTourney loads
// the scene and returns the manager, through which the tests reach the standings, the choosers and
// the rows of each tab. RowsOf turns a list's children into typed rows, and Choose switches
// division and group the way the chooser does. The server's stored army choices are the one piece
// of state the tests look at behind the screen, so SetUp clears them first.
class TourneyScreensTest : public ArenaTest {
protected:
    void SetUp() override {
        // Erased before the base set-up, so that StoredChoices starts from 0 whatever the sample
        // state held before.
        sample->state().erase("tourneyArmies");
        ArenaTest::SetUp();
    }
    TourneyManager& OpenTourney() {
        Kestrune::GameController::Instance().LoadScene("ActivitiesScene");
        // Loading takes frames, and the scene counts as ready when the manager has set its static
        // Instance; the return below dereferences it.
        EXPECT_TRUE(app.RunUntil([] { return TourneyManager::Instance != nullptr; }));
        Settle();
        return *TourneyManager::Instance;
    }
    // Looks at direct children only and keeps their sibling order, so an index in the result is a
    // position on screen among the rows. Children without a Row component are skipped.
    template <class Row>
    static std::vector<Row*> RowsOf(engine::Transform* rows) {
        std::vector<Row*> out;
        for (int i = 0; i < rows->childCount(); ++i)
            if (auto* row = rows->GetChild(i)->gameObject()->GetComponent<Row>()) out.push_back(row);
        return out;
    }
    static std::vector<std::string> Options(const engine::Dropdown& chooser) {
        std::vector<std::string> texts;
        for (const auto& o : chooser.options) texts.push_back(o.text);
        return texts;
    }
    // The division goes first because changing it refills the group options; a group set earlier
    // would be picked from the old division's list.
    void Choose(int division, int group) {
        Dropdowns& d = *TourneyManager::Instance->dropdowns;
        d.SetCurrentDivision(division);
        d.SetCurrentGroup(group);
        Press("selectButton");
    }
    // The army choices the server stored, over all players and rounds.
    size_t StoredChoices() {
        // Counts one for each round key under each player, so two rounds chosen by one player give
        // 2, while choosing again for the same round leaves the count as it is. A missing or
        // non-object entry counts as 0.
        size_t count = 0;
        if (const auto* all = sample->state().if_contains("tourneyArmies"); all && all->is_object())
            for (const auto& [player, rounds] : all->as_object())
                if (rounds.is_object()) count += rounds.as_object().size();
        return count;
    }
    // A member and not a local, so it exists before SetUp runs and lasts through the whole test
    // body.
    engine::LogCapture log;
};

TEST_F(TourneyScreensTest, StandingsAreTintedAndTheChooserOffersTheGroupsOfEachDivision) {
    TourneyManager& tourney = OpenTourney();
    auto rows = RowsOf<TourneyPlayersList>(tourney.standings->rows.Get());
    std::vector<std::string> names;
    // Name and fight count are joined into one string, so a single comparison checks the order,
    // the names and the counts together.
    for (auto* row : rows) names.push_back(row->playerName->text + " " + row->fights->text);
    EXPECT_EQ(names, (std::vector<std::string>{"Sigrid 2", "Brynja 2", "Hakon 2", "Sigurd 2"}));
    ASSERT_EQ(rows.size(), 4u);
    // The colour index is not the row's index: the second row has colour 0 of 4 and the third row
    // colour 3 of 4.
    EXPECT_EQ(rows[1]->image->color, Orvenna_Main::Scripts::Tourney::Tourney::RowColor(0, 4));
    EXPECT_EQ(rows[2]->image->color, Orvenna_Main::Scripts::Tourney::Tourney::RowColor(3, 4));
    EXPECT_EQ(rows[0]->series->childCount(), 2);
    EXPECT_EQ(Open<PopupOneButton>(), nullptr) << "the player is in the season";

    Dropdowns& chooser = *tourney.dropdowns;
    EXPECT_EQ(Options(*chooser.division), (std::vector<std::string>{"1", "2"}));
    // No button is pressed here: setting the division alone has to refill the group options, in
    // both directions.
    chooser.SetCurrentDivision(2);
    EXPECT_EQ(Options(*chooser.group), (std::vector<std::string>{"1", "2"}));
    chooser.SetCurrentDivision(1);
    EXPECT_EQ(Options(*chooser.group), (std::vector<std::string>{"1"}));

    Choose(2, 2);
    rows = RowsOf<TourneyPlayersList>(tourney.standings->rows.Get());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->playerName->text, "Solveig");
    // Players the server names without an id open no profile.
    EXPECT_EQ(rows[0]->gameObject()->GetComponent<engine::Button>(), nullptr);

    // The session id must not turn up in any captured log line. It is checked for being non-empty
    // first, because searching for an empty string succeeds at position 0 and would fail the loop
    // on every line.
    const std::string session = SimpleData().sessionID;
    ASSERT_FALSE(session.empty());
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(session), std::string::npos) << line;
}

TEST_F(TourneyScreensTest, APlayerOutsideTheSeasonIsToldSo) {
    TourneyManager& tourney = OpenTourney();
    // Division 0 is how the answer says that the player has no place in the season. It is given to
    // the manager before the empty standings are shown, so the manager already has it when
    // ShowMembers runs.
    Kestrune::Tourney::TourneyScheduleResponse outside;
    outside.MyDivision = 0;
    tourney.TakeSchedule(outside);
    tourney.standings->ShowMembers({});
    Settle();
    auto* message = Open<PopupOneButton>();
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->Message->text.find("You are not participating in the current season"), std::string::npos);
}

TEST_F(TourneyScreensTest, TheScheduleStartsAfterTheLastPlayedRoundAndSendsOnlyThePlayersChoice) {
    TourneyManager& tourney = OpenTourney();
    Press("Schedule");
    auto* schedule = tourney.GetComponentInChildren<TourneySchedule>();
    ASSERT_NE(schedule, nullptr);
    // Round 2 is the last one played, so the schedule opens on 2 + 1 = 3 and cannot go back below
    // it; round 4 is the upper end.
    EXPECT_EQ(tourney.LastPlayedRound, 2);
    EXPECT_EQ(schedule->rounds->currentValue(), 3);
    EXPECT_EQ(schedule->rounds->minValue, 3);
    EXPECT_EQ(schedule->rounds->maxValue, 4);
    auto rows = RowsOf<TourneyScheduleList>(schedule->rows.Get());
    ASSERT_EQ(rows.size(), 2u);
    // The player's own battle is found by the second name, as the order of the rows is not part of
    // what is tested.
    auto own = std::find_if(rows.begin(), rows.end(), [](auto* r) { return r->secondName->text == "Sigrid"; });
    ASSERT_NE(own, rows.end());
    TourneyScheduleList* mine = *own;
    // The squad chooser offers one option per army of the player, so the expected size is read
    // from the manager and not fixed here.
    const size_t armies = tourney.MyArmies.size();
    ASSERT_GE(armies, 1u);
    EXPECT_EQ(mine->squadSelecter->options.size(), armies);
    EXPECT_EQ(mine->squadSelecter->captionText->text, "1");
    for (auto* row : rows)
        if (row != mine) EXPECT_FALSE(row->squadSelecter->gameObject()->activeSelf());
    // Checked before anything is chosen, so the count of 1 further down can come only from the
    // SetValue call.
    EXPECT_EQ(StoredChoices(), 0u) << "filling the rows chose nothing";

    // With a single army there is no other option to switch to, so this step needs at least two.
    if (armies > 1) {
        mine->squadSelecter->SetValue(1);
        Settle();
        EXPECT_EQ(StoredChoices(), 1u);
    }

    // With only the player's battles listed, the rows span several rounds, so the round chooser is
    // hidden and each row has its own squad chooser.
    schedule->onlyMine->SetIsOn(true);
    Settle();
    EXPECT_FALSE(schedule->rounds->gameObject()->activeSelf());
    rows = RowsOf<TourneyScheduleList>(schedule->rows.Get());
    ASSERT_EQ(rows.size(), 2u) << "the player's battles of rounds 3 and 4";
    for (auto* row : rows) EXPECT_TRUE(row->squadSelecter->gameObject()->activeSelf());
}

TEST_F(TourneyScreensTest, ResultsMarkTheWinnerLeaveBattlesNotFoughtBlankAndReplayABattle) {
    TourneyManager& tourney = OpenTourney();
    Press("Results");
    auto* results = tourney.GetComponentInChildren<TourneyResults>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->rounds->currentValue(), 2);
    auto rows = RowsOf<TourneyResultManager>(results->rows.Get());
    ASSERT_EQ(rows.size(), 2u);
    // Round 2: Hakon against the player, won by the player; Sigurd against Brynja not fought yet.
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->firstPlayer->text < b->firstPlayer->text; });
    // After sorting by the first player's name, "Brynja" comes before "Sigrid", which fixes the
    // two indexes whatever order the server used.
    TourneyResultManager* fought = rows[1];   // "Sigrid" (second member) shown first
    TourneyResultManager* waiting = rows[0];  // "Brynja"
    ASSERT_EQ(fought->firstPlayer->text, "Sigrid");
    EXPECT_EQ(fought->result1->text, "Defeat");
    EXPECT_EQ(fought->result2->text, "Victory");
    EXPECT_EQ(waiting->result1->text, "");
    EXPECT_EQ(waiting->result2->text, "");
    EXPECT_EQ(waiting->result1->color, engine::Color::white());

    // Switching the box changes the marks in the rows already shown: the same row pointers are
    // read after each switch, with alpha 0 for hidden and 1 for shown. The texts are not what
    // hides them.
    results->ShowResultsCheckBox->SetIsOn(false);
    EXPECT_EQ(fought->result1->color.a, 0.f);
    EXPECT_EQ(fought->result2->color.a, 0.f);
    results->ShowResultsCheckBox->SetIsOn(true);
    EXPECT_EQ(fought->result2->color.a, 1.f);

    ASSERT_TRUE(fought->watchButton->gameObject()->activeSelf());
    ASSERT_TRUE(ui.Click(fought->watchButton->gameObject()));
    Settle();
    ASSERT_TRUE(app.RunUntil([] { return engine::SceneManager::GetSceneByName("BattleScene") != nullptr; }));
    // A cast to a reference throws when the type does not match, so a different battle starter
    // fails the test here.
    auto& starter = dynamic_cast<Kestrune::BattleStarter&>(*Kestrune::GameController::Instance().BattleStarter);
    ASSERT_NE(starter.CurrentBattle, nullptr);
    EXPECT_EQ(Open<PopupOneButton>(), nullptr);
}

TEST_F(TourneyScreensTest, TheRewardsTabShowsTheChosenDivisionsBands) {
    TourneyManager& tourney = OpenTourney();
    Press("Rewards");
    auto* tab = tourney.GetComponentInChildren<TourneyRewardsTab>();
    ASSERT_NE(tab, nullptr);
    // Reads the rows afresh at each call, so the same lambda serves before and after the division
    // changes. It also checks that no row carries a visible completed label.
    auto bands = [tab] {
        std::vector<std::string> out;
        for (auto* row : RowsOf<Kestrune::RewadSlotUI>(tab->rows.Get())) {
            out.push_back(row->costText->text);
            EXPECT_FALSE(row->completedLabel && row->completedLabel->gameObject()->activeSelf());
        }
        return out;
    };
    EXPECT_EQ(bands(), (std::vector<std::string>{"1 - 1", "2 - 4"}));
    // Both bands differ between the divisions, so rows left over from division 1 would show up in
    // the comparison.
    Choose(2, 1);
    EXPECT_EQ(bands(), (std::vector<std::string>{"1 - 2", "3 - 6"}));
}

TEST_F(TourneyScreensTest, AStandingsRowOpensNoProfileWhenTheServerRefuses) {
    TourneyManager& tourney = OpenTourney();
    auto rows = RowsOf<TourneyPlayersList>(tourney.standings->rows.Get());
    ASSERT_EQ(rows.size(), 4u);
    // The standings are loaded before profiles are refused, so the rows are there to be clicked
    // and only the profile is missing.
    RefuseProfiles();
    ASSERT_TRUE(ui.Click(rows[1]->gameObject()));
    Settle();
    EXPECT_EQ(Open<PopupPlayerInfo>(), nullptr);
}

}  // namespace
}  // namespace arena_test
