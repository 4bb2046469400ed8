/*
 * Three tabs of the tourney popup and two kinds of row are declared here. The schedule and results
 * tabs are built alike: a checkbox handler turns its toggle into a `myOnly` flag and hands it to
 * the tab's fill method, while a static `Kept` picks battles from a list, that flag, a round and
 * the player's own id, all passed in as arguments. The rewards tab has neither checkbox nor pages,
 * just a fill method. Rows are created under each tab's `rows` from its `rowTemplate`, so both
 * must be set before a fill can show anything.
 */
#pragma once
// The tourney popup's schedule, results and division-reward tabs and their rows. Each reads the
// season state of TourneyManager::Instance and, while visible, owns the chooser's select button.
// Main loop only.
#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaRows.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "records/TourneyRecords.h"
#include "widgets/Pages.h"
#include "widgets/TimerUI.h"

class TourneyScheduleList : public engine::Behaviour {
public:
    engine::Ref<engine::Text> firstName, secondName;
    engine::Ref<::Orvenna_Main::TimerUI> timer;
    engine::Ref<engine::Dropdown> squadSelecter;
    int PrefabRound = 0;

    void SetSchedule(const Kestrune::Tourney::BattleResult& battle);
    void SquadSelect();
    void HideDropdown();
    void SquadSelecterSetValue(int Army);  // without sending a choice
    void SendArmy();
    // Despite its name this stores the round and returns nothing; until it is called `PrefabRound`
    // stays 0.
    void getGroupID(int Round) { PrefabRound = Round; }

    static constexpr const char* kTemplate = "Tourney/TourneyScheduleList";
};

class TourneySchedule : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> onlyMine;
    engine::Ref<engine::Transform> rows;
    engine::Ref<Orvenna_Main::Scripts::GUI::Pages> rounds;
    engine::Template rowTemplate;
    bool RequestedOnlyDone = false;

    void OnEnable() override;
    void OnDisable() override;
    void GetLeagueSchedule(bool myOnly);
    // An unset toggle counts as unticked: the `&&` stops before `isOn()` is reached, so the call
    // becomes `GetLeagueSchedule(false)`.
    void TourneyCheckbox() { GetLeagueSchedule(onlyMine && onlyMine->isOn()); }
    void SendArmy();

    // The battles the schedule lists: not fought yet, the player's own (any round) or the round's.
    static std::vector<Kestrune::Tourney::BattleResult> Kept(const std::vector<Kestrune::Tourney::BattleResult>& battles,
                                                             bool myOnly, int round, const std::string& me);

private:
    void ClearRows();
};

class TourneyResultManager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> firstPlayer, secondPlayer, result1, result2;
    engine::Ref<engine::Button> watchButton;

    // The last two strings share their names with the `result1` and `result2` labels above. In a
    // body that keeps these parameter names, the plain names mean the strings, and the labels need
    // `this->`.
    void SetResults(const std::string& enemyFirstMember, const std::string& enemySecondMember,
                    const std::string& result1, const std::string& result2, int battleId);
    void SetColor(engine::Color color, engine::Color color2);

    static constexpr const char* kTemplate = "Tourney/TourneyResultManager";
};

namespace Orvenna_Main::Scripts::Tourney {

class TourneyResults : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> ShowMineCheckBox;
    engine::Ref<engine::Toggle> ShowResultsCheckBox;
    engine::Ref<engine::Transform> rows;
    engine::Ref<Orvenna_Main::Scripts::GUI::Pages> rounds;
    engine::Template rowTemplate;
    // Plain strings here, unlike the text widgets of the same names in `TourneyResultManager`.
    std::string result1, result2;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateLeagueResult(bool myOnly);
    void ShowResultCheckBoxEvent();
    void ShowMineCheckbox() { UpdateLeagueResult(ShowMineCheckBox && ShowMineCheckBox->isOn()); }
    void ShowResults(const std::string& State);

    // Takes the same arguments as `TourneySchedule::Kept` but is a separate function, so a change
    // to the selection in one does not reach the other.
    static std::vector<Kestrune::Tourney::BattleResult> Kept(const std::vector<Kestrune::Tourney::BattleResult>& battles,
                                                             bool myOnly, int round, const std::string& me);

private:
    void ClearRows();
};

}  // namespace Orvenna_Main::Scripts::Tourney

class TourneyRewardsTab : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> rows;
    engine::Template rowTemplate;

    void OnEnable() override;
    void PopulateCurrentDivisionRewards();
};

namespace Kestrune {
// The row templates of the tourney tabs.
void RegisterTourneyTabTemplates();
}  // namespace Kestrune
