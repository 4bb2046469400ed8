/*
 * Runs the tournament popup: it loads the season's schedule, fills the division and group
 * choosers, and lists the standings of the chosen group. Enabling the popup sends the schedule
 * request first, because the answer supplies the choosers' ranges and the player's own division
 * and group; the standings and rewards requests follow only when that answer reports success.
 * Later standings requests start from the Select button and read the choosers again. The tabs
 * reach the shared state through TourneyManager::Instance, and server callbacks hold engine::Ref
 * handles that they test before touching the popup. The rest builds the popup, its rows and the
 * scene in code, with row templates registered ahead of the popup that loads them by name.
 */
#include "arena/TourneyManager.h"

#include "engine/json/RecordIo.h"

#include <algorithm>

#include "arena/TourneyTabs.h"
#include "arena/TourneyUi.h"
#include "core/controller/GameController.h"
#include "core/controller/SceneBuild.h"
#include "core/login/AccountPopups.h"
#include "core/net/IOManager.h"
#include "core/popups/OneButtonAlert.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "social/GuildUiBuild.h"
#include "social/profile/PopupPlayerInfo.h"
#include "widgets/TabController.h"

namespace {

namespace ui = Kestrune::UiBuild;
using Kestrune::IOManager;
using Orvenna_Main::Scripts::Tourney::TourneyManager;

constexpr const char* kNotParticipating =
    "You are not participating in the current season of tournament , but  you will be automatically registered to "
    "the next one. Please read the rules!";

// Turns 0-255 channel values into the 0-1 floats engine::Color holds, so 230 becomes about 0.9.
// The float divisor matters: integer division would give 0 for every value below 255.
engine::Color Bytes(int r, int g, int b, int a) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

}  // namespace

// ---- Dropdowns

void Dropdowns::SetOptions(engine::Dropdown* chooser, int count) {
    // Options are labelled from 1 while the dropdown counts from 0, so a count of 3 gives "1",
    // "2", "3" at indexes 0 to 2. A count of 0 or less leaves the list empty.
    if (!chooser) return;
    chooser->ClearOptions();
    std::vector<std::string> texts;
    for (int i = 1; i <= count; ++i) texts.push_back(std::to_string(i));
    chooser->AddOptions(texts);
}

// Expects lastDivision and lastGroup to be set already; TourneyManager::TakeSchedule stores them
// before the callback that leads here. The values passed in are 1-based.
void Dropdowns::DropdownFulfill(int divisionValue, int groupValue) {
    SetOptions(division.Get(), lastDivision);
    SetOptions(group.Get(), lastGroup);
    if (division) {
        // The popup can be enabled again and refill the choosers, so the old listener goes first;
        // otherwise each refill would add another one.
        division->onValueChanged.RemoveAllListeners();
        engine::Ref<Dropdowns> self(this);
        division->onValueChanged.AddListener([self](int index) {
            if (!self) return;
            const int last = int(self->division->options.size()) - 1;
            // Each division before the last offers twice as many groups as the one above it: index
            // 0 gives 1 group, index 1 gives 2, index 2 gives 4. The last division takes lastGroup
            // instead, since it need not be full. Capping the shift at 30 keeps the result a
            // positive int.
            SetOptions(self->group.Get(), index < last ? 1 << std::min(index, 30) : self->lastGroup);
            // The old group index may not exist in the new list, so the choice returns to the
            // first group.
            if (self->group) self->group->SetValue(0);
        });
    }
    // Division goes before group, because a change of division rebuilds the group list and puts it
    // back to index 0, which would wipe out a group chosen earlier.
    SetCurrentDivision(divisionValue);
    SetCurrentGroup(groupValue);
}

// Converts the 0-based index to the 1-based number the server requests carry; without a dropdown
// the answer is 1.
int Dropdowns::CurrentDivision() const { return division ? division->value() + 1 : 1; }
int Dropdowns::CurrentGroup() const { return group ? group->value() + 1 : 1; }

// Inverse of CurrentDivision: division 3 selects index 2, which reads back as 3. A value of 0 or
// below is held at index 0 and so reads back as 1.
void Dropdowns::SetCurrentDivision(int value) {
    if (division) division->SetValue(std::max(0, value - 1));
}

