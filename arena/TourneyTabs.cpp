/*
 * Fills three tabs of the tourney popup: coming battles with a squad choice, results with a replay
 * button, and the rewards of a division. Each tab, when enabled, takes over the shared select
 * button and attaches its own controls; without a TourneyManager instance it sets nothing up. The
 * schedule and results tabs then follow one path: clear the rows, ask UpdateScheduler for the
 * chosen division and group, filter the manager's Battles, and build one row per battle kept. The
 * rewards tab sends no request and reads the rewards the manager already holds. The row templates
 * for battles and results are registered at the end and must be registered before rows are made
 * from them.
 */
#include "arena/TourneyTabs.h"

#include <charconv>

#include "arena/TourneyManager.h"
#include "arena/TourneyUi.h"
#include "battle/BattleStarter.h"
#include "core/controller/GameController.h"
#include "core/login/AccountPopups.h"
#include "core/net/IOManager.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "model/player/Player.h"
#include "model/player/TimerRuntime.h"

namespace {

namespace ui = Kestrune::UiBuild;
namespace TUi = Kestrune::TourneyUi;
using Kestrune::IOManager;
using Kestrune::Tourney::BattleResult;
using Orvenna_Main::Scripts::Tourney::TourneyManager;

// Joins two places: the result row template puts this tag on both result texts, and
// ShowResultCheckBoxEvent finds them by it.
constexpr const char* kResultTag = "MatchResult";

// A battle names its members by player name, so ownership is an exact, case-sensitive match on
// either side.
bool Plays(const BattleResult& battle, const std::string& me) {
    return battle.EnemyFirstMember == me || battle.EnemySecondMember == me;
}

// The select button's listeners become `action` alone.
void TakeSelectButton(std::function<void()> action) {
    // The tabs share one button, so the old listeners must go first; otherwise one click would
    // also reload a tab enabled earlier. The tab enabled last owns the button.
    TourneyManager* manager = TourneyManager::Instance;
    if (!manager || !manager->dropdowns || !manager->dropdowns->selectButton) return;
    auto& click = manager->dropdowns->selectButton->onClick;
    click.RemoveAllListeners();
    click.AddListener(std::move(action));
}

// Gives null for a missing component as well as for one without a parent. Show ignores null, so
// callers can pass optional controls unchecked.
engine::GameObject* ParentOf(const engine::Component* c) {
    return c && c->transform()->parent() ? c->transform()->parent()->gameObject() : nullptr;
}

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

// ---- TourneyScheduleList

void TourneyScheduleList::SetSchedule(const BattleResult& battle) {
    // The second member goes in the first label, the same order SetResults uses, so a pairing
    // reads alike in both tabs.
    if (firstName) firstName->SetText(battle.EnemySecondMember);
    if (secondName) secondName->SetText(battle.EnemyFirstMember);
    // The battle number is part of the timer's name, which keeps the names of different battles
    // apart.
    if (timer)
        timer->PopulateWithInfo(
            Kestrune::TimerRuntime::Create(battle.LeftTime, "Tourney battle timer " + std::to_string(battle.Battle)), false);
}

// Only the number of armies matters here, not their contents: three armies give the options "1",
// "2" and "3". Option index and army index are both 0-based, while the label is one higher. Run
// this before SquadSelecterSetValue, because it clears the options that value refers to.
void TourneyScheduleList::SquadSelect() {
    if (!squadSelecter) return;
    squadSelecter->ClearOptions();
    const size_t armies = TourneyManager::Instance ? TourneyManager::Instance->MyArmies.size() : 0;
    std::vector<std::string> texts;
    for (size_t i = 1; i <= armies; ++i) texts.push_back(std::to_string(i));
    squadSelecter->AddOptions(texts);
    squadSelecter->gameObject()->SetActive(true);
}

void TourneyScheduleList::HideDropdown() {
    if (squadSelecter) squadSelecter->gameObject()->SetActive(false);
}

void TourneyScheduleList::SquadSelecterSetValue(int Army) {
    if (!squadSelecter) return;
    // Showing the stored choice is not a choice of the player: nothing is sent.
    squadSelecter->SetValueWithoutNotify(Army);
    squadSelecter->RefreshShownValue();
}

// The army comes from the visible caption, not from the option index: caption "2" sends army 1.
// The whole caption must be a number, so an empty or mixed text sends nothing. PrefabRound must
// already hold the battle's round, as it goes out with the request.
void TourneyScheduleList::SendArmy() {
    if (!squadSelecter || !squadSelecter->captionText) return;
    const std::string caption = squadSelecter->captionText->text;
    int shown = 0;
    auto [end, ec] = std::from_chars(caption.data(), caption.data() + caption.size(), shown);
    if (ec != std::errc() || end != caption.data() + caption.size()) return;  // no army chosen
    auto request = std::make_shared<Kestrune::Tourney::SendArmyRequest>();
    request->army = shown - 1;
    request->round = PrefabRound;
    StartCoroutine(IOManager::Instance().SendRequest<Kestrune::Tourney::SendArmyResponse>(
        "ChangeArmyTourney.do", request, [](std::shared_ptr<Kestrune::Tourney::SendArmyResponse> answer) {
            engine::Log::Write("Tourney: army change answered " + answer->Success + " " + answer->ErrorCode);
        }));
}

// ---- TourneySchedule

std::vector<BattleResult> TourneySchedule::Kept(const std::vector<BattleResult>& battles, bool myOnly, int round,
                                                const std::string& me) {
    // Battles that are not "READY" are dropped in both modes. With myOnly the round is ignored, so
    // the player sees their coming battles of all rounds; without it, round 5 keeps the ready
    // battles of round 5, whoever plays. The input order is kept.
    std::vector<BattleResult> kept;
    for (const BattleResult& battle : battles)
        if (battle.State == "READY" && (myOnly ? Plays(battle, me) : battle.Round == round)) kept.push_back(battle);
    return kept;
}

void TourneySchedule::ClearRows() { TUi::DestroyChildren(rows.Get()); }

void TourneySchedule::OnEnable() {
    TourneyManager* manager = TourneyManager::Instance;
    if (!manager || !rounds) return;
    // OnEnable runs each time the tab is shown, so listeners from the last showing are removed
    // before new ones are added; otherwise one change would send several requests.
    rounds->onValueChanged.RemoveAllListeners();
    Show(ParentOf(rounds.Get()), true);
    Show(ParentOf(onlyMine.Get()), true);
    RequestedOnlyDone = false;
    engine::Ref<TourneySchedule> self(this);
    // Reads the checkbox when called, not when the tab opens, so the select button and the round
    // picker follow its current state. A missing checkbox counts as off.
    auto mine = [self] { return self && self->onlyMine && self->onlyMine->isOn(); };
    TakeSelectButton([self, mine] {
        if (self) self->GetLeagueSchedule(mine());
    });
    rounds->onValueChanged.AddListener([self, mine] {
        if (!self) return;
        self->ClearRows();
        self->GetLeagueSchedule(mine());
    });
    // The schedule begins after the last played round: with LastPlayedRound 4 and LastRound 10,
    // the picker is given 5, 10 and 5.
    rounds->PopulateWithInfo(manager->LastPlayedRound + 1, manager->LastRound, manager->LastPlayedRound + 1, true);
    if (onlyMine) {
        onlyMine->onValueChanged.RemoveAllListeners();
        onlyMine->onValueChanged.AddListener([self](bool on) {
            if (self) self->GetLeagueSchedule(on);
        });
    }
}

// Hides both the picker and its holder. OnEnable shows the holder again, while the answer handler
// in GetLeagueSchedule sets the picker's own visibility.
void TourneySchedule::OnDisable() {
    Show(ParentOf(onlyMine.Get()), false);
    if (rounds) {
        rounds->gameObject()->SetActive(false);
        Show(ParentOf(rounds.Get()), false);
    }
}

// Forwards to a schedule row on this same game object and does nothing if there is none.
void TourneySchedule::SendArmy() {
    if (auto* row = GetComponent<TourneyScheduleList>()) row->SendArmy();
}

// The rows go before the request is sent, so battles of the previous choice are not on view while
// waiting. A failed answer leaves the list empty.
void TourneySchedule::GetLeagueSchedule(bool myOnly) {
    ClearRows();
    TourneyManager* manager = TourneyManager::Instance;
    if (!manager) return;
    engine::Ref<TourneySchedule> self(this);
    manager->UpdateScheduler(
        [self, myOnly](bool success) {
            // The answer comes later, when the popup or this tab may be gone, so the instance is
            // read again and both are checked.
            TourneyManager* state = TourneyManager::Instance;
            if (!self || !success || !state) return;
            // The round has no effect on the player's own battles, so the picker is hidden for
            // that view.
            if (self->rounds) self->rounds->gameObject()->SetActive(!myOnly);
            const std::string& me = Kestrune::Player::Instance().playerName();
            // The round is read when the answer arrives, while myOnly is fixed when the request is
            // made. If the player changes the round while waiting, the rows show the newer round.
            const int round = self->rounds ? self->rounds->currentValue() : 0;
            const std::vector<BattleResult> kept = Kept(state->Battles, myOnly, round, me);
            engine::Log::Write("BattleScheduled COUNT = " + std::to_string(kept.size()));
            // Cleared a second time because two requests can overlap: both clear at the start, and
            // without this the second answer would append its rows to those of the first.
            self->ClearRows();
            for (const BattleResult& battle : kept) {
                auto* row = engine::Instantiate<TourneyScheduleList>(self->rowTemplate, self->rows.Get());
                if (!row) return;
                row->gameObject()->name = "TourneySheduleMatch";
                TUi::FitWidth(row->gameObject(), TUi::Width(self->rows.Get()));
                row->SetSchedule(battle);
                // Only the player's own battles offer a squad choice. The options are filled
                // before the stored army is selected, and that selection does not notify, so
                // SendArmy is not triggered by it while PrefabRound is still unset.
                if (Plays(battle, me)) {
                    row->SquadSelect();
                    row->SquadSelecterSetValue(battle.Army);
                    row->PrefabRound = battle.Round;
                } else {
                    row->HideDropdown();
                }
            }
        },
        false);
}

// ---- TourneyResultManager

void TourneyResultManager::SetResults(const std::string& enemyFirstMember, const std::string& enemySecondMember,
                                      const std::string& first, const std::string& second, int battleId) {
    // The labels are crossed: firstPlayer gets the second member, while `first` is the first
    // member's result and goes to result1. For A against B with A as first member and winner, the
    // template shows B with "Defeat" on the left and A with "Victory" on the right.
    if (firstPlayer) firstPlayer->SetText(enemySecondMember);
    if (secondPlayer) secondPlayer->SetText(enemyFirstMember);
    if (result1) result1->SetText(first);
    if (result2) result2->SetText(second);
    if (!watchButton) return;
    // Only a positive battle number can be watched; for zero or less the button is hidden.
    watchButton->gameObject()->SetActive(battleId > 0);
    // Calling SetResults again on the same row must replace the old battle's listener, or one
    // click would start both replays.
    watchButton->onClick.RemoveAllListeners();
    watchButton->onClick.AddListener([battleId] {
        // The controller's starter is used only if it really is a BattleStarter; the cast gives
        // null for an empty pointer or another type, and the click then does nothing.
        auto starter = std::dynamic_pointer_cast<Kestrune::BattleStarter>(Kestrune::GameController::Instance().BattleStarter);
        if (!starter) return;
        Kestrune::BattleReplayRequest request;
        request.enemyType = "";
        request.battleID = battleId;
        starter->WatchSavedBattle("ShowBattleTourney.do", request);
    });
}

// `color` belongs to the first member's result and `color2` to the second's. The whole colour is
// replaced, alpha included, so a result hidden by the checkbox has to be hidden again afterwards.
void TourneyResultManager::SetColor(engine::Color color, engine::Color color2) {
    if (result1) result1->color = color;
    if (result2) result2->color = color2;
}

namespace Orvenna_Main::Scripts::Tourney {

// ---- TourneyResults

std::vector<BattleResult> TourneyResults::Kept(const std::vector<BattleResult>& battles, bool myOnly, int round,
                                               const std::string& me) {
    // The two modes treat "READY" differently. With myOnly, the player's battles of all rounds are
    // kept except the ready ones; without it, everything in the round is kept, ready battles
    // included. That is why UpdateLeagueResult needs a branch for battles with no winner.
    std::vector<BattleResult> kept;
    for (const BattleResult& battle : battles)
        if (myOnly ? battle.State != "READY" && Plays(battle, me) : battle.Round == round) kept.push_back(battle);
    return kept;
}

void TourneyResults::ClearRows() { TUi::DestroyChildren(rows.Get()); }

void TourneyResults::OnEnable() {
    TourneyManager* manager = TourneyManager::Instance;
    if (!manager || !rounds) return;
    rounds->onValueChanged.RemoveAllListeners();
    Show(ParentOf(ShowMineCheckBox.Get()), true);
    Show(ParentOf(ShowResultsCheckBox.Get()), true);
    Show(ParentOf(rounds.Get()), true);
    engine::Ref<TourneyResults> self(this);
    // One reload serves the select button, the round picker and the own-battles checkbox. It reads
    // the checkbox itself, so the value passed by the checkbox event can be ignored.
    auto reload = [self] {
        if (self) self->UpdateLeagueResult(self->ShowMineCheckBox && self->ShowMineCheckBox->isOn());
    };
    TakeSelectButton(reload);
    rounds->onValueChanged.AddListener(reload);
    // Results exist only up to the last played round, so that is the limit: with LastPlayedRound 4
    // and LastRound 10, the limit is 4 and the picker is given 4, 10 and 1.
    rounds->SetLimit(manager->LastPlayedRound, nullptr);
    rounds->PopulateWithInfo(manager->LastPlayedRound, manager->LastRound, 1, false);
    if (ShowResultsCheckBox) {
        ShowResultsCheckBox->onValueChanged.RemoveAllListeners();
        ShowResultsCheckBox->onValueChanged.AddListener([self](bool) {
            if (self) self->ShowResultCheckBoxEvent();
        });
    }
    if (ShowMineCheckBox) {
        ShowMineCheckBox->onValueChanged.RemoveAllListeners();
        ShowMineCheckBox->onValueChanged.AddListener([reload](bool) { reload(); });
    }
}

void TourneyResults::OnDisable() {
    Show(ParentOf(ShowMineCheckBox.Get()), false);
    Show(ParentOf(ShowResultsCheckBox.Get()), false);
    if (rounds) {
        rounds->gameObject()->SetActive(false);
        Show(ParentOf(rounds.Get()), false);
    }
    ClearRows();
}

void TourneyResults::ShowResults(const std::string& State) {
    if (State == "WIN_FIRST") {
        result1 = "Victory";
        result2 = "Defeat";
    }
}

// Changes only the alpha, so the texts keep their content, colour and place, and switching back
// needs no request. A missing checkbox counts as showing the results. The search goes by tag, not
// through this tab's rows.
void TourneyResults::ShowResultCheckBoxEvent() {
    const bool shown = !ShowResultsCheckBox || ShowResultsCheckBox->isOn();
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(kResultTag))
        if (auto* text = go->GetComponent<engine::Text>()) text->color.a = shown ? 1.f : 0.f;
}

void TourneyResults::UpdateLeagueResult(bool myOnly) {
    ClearRows();
    TourneyManager* manager = TourneyManager::Instance;
    if (!manager) return;
    engine::Log::Write(" LOAD RESULTS in ROUND - " + std::to_string(rounds ? rounds->currentValue() : 0));
    engine::Ref<TourneyResults> self(this);
    manager->UpdateScheduler(
        [self, myOnly](bool success) {
            TourneyManager* state = TourneyManager::Instance;
            if (!self) return;
            // Done before the success check, so the picker matches the chosen view even when the
            // request fails, and another round can still be picked in the round view.
            if (self->rounds) self->rounds->gameObject()->SetActive(!myOnly);
            if (!success || !state) return;
            const std::string& me = Kestrune::Player::Instance().playerName();
            const int round = self->rounds ? self->rounds->currentValue() : 0;
            const std::vector<BattleResult> kept = Kept(state->Battles, myOnly, round, me);
            engine::Log::Write("BattleResults COUNT = " + std::to_string(kept.size()));
            self->ClearRows();
            const engine::Color green = engine::Color::green(), red = engine::Color::red();
            for (const BattleResult& battle : kept) {
                auto* row = engine::Instantiate<TourneyResultManager>(self->rowTemplate, self->rows.Get());
                if (!row) return;
                TUi::FitWidth(row->gameObject(), TUi::Width(self->rows.Get()));
                // result1 is the first member's outcome and result2 the second's, whichever side
                // the row shows them on. "WIN_SECOND" therefore swaps both texts and colours.
                if (battle.State == "WIN_FIRST") {
                    self->result1 = "Victory";
                    self->result2 = "Defeat";
                    row->SetColor(green, red);
                } else if (battle.State == "WIN_SECOND") {
                    self->result1 = "Defeat";
                    self->result2 = "Victory";
                    row->SetColor(red, green);
                } else {
                    // Not fought yet: no result to show, and nothing carried over from the row before.
                    self->result1.clear();
                    self->result2.clear();
                    row->SetColor(engine::Color::white(), engine::Color::white());
                }
                row->SetResults(battle.EnemyFirstMember, battle.EnemySecondMember, self->result1, self->result2,
                                battle.Battle);
                // SetColor has just overwritten the alpha of the new row's results, so the
                // checkbox state is applied again; otherwise unticked results would appear after
                // each reload.
                self->ShowResultCheckBoxEvent();
            }
        },
        false);
}

}  // namespace Orvenna_Main::Scripts::Tourney