void Dropdowns::SetCurrentGroup(int value) {
    if (group) group->SetValue(std::max(0, value - 1));
}

// ---- TourneyPlayersList

void TourneyPlayersList::SetPlayer(const std::string& positionText, const std::string& fightsText,
                                   const std::string& name, const std::string& winsText,
                                   const std::string& defeatsText) {
    if (position) position->SetText(positionText);
    if (fights) fights->SetText(fightsText);
    if (playerName) playerName->SetText(name);
    if (wins) wins->SetText(winsText);
    if (defeats) defeats->SetText(defeatsText);
}

namespace Orvenna_Main::Scripts::Tourney {

// The popup enabled most recently. It is cleared on destruction, not on disabling, so a hidden
// popup can still be reached through it.
TourneyManager* TourneyManager::Instance = nullptr;

// ---- Tourney (standings)

void Tourney::OnEnable() {
    // Filled before the early return below, because ShowMembers needs the scene to open its alert
    // even when there is no Select button to bind.
    if (!Scene) Scene = Kestrune::GameController::Instance().scene();
    // This page may be enabled before the manager's own OnEnable has set Instance, so the manager
    // is then looked up among the parents, inactive ones included.
    TourneyManager* manager = TourneyManager::Instance ? TourneyManager::Instance : GetComponentInParent<TourneyManager>(true);
    if (!manager || !manager->dropdowns || !manager->dropdowns->selectButton) return;
    auto& click = manager->dropdowns->selectButton->onClick;
    // OnEnable runs each time the page is shown; without this, one press of Select would send as
    // many requests as there had been showings.
    click.RemoveAllListeners();
    engine::Ref<Tourney> self(this);
    click.AddListener([self] {
        if (self) self->Dropdown();
    });
}

void Tourney::ClearRows() { Kestrune::TourneyUi::DestroyChildren(rows.Get()); }

void Tourney::Dropdown() {
    ClearRows();
    GetTourneyStanding();
}

// Takes the division and group from the choosers at the moment of the call, so they must be filled
// beforehand. Without a manager or choosers the rows are left empty and no request is sent.
void Tourney::GetTourneyStanding() {
    engine::Log::Write("Tourney: standings");
    ClearRows();
    TourneyManager* manager = TourneyManager::Instance;
    if (!manager || !manager->dropdowns) return;
    auto request = std::make_shared<TourneyInfoDataRequest>();
    request->Division = manager->dropdowns->CurrentDivision();
    request->Group = manager->dropdowns->CurrentGroup();
    // The session id travels in the request; only the choice is logged.
    engine::Log::Write("Tourney: ShowMembersTourney.do division " + std::to_string(request->Division) + ", group " +
                       std::to_string(request->Group));
    engine::Ref<Tourney> self(this);
    IOManager::Instance().SendNewRequest<TourneyInfoDataResponse>(
        "ShowMembersTourney.do", request, [self](std::shared_ptr<TourneyInfoDataResponse> answer) {
            engine::Log::Write("Tourney: members " + std::to_string(answer->Members ? answer->Members->size() : 0));
            // An answer without a member list is handled as an empty one, so ShowMembers still
            // runs and can still tell the player about not taking part.
            if (self) self->ShowMembers(answer->Members.value_or(std::vector<TourneyMember>{}));
        });
}

// Tints the first two places green and the last four red; with 10 members, indexes 0-1 are green
// and 6-9 red. The green test comes first, so in a group of 3 only index 2 is red. Rows between
// get alpha 0, which leaves them untinted.
engine::Color Tourney::RowColor(int index, int count) {
    if (index < 2) return Bytes(0, 230, 40, 100);
    if (index > count - 5) return Bytes(141, 13, 3, 150);
    return Bytes(0, 0, 0, 0);
}

void Tourney::ShowMembers(const std::vector<TourneyMember>& members) {
    TourneyManager* manager = TourneyManager::Instance;
    // Tests ReportedDivision, the raw number from the server, because MyDivision has been raised
    // to at least 1 and can't show that the player has no division.
    if (manager && manager->ReportedDivision <= 0 && Scene)
        Kestrune::OpenOneButtonAlert(*Scene, "PopupOneButton", {.message = kNotParticipating},
                                     [](PopupOneButton& popup) { popup.Close(); }, {.translate = true});
    const engine::Template row = rowTemplate ? rowTemplate : engine::Resources::Load(TourneyPlayersList::kTemplate);
    const int count = int(members.size());
    for (int i = 0; i < count; ++i) {
        const TourneyMember& member = members[size_t(i)];
        auto* view = engine::Instantiate<TourneyPlayersList>(row, rows.Get());
        if (!view) return;
        view->gameObject()->name = "TourneyPlayer" + std::to_string(i);
        Kestrune::TourneyUi::FitWidth(view->gameObject(), Kestrune::TourneyUi::Width(transform()));
        // Rows with an id of 0 or below get no tap action, as there is no profile to ask for.
        if (member.PlayerID > 0) {
            auto* tap = view->gameObject()->GetComponent<engine::Button>();
            if (!tap) tap = view->gameObject()->AddComponent<engine::Button>();
            // Id and name are copied for the listener: the member list lives only while the answer
            // is being handled, but the tap comes later.
            const int id = member.PlayerID;
            const std::string name = member.Name;
            tap->onClick.AddListener(
                [id, name] { Kestrune::OpenOtherPlayerProfile(id, name, {.onlyOnSuccess = true}); });
        }
        // The place is simply the position in the server's list, which is not sorted here. Fights
        // are derived: 3 wins and 2 defeats show as 5.
        view->SetPlayer(std::to_string(i + 1), std::to_string(member.Wins + member.Defeats), member.Name,
                        std::to_string(member.Wins), std::to_string(member.Defeats));
        if (view->image) view->image->color = RowColor(i, count);
        // In a series 0 draws the loss icon and 1 the win icon, in the order received. Other
        // values draw nothing, although the choice of icon above the test would give them the win
        // icon.
        for (int result : member.Series) {
            const engine::Template& icon = result == 0 ? lossIcon : winIcon;
            if ((result == 0 || result == 1) && icon && view->series) engine::Instantiate(icon, view->series.Get());
        }
    }
}

// ---- TourneyManager

void TourneyManager::OnEnable() {
    Instance = this;
    if (closeButton) {
        closeButton->onClick.RemoveAllListeners();
        closeButton->onClick.AddListener([] { Kestrune::GameController::Instance().LoadScene("City"); });
    }
    GetStatic();
}

void TourneyManager::OnDestroy() {
    // Guarded so that destroying an old popup doesn't clear the pointer after a newer one has
    // taken it over.
    if (Instance == this) Instance = nullptr;
}

// Chains the opening requests. Passing init as true keeps the choosers out of the schedule
// request, since they have not been filled yet.
void TourneyManager::GetStatic() {
    engine::Ref<TourneyManager> self(this);
    UpdateScheduler(
        [self](bool success) {
            if (!self || !success) return;
            // The choosers must be filled before the standings are requested, because
            // GetTourneyStanding reads its division and group from them.
            if (self->dropdowns) {
                self->dropdowns->DropdownFulfill(self->MyDivision, self->MyGroup);
                engine::Log::Write("VALUES : " + std::to_string(self->dropdowns->CurrentDivision()) + " --- " +
                                   std::to_string(self->dropdowns->CurrentGroup()));
            }
            if (self->standings) {
                self->standings->RequestedDivision = std::to_string(self->MyDivision);
                self->standings->RequestedGroup = std::to_string(self->MyGroup);
                self->standings->GetTourneyStanding();
            }
            IOManager::Instance().SendNewRequest<Kestrune::Tourney::TourneyRewardsResponse>(
                "ShowInfoTourney.do", std::make_shared<SimpleData>(),
                [self](std::shared_ptr<Kestrune::Tourney::TourneyRewardsResponse> answer) {
                    // An answer without rewards leaves the earlier ones in place.
                    if (self && answer->TourneyRewards) self->rewards = *answer->TourneyRewards;
                });
        },
        true);
}

// With init false the request names the chosen division and group; with init true it keeps the
// record's defaults. isDone runs after TakeSchedule, so it can rely on the new fields, but it
// isn't called if the popup is gone by then.
void TourneyManager::UpdateScheduler(std::function<void(bool)> isDone, bool init) {
    auto request = std::make_shared<Kestrune::Tourney::TourneyScheduleRequest>();
    if (!init && dropdowns) {
        request->Division = dropdowns->CurrentDivision();
        request->Group = dropdowns->CurrentGroup();
    }
    engine::Ref<TourneyManager> self(this);
    IOManager::Instance().SendNewRequest<Kestrune::Tourney::TourneyScheduleResponse>(
        "ShowScheduleTourney.do", request,
        [self, isDone, request](std::shared_ptr<Kestrune::Tourney::TourneyScheduleResponse> answer) {
            // The session id travels in the request; only the choice is logged.
            engine::Log::Write("Tourney: ShowScheduleTourney.do division " + std::to_string(request->Division) +
                               ", group " + std::to_string(request->Group));
            engine::Log::Write("Tourney: schedule of " +
                               std::to_string(answer->Battles ? answer->Battles->size() : 0) + " battles");
            if (!self) return;
            self->TakeSchedule(*answer);
            // Success arrives as text; if it can't be read as a boolean it counts as failure.
            if (isDone) isDone(IOManager::ReadBooleanText(answer->Success).value_or(false));
        });
}

void TourneyManager::TakeSchedule(const Kestrune::Tourney::TourneyScheduleResponse& answer) {
    LastDivision = answer.LastDivision;
    LastRound = answer.LastRound;
    LastGroup = answer.LastGroup;
    Round = answer.Round;
    // Keeps the number as sent, where 0 or less means no division, while the next two lines raise
    // division and group to at least 1 so they can be used as choices.
    ReportedDivision = answer.MyDivision;
    MyDivision = std::max(1, answer.MyDivision);
    MyGroup = std::max(1, answer.MyGroup);
    MyArmies = answer.MyArmies;
    Battles = answer.Battles.value_or(std::vector<Kestrune::Tourney::BattleResult>{});
    // The backward search below depends on this ascending order by round.
    std::sort(Battles.begin(), Battles.end(), [](const auto& a, const auto& b) { return a.Round < b.Round; });
    // Starts from the current round and is replaced by the highest round holding a battle that is
    // not "READY". With rounds 1, 2 and 3 where only 3 is "READY", the result is 2. If there are
    // no battles, or all are "READY", the current round stays.
    LastPlayedRound = Round;
    for (auto it = Battles.rbegin(); it != Battles.rend(); ++it)
        if (it->State != "READY") {
            LastPlayedRound = it->Round;
            break;
        }
    engine::Log::Write("Last Played Round  = " + std::to_string(LastPlayedRound));
    if (dropdowns) {
        dropdowns->lastDivision = LastDivision;
        dropdowns->lastGroup = LastGroup;
    }
}

}  // namespace Orvenna_Main::Scripts::Tourney

// ---- ActivitiesScene

void ActivitiesScene::Start() {
    OpenPopup<TourneyManager>("Tourney");
}

namespace {

engine::Text* Label(engine::GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size,
                    float fontSize) {
    return ui::AddText(ui::Child(parent, name, at, size), "", fontSize);
}

engine::GameObject* TourneyColumn(engine::GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size) {
    auto* list = ui::Child(parent, name, at, size);
    auto* column = list->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 10;
    // Control and expansion are off so that rows keep the size they were built or fitted with
    // instead of being stretched to fill the column.
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    return list;
}

void RegisterStandingTemplates() {
    engine::Resources::Register(TourneyPlayersList::kTemplate, [] {
        auto* root = ui::Child(nullptr, "TourneyPlayersList", {0, 0}, {1250, 110});
        auto* row = root->AddComponent<TourneyPlayersList>();
        // Starts fully transparent; ShowMembers sets the tint through this reference.
        row->image = ui::AddImage(root, {0, 0, 0, 0});
        row->position = Label(root, "position", {-560, 0}, {100, 90}, 40);
        row->playerName = Label(root, "playerName", {-280, 0}, {440, 90}, 40);
        row->fights = Label(root, "fights", {0, 0}, {110, 90}, 40);
        row->wins = Label(root, "wins", {120, 0}, {110, 90}, 40);
        row->defeats = Label(root, "defeats", {240, 0}, {110, 90}, 40);
        auto* series = ui::Child(root, "series", {470, 0}, {320, 80});
        // Lays the win and loss icons side by side as ShowMembers adds them.
        series->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 4;
        row->series = series->transform();
        return root;
    });
    engine::Resources::Register("Tourney/WinIcon", [] {
        auto* root = ui::Child(nullptr, "WinIcon", {0, 0}, {50, 50});
        ui::AddImage(root, engine::Color::green(), false);
        ui::AddText(root, "W", 32);
        return root;
    });
    engine::Resources::Register("Tourney/LossIcon", [] {
        auto* root = ui::Child(nullptr, "LossIcon", {0, 0}, {50, 50});
        ui::AddImage(root, engine::Color::red(), false);
        ui::AddText(root, "L", 32);
        return root;
    });
}

}  // namespace