// ---- TourneyRewardsTab

void TourneyRewardsTab::OnEnable() {
    if (!TourneyManager::Instance) return;
    PopulateCurrentDivisionRewards();
    engine::Ref<TourneyRewardsTab> self(this);
    // The rewards of the divisions are already in the manager, so selecting another division only
    // rebuilds the rows. The chosen group plays no part.
    TakeSelectButton([self] {
        if (self) self->PopulateCurrentDivisionRewards();
    });
}

// Uses the first reward entry whose Division equals the 1-based choice and then stops, so a second
// entry for the same division would be ignored. With no matching entry the list stays empty.
void TourneyRewardsTab::PopulateCurrentDivisionRewards() {
    TUi::DestroyChildren(rows.Get());
    TourneyManager* manager = TourneyManager::Instance;
    if (!manager || !manager->dropdowns) return;
    const int division = manager->dropdowns->CurrentDivision();
    // A template set on the tab wins; the registered one is loaded only when none is set.
    const engine::Template row = rowTemplate ? rowTemplate : engine::Resources::Load(Kestrune::RewadSlotUI::kTemplate);
    for (const Kestrune::Tourney::TourneyReward& entry : manager->rewards) {
        if (entry.Division != division) continue;
        // An entry without PositionRewards is treated as an empty list and gives no rows.
        for (const Kestrune::PositionReward& reward : entry.PositionRewards.value_or(std::vector<Kestrune::PositionReward>{})) {
            auto* slot = engine::Instantiate<Kestrune::RewadSlotUI>(row, rows.Get());
            if (!slot) return;
            slot->transform()->localScale = engine::Vector3::one();
            TUi::FitWidth(slot->gameObject(), TUi::Width(rows.Get()));
            slot->PopulateWithInfo(reward, nullptr);
        }
        break;
    }
}