void TourneyManager::RegisterTemplate() {
    // Row templates are registered first because the popup's builder below loads them by name.
    RegisterStandingTemplates();
    Kestrune::RegisterTourneyTabTemplates();
    engine::Resources::Register("_Popups/Tourney", [] {
        namespace TUi = Kestrune::TourneyUi;
        using Kestrune::AccountPopups::AddButton;
        auto* root = engine::GameObject::CreateUI("Tourney");
        auto* popup = root->AddComponent<TourneyManager>();
        auto* window = Kestrune::GuildUi::BuildWindow(popup, root, {1400, 2450}, "Tourney");
        popup->closeButton = AddButton(window, "closeButton", {590, 1120}, "X", {130, 130});

        auto* chooser = ui::Child(window, "Dropdowns", {0, 980}, {1300, 120});
        auto* dropdowns = chooser->AddComponent<::Dropdowns>();
        ui::AddText(ui::Child(chooser, "DivisionTitle", {-560, 0}, {200, 80}), "Division", 36);
        dropdowns->division = TUi::AddDropdown(chooser, "DivisionDropdown", {-340, 0}, {200, 100});
        ui::AddText(ui::Child(chooser, "GroupTitle", {-120, 0}, {200, 80}), "Group", 36);
        dropdowns->group = TUi::AddDropdown(chooser, "GroupDropdown", {100, 0}, {200, 100});
        dropdowns->selectButton = AddButton(chooser, "selectButton", {450, 0}, "Select", {300, 110});
        // Linked before the standings page is made, since Tourney::OnEnable looks for the Select
        // button through the manager's dropdowns.
        popup->dropdowns = dropdowns;

        auto* bar = Kestrune::GUI::BuildTabBar(window, "Tabs", {0, 850}, {1300, 120});
        std::vector<engine::GameObject*> contents;
        // Adds a tab and its page together, so the order of the calls is the order of the tabs and
        // of ContentTabs. The first call supplies the tab that starts as current.
        auto content = [&](const char* label, const char* name) {
            if (engine::GameObject* tab = Kestrune::GUI::AddTemplateTab(bar, label)) {
                tab->name = label;
                if (!bar->currentTab) bar->currentTab = tab->transform();
            }
            auto* page = ui::Child(window, name, {0, -150}, {1300, 1850});
            // Must come before the push_back: the list is empty only on the first call, so only
            // the first page starts visible.
            page->SetActive(contents.empty());
            contents.push_back(page);
            bar->ContentTabs.emplace_back(page);
            return page;
        };

        auto* standingsPage = content("Standings", "StandingsTab");
        auto* standings = standingsPage->AddComponent<Tourney>();
        // The column titles are one string spaced out to sit over the labels of the row template,
        // so moving a label there means adjusting the spaces here.
        ui::AddText(ui::Child(standingsPage, "Header", {0, 870}, {1250, 80}),
                    "#      Player                 Fights   Wins   Defeats   Series", 34);
        standings->rows = TourneyColumn(standingsPage, "Rows", {0, -50}, {1250, 1750})->transform();
        standings->rowTemplate = engine::Resources::Load(TourneyPlayersList::kTemplate);
        standings->winIcon = engine::Resources::Load("Tourney/WinIcon");
        standings->lossIcon = engine::Resources::Load("Tourney/LossIcon");
        popup->standings = standings;

        auto* schedulePage = content("Schedule", "ScheduleTab");
        auto* schedule = schedulePage->AddComponent<TourneySchedule>();
        auto* scheduleChecks = ui::Child(schedulePage, "CheckboxHolder", {-400, 860}, {450, 100});
        schedule->onlyMine = TUi::AddToggle(scheduleChecks, "OnlyMine", {0, 0}, "Only mine");
        auto* scheduleRounds = ui::Child(schedulePage, "RoundHolder", {300, 860}, {600, 110});
        schedule->rounds = Orvenna_Main::Scripts::GUI::BuildPages(scheduleRounds, "Rounds", {0, 0});
        schedule->rows = TourneyColumn(schedulePage, "Rows", {0, -60}, {1250, 1700})->transform();
        schedule->rowTemplate = engine::Resources::Load(TourneyScheduleList::kTemplate);

        auto* resultsPage = content("Results", "ResultsTab");
        auto* results = resultsPage->AddComponent<TourneyResults>();
        auto* mineHolder = ui::Child(resultsPage, "MineHolder", {-450, 860}, {420, 100});
        results->ShowMineCheckBox = TUi::AddToggle(mineHolder, "OnlyMine", {0, 0}, "Only mine");
        auto* showHolder = ui::Child(resultsPage, "ShowHolder", {-20, 860}, {420, 100});
        results->ShowResultsCheckBox = TUi::AddToggle(showHolder, "ShowResults", {0, 0}, "Show results");
        // Ticks the box without raising its change event, as the rounds, rows and row template of
        // this tab are assigned only further down.
        results->ShowResultsCheckBox->SetIsOnWithoutNotify(true);
        auto* resultRounds = ui::Child(resultsPage, "RoundHolder", {420, 860}, {500, 110});
        results->rounds = Orvenna_Main::Scripts::GUI::BuildPages(resultRounds, "Rounds", {0, 0});
        results->rows = TourneyColumn(resultsPage, "Rows", {0, -60}, {1250, 1700})->transform();
        results->rowTemplate = engine::Resources::Load(TourneyResultManager::kTemplate);

        auto* rewardsPage = content("Rewards", "RewardsTab");
        auto* rewardsTab = rewardsPage->AddComponent<TourneyRewardsTab>();
        rewardsTab->rows = TourneyColumn(rewardsPage, "Rows", {0, 0}, {1250, 1800})->transform();
        rewardsTab->rowTemplate = engine::Resources::Load(Kestrune::RewadSlotUI::kTemplate);
        return root;
    });
}

void ActivitiesScene::RegisterScene() {
    // The scene opens the popup as soon as it starts, so the popup's template has to be registered
    // along with it.
    TourneyManager::RegisterTemplate();
    engine::SceneManager::Register("ActivitiesScene", [](engine::Scene&) {
        Kestrune::SceneBuild::Frame frame;
        // Fills the frame, whose panel the background on the next line is attached to.
        Kestrune::SceneBuild::BuildScene<ActivitiesScene>("ActivitiesScene", &frame);
        ui::AddImage(ui::Stretched(frame.panel, "Background"), {0.08f, 0.1f, 0.12f, 1}, false);
    });
}

// The readers and writers of the records declared in the header.
namespace Orvenna_Main::Scripts::Tourney {
KESTRUNE_RECORD_IO(TourneyMember);
KESTRUNE_RECORD_IO(Tourney::TourneyInfoDataRequest);
KESTRUNE_RECORD_IO(Tourney::TourneyInfoDataResponse);
}  // namespace Orvenna_Main::Scripts::Tourney