namespace Kestrune {

// Registers a builder for each of the two row kinds. The builders also connect the row's fields to
// the child objects, so a new field in a row class needs its child created here.
void RegisterTourneyTabTemplates() {
    engine::Resources::Register(TourneyScheduleList::kTemplate, [] {
        auto* root = ui::Child(nullptr, "TourneyScheduleList", {0, 0}, {1250, 130});
        ui::AddImage(root, {1, 1, 1, 0.05f}, false);
        auto* row = root->AddComponent<TourneyScheduleList>();
        row->firstName = ui::AddText(ui::Child(root, "firstName", {-450, 0}, {340, 100}), "", 38);
        ui::AddText(ui::Child(root, "vs", {-250, 0}, {60, 100}), "vs", 34);
        row->secondName = ui::AddText(ui::Child(root, "secondName", {-60, 0}, {340, 100}), "", 38);
        row->timer = ::Orvenna_Main::TimerUI::Build(ui::Child(root, "TimerHolder", {250, 0}, {260, 80}), "timer");
        row->squadSelecter = TUi::AddDropdown(root, "SquadSelecter", {520, 0}, {150, 100});
        engine::Ref<TourneyScheduleList> self(row);
        // Only the player's own pick sends a choice: filling the row sets the value without notice.
        row->squadSelecter->onValueChanged.AddPersistentListener([self](int) {
            if (self) self->SendArmy();
        });
        return root;
    });
    engine::Resources::Register(TourneyResultManager::kTemplate, [] {
        auto* root = ui::Child(nullptr, "TourneyResultManager", {0, 0}, {1250, 130});
        ui::AddImage(root, {1, 1, 1, 0.05f}, false);
        auto* row = root->AddComponent<TourneyResultManager>();
        // firstPlayer shows the battle's second member, so each result sits under its own player.
        row->firstPlayer = ui::AddText(ui::Child(root, "firstPlayer", {-450, 25}, {340, 70}), "", 36);
        row->result2 = ui::AddText(ui::Child(root, "result2", {-450, -35}, {340, 50}), "", 30);
        ui::AddText(ui::Child(root, "vs", {-250, 0}, {60, 100}), "vs", 34);
        row->secondPlayer = ui::AddText(ui::Child(root, "secondPlayer", {-50, 25}, {340, 70}), "", 36);
        row->result1 = ui::AddText(ui::Child(root, "result1", {-50, -35}, {340, 50}), "", 30);
        // Without the tag on both texts, the show-results checkbox would not reach them.
        row->result1->gameObject()->tag = kResultTag;
        row->result2->gameObject()->tag = kResultTag;
        row->watchButton = AccountPopups::AddButton(root, "watchButton", {430, 0}, "Watch", {260, 100});
        return root;
    });
}

}  // namespace Kestrune
