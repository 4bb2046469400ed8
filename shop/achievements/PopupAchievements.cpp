/*
 * Fills one list of rows for four tabs and handles the clicks on those rows. A tab's fill method
 * takes a new request number and empties the list; all but the achievements tab, which draws the
 * player's own list, then ask the server and build rows when the answer arrives with the number
 * still current. A claim goes to the server first, and most claims then run the tab's fill again
 * instead of editing rows, while a collected mail changes its row in place. The list under Content
 * and the request counter are the state the tabs share. The template builder at the end makes the
 * objects and ties each tab button to its fill method.
 */
#include "shop/achievements/PopupAchievements.h"

#include <algorithm>
#include <string>

#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/player/Player.h"
#include "model/player/TimerRuntime.h"
#include "records/AchievementRecords.h"
#include "records/MailRecords.h"

using Kestrune::AchievementRuntime;
using Kestrune::DailyTask;
using Kestrune::GameController;
using Kestrune::IOManager;
using Kestrune::Player;

// ShowBonuses calls this hook from the callback that opens the offer popup, so this code fills
// that popup without knowing its class.
engine::Hook<void(Popup*, std::shared_ptr<Kestrune::Shop::RuntimeOfferLot>)> PopupAchievements::PopulateOfferInfo(
    std::string("PopupAchievements: the offer popup is not built yet"));

namespace {

// Success arrives as text. A text that does not read as true counts as failure, so callers need no
// separate case for an odd value.
bool Succeeded(const std::string& success) { return IOManager::ReadBooleanText(success) == true; }
std::string Tr(const char* key) { return GameController::Instance().GetTranslate(key); }
// Both overloads accept null, so a popup or row with an unassigned reference skips that element
// instead of crashing.
void Show(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
// Bytes to a colour.
engine::Color Rgba(int r, int g, int b, int a) { return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255}; }

}  // namespace

namespace Kestrune {

// Orders by the amount still missing: 7 of 10 leaves 3 and comes before 1 of 5, which leaves 4.
// Progress beyond the goal gives a negative rest, so 12 of 10 counts as -2 and comes first of all
// three. The comparison reads through the pointers, so the list must not hold null.
void SortAchievements(std::vector<std::shared_ptr<AchievementRuntime>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a->Needed - a->Progress < b->Needed - b->Progress;
    });
    // Runs after the sort and is stable, so the open and the collected group both keep the
    // nearest-first order from above.
    std::stable_partition(list.begin(), list.end(), [](const auto& a) { return !a->Collected; });
}

// Works on a copy, so the answer's list stays as it came. With types P1, P2, P3 and none active
// the result is P2, P1, P3; with P3 active it is P3, P1, P2.
std::vector<DailyTask> OrderPremiumBonuses(const std::vector<DailyTask>& premium) {
    std::vector<DailyTask> out = premium;
    const bool anyActive = std::any_of(out.begin(), out.end(), [](const DailyTask& t) { return t.Activated; });
    // Once one bonus is active its type no longer matters. Both branches are stable, so the rest
    // keep the server's order.
    if (anyActive)
        std::stable_partition(out.begin(), out.end(), [](const DailyTask& t) { return t.Activated; });
    else
        std::stable_partition(out.begin(), out.end(), [](const DailyTask& t) { return t.Type == "P2"; });
    return out;
}

// Takes the list by value so that a caller can move its own in.
std::vector<Mail::MailData> SortMailsNewestFirst(std::vector<Mail::MailData> mails) {
    // Ids are text but compared as numbers: "10" comes before "9", which a text comparison would
    // reverse. Mails with equal numbers keep the order they arrived in.
    std::stable_sort(mails.begin(), mails.end(), [](const Mail::MailData& a, const Mail::MailData& b) {
        return AchievementRuntime::ReadInt(a.Id) > AchievementRuntime::ReadInt(b.Id);
    });
    return mails;
}

}  // namespace Kestrune

void PopupAchievements::OnEnable() {
    Popup::OnEnable();
    // The default tab fills the list.
    if (tabController) tabController->RefreshActiveTab();
}

// Fits the template to the popup's own size: first the width of the main group's children, then
// the height of the scroll area. A missing reference ends the work at that point and leaves the
// remaining sizes as built.
void PopupAchievements::Start() {
    Popup::Start();
    auto* self = dynamic_cast<engine::RectTransform*>(transform());
    if (!self || !mainVerticalLayoutGroup) return;
    const engine::Vector2 size = self->sizeDelta;
    auto* group = mainVerticalLayoutGroup->transform();
    for (int i = 0; i < group->childCount(); ++i)
        if (auto* child = dynamic_cast<engine::RectTransform*>(group->GetChild(i))) child->sizeDelta.x = size.x;
    if (!Content || !tabController) return;
    // The scroll area has no field of its own. It is found as Content's grandparent, which relies
    // on the Scroll, Viewport, Content nesting made in BuildPopupAchievements; another level in
    // between would resize the wrong object.
    auto* scroll = Content->transform()->parent() ? Content->transform()->parent()->parent() : nullptr;
    auto* tabs = dynamic_cast<engine::RectTransform*>(tabController->transform());
    // The list gets what the tab bar leaves, less a gap of 10: a popup 2400 high with a bar of 140
    // leaves 2250.
    if (auto* area = dynamic_cast<engine::RectTransform*>(scroll); area && tabs)
        area->sizeDelta.y = size.y - tabs->sizeDelta.y - 10;
}

// The state request does not depend on the popup still being open, while the check keeps a second
// click from closing it twice.
void PopupAchievements::OnCloseButtonClick() {
    IOManager::Instance().UpdatePlayerState();
    if (!IsClosed()) Close();
}

// Brings the popup to the neutral state that each view starts from: badges by the player's
// counters, no empty-list text, no back button, no rows. A view that needs one of these switches
// it on afterwards, so this call has to come before the view's own Show calls.
void PopupAchievements::ClearContent() {
    const auto& n = Player::Instance().Notification;
    Show(taskAlarmer.Get(), n.DailyTasks > 0);
    Show(bonusesAlarmer.Get(), n.Bonuses > 0);
    Show(achievementsAlasmer.Get(), n.Achievements > 0);
    Show(rewardsAlarmer.Get(), n.Rewards > 0);
    Show(noRewardsText.Get(), false);
    Show(BackButton.Get(), false);
    if (!Content) return;
    // Child 0 is taken again and again until none is left. This needs the immediate destroy: one
    // put off to the end of the frame would leave the count unchanged and the loop would not end.
    auto* content = Content->transform();
    while (content->childCount() > 0) engine::Object::DestroyImmediate(content->GetChild(0)->gameObject());
}

// Reads the rows from the object tree on each call, so there is no second list to keep in step
// with ClearContent and AddRow. Children without the row component are left out.
std::vector<PopupAchievements::Row*> PopupAchievements::Rows() const {
    std::vector<Row*> out;
    if (!Content) return out;
    for (int i = 0; i < Content->transform()->childCount(); ++i)
        if (auto* r = Content->transform()->GetChild(i)->GetComponent<Row>()) out.push_back(r);
    return out;
}

// Appends at the end of the list, so the order of calls is the order on screen. Gives null when
// there is no Content, which the callers answer by skipping that entry.
PopupAchievements::Row* PopupAchievements::AddRow() {
    return Content ? engine::Instantiate<Row>(row, Content->transform()) : nullptr;
}

// --- achievements -------------------------------------------------------------------------------

void PopupAchievements::PopulateWithAchievementInfo(bool needSort) {
    // Nothing is requested here, yet the number is still advanced: an answer under way for another
    // tab then no longer counts as current and cannot put its rows over the achievements.
    NextRequest();
    ClearContent();
    auto& list = Player::Instance().Achievments;
    // Sorts the player's list itself, so the order lasts beyond this call. The back button passes
    // false and thereby returns to the same order the player left.
    if (needSort) Kestrune::SortAchievements(list);
    engine::Ref<PopupAchievements> self(this);
    bool claimable = false;
    for (const auto& achievement : list) {
        if (!achievement) continue;
        Row* r = AddRow();
        if (!r) continue;
        r->PopulateWithInfo(achievement);
        claimable = claimable || achievement->CanBeClaimed();
        // A collected achievement shows its mark in place of both buttons and gets no click
        // handlers, so the rest of the loop body is for open ones.
        if (achievement->Collected) {
            Show(r->SeeAllButton.Get(), false);
            Show(r->GetItButton.Get(), false);
            Show(r->CollectedText.Get(), true);
            continue;
        }
        // The handlers hold the shared pointer, which keeps this achievement alive even if the
        // player's list is replaced before the click. The popup is held by a Ref and tested first,
        // since the handler does not keep it alive.
        if (r->SeeAllButton)
            r->SeeAllButton->onClick.AddListener([self, achievement] {
                if (self) self->PopulateWithAchievementChainInfo(achievement);
            });
        if (r->GetItButton)
            r->GetItButton->onClick.AddListener([self, achievement] {
                if (self) self->Claim(achievement);
            });
    }
    // Replaces the state ClearContent took from the counter with what the rows show: the badge is
    // on when at least one of them can be claimed.
    Show(achievementsAlasmer.Get(), claimable);
}

// Claims in two steps: the reward is requested, then the whole list is fetched again. The first
// answer's content is not looked at, because the second one tells what the server holds now.
void PopupAchievements::Claim(std::shared_ptr<AchievementRuntime> achievement) {
    auto request = std::make_shared<ObtainAchievmentRequest>();
    request->achievementID = achievement->ID;
    engine::Ref<PopupAchievements> self(this);
    StartCoroutine(IOManager::Instance().SendRequest<EmptyResponseOld>(
        "ObtainAchievementReward.do", request, [self](std::shared_ptr<EmptyResponseOld>) {
            if (!self) return;
            IOManager::Instance().SendNewRequest<Kestrune::AchievementsResponse>(
                "ShowAchievements.do", std::make_shared<SimpleData>(),
                [self](std::shared_ptr<Kestrune::AchievementsResponse> answer) {
                    // On failure the player's list and the rows stay as they are.
                    if (!Succeeded(answer->Success)) return;
                    // The player's data is updated before the popup is tested, so the new list is
                    // kept even when the popup is gone by then.
                    AchievementRuntime::ReplaceList(Player::Instance().Achievments, answer->Achievements);
                    if (self) self->PopulateWithAchievementInfo(true);
                });
        }));
}

// Shows the steps of one achievement in place of the list. The old rows stay until a good answer
// arrives, since clearing happens in the callback; a failed or outdated answer therefore changes
// nothing on screen.
void PopupAchievements::PopulateWithAchievementChainInfo(std::shared_ptr<AchievementRuntime> parent) {
    if (!parent) return;
    const int request = NextRequest();
    auto data = std::make_shared<AchievementChainData>();
    data->achievementID = std::to_string(parent->ID);
    engine::Ref<PopupAchievements> self(this);
    IOManager::Instance().SendNewRequest<Kestrune::AchievementsResponse>(
        "ShowAchievementsChain.do", data, [self, parent, request](std::shared_ptr<Kestrune::AchievementsResponse> answer) {
            if (!self || !self->Current(request) || !Succeeded(answer->Success)) return;
            self->ClearContent();
            std::vector<std::shared_ptr<AchievementRuntime>> steps;
            // The answer gives just ids; the rest of a step comes from the static data, and an id
            // not found there is dropped. Each step is a new object with the parent's progress, so
            // the player's own achievements are not touched.
            for (const auto& entry : answer->Chain)
                if (const auto* known = AchievementRuntime::Static(AchievementRuntime::ReadInt(entry.id)))
                    steps.push_back(std::make_shared<AchievementRuntime>(*known, parent->Progress));
            for (const auto& step : steps) {
                engine::Log::Write("REWARD COUNT = " + std::to_string(step->Rewards.size()));
                Row* r = self->AddRow();
                if (!r) continue;
                r->PopulateWithInfo(step);
                Show(r->SeeAllButton.Get(), false);
                Show(r->GetItButton.Get(), false);
                // Whether a step is done follows from the shared progress: at 30, a step needing
                // 10 shows the mark and one needing 50 does not. Steps are for viewing, hence both
                // buttons are hidden.
                Show(r->CollectedText.Get(), step->Progress >= step->Needed);
            }
            if (!self->BackButton) return;
            Show(self->BackButton.Get(), true);
            // The back button outlives the rows, so the handler from an earlier chain view has to
            // go first; otherwise one click would rebuild the list once for each view opened.
            self->BackButton->onClick.RemoveAllListeners();
            self->BackButton->onClick.AddListener([self] {
                if (self) self->PopulateWithAchievementInfo(false);
            });
        });
}

// --- daily tasks --------------------------------------------------------------------------------

void PopupAchievements::PopulateWithTasks() {
    // Reads the Tasks part of an answer that also carries the bonuses. The list is emptied at
    // once, so it stays blank until the answer comes, or until another fill if the answer fails.
    const int request = NextRequest();
    ClearContent();
    engine::Ref<PopupAchievements> self(this);
    IOManager::Instance().SendNewRequest<Kestrune::DailyBonusesResponse>(
        "/api/ShowDailyTasks", std::make_shared<SimpleData>(),
        [self, request](std::shared_ptr<Kestrune::DailyBonusesResponse> answer) {
            if (!self || !self->Current(request) || !Succeeded(answer->Success)) return;
            for (const DailyTask& task : answer->Tasks) {
                Row* r = self->AddRow();
                if (!r) continue;
                // The name joins a kind and the id, so task 7 gets "DailyTask7" and does not share
                // a name with daily bonus 7, which gets "DailyBonus7".
                if (r->timer)
                    r->timer->PopulateWithInfo(
                        Kestrune::TimerRuntime::Create(task.RemainingTime, "DailyTask" + std::to_string(task.Id)), false);
                r->PopulateWithInfo(task);
                if (!r->GetItButton) continue;
                // The id is copied because the task belongs to the answer, which may be gone by
                // the time of the click.
                r->GetItButton->onClick.AddListener([self, id = task.Id] {
                    auto claim = std::make_shared<ObtainBonusesRequest>();
                    claim->taskID = id;
                    // Whatever the answer says, the tab shows what the server has now.
                    IOManager::Instance().SendNewRequest<EmptyResponse>("/api/ObtainDailyTask", claim,
                                                                        [self](std::shared_ptr<EmptyResponse>) {
                                                                            if (self) self->PopulateWithTasks();
                                                                        });
                });
            }
        });
}

// --- bonuses ------------------------------------------------------------------------------------

void PopupAchievements::PopulateWithBonuses() {
    // Requests the same data as the tasks tab and hands the answer to ShowBonuses. That method
    // gets a reference that holds for the call, so its click handlers copy what they need.
    const int request = NextRequest();
    ClearContent();
    engine::Ref<PopupAchievements> self(this);
    IOManager::Instance().SendNewRequest<Kestrune::DailyBonusesResponse>(
        "/api/ShowDailyTasks", std::make_shared<SimpleData>(),
        [self, request](std::shared_ptr<Kestrune::DailyBonusesResponse> answer) {
            if (self && self->Current(request) && Succeeded(answer->Success)) self->ShowBonuses(*answer);
        });
}

// Names the bonus by type alone, without an id: daily rows send "B", premium rows their own Type.
// The answer is not read; the tab is fetched anew, which also brings the rows to the server's
// state after a refusal.
void PopupAchievements::ObtainBonus(const std::string& type) {
    auto claim = std::make_shared<ObtainBonusesRequest>();
    claim->type = type;
    engine::Ref<PopupAchievements> self(this);
    IOManager::Instance().SendNewRequest<Kestrune::DailyBonusesResponse>(
        "/api/ObtainDailyBonus", claim, [self](std::shared_ptr<Kestrune::DailyBonusesResponse>) {
            if (self) self->PopulateWithBonuses();
        });
}

// Appends the daily rows and then the premium ones, and expects the list to be empty already. In
// both loops the general fill of the row comes first, and the titles, labels and button states set
// after it replace what it wrote.
void PopupAchievements::ShowBonuses(const Kestrune::DailyBonusesResponse& answer) {
    engine::Ref<PopupAchievements> self(this);
    for (const DailyTask& bonus : answer.Bonuses) {
        Row* r = AddRow();
        if (!r) continue;
        if (r->timer)
            r->timer->PopulateWithInfo(
                Kestrune::TimerRuntime::Create(bonus.RemainingTime, "DailyBonus" + std::to_string(bonus.Id)), false);
        r->PopulateWithInfo(bonus);
        if (r->Name) r->Name->SetText(Tr("Daily Bonus"));
        if (r->Description) r->Description->SetText(Tr("Play game every day and receive Rewards for it"));
        if (r->AvatarText) r->AvatarText->SetText(Tr("Day") + " " + std::to_string(bonus.DayNumber));
        if (r->GetItButton) {
            // An obtained bonus keeps its row but loses its button.
            Show(r->GetItButton.Get(), !bonus.Obtained);
            r->GetItButton->onClick.RemoveAllListeners();
            r->GetItButton->onClick.AddListener([self] {
                if (self) self->ObtainBonus("B");
            });
        }
        // The background tells the two kinds apart: brown here, blue for the premium rows. An
        // alpha of 210 out of 255 is about 0.82, so a little of what lies behind shows through.
        if (r->background) r->background->color = Rgba(70, 35, 10, 210);
    }
    // Emptied before the premium loop so that it pairs bonuses with rows of this fill and none
    // from an earlier one.
    _subscriptions.clear();
    for (const DailyTask& bonus : Kestrune::OrderPremiumBonuses(answer.PremiumBonuses)) {
        Row* r = AddRow();
        if (!r) continue;
        if (r->timer)
            r->timer->PopulateWithInfo(
                Kestrune::TimerRuntime::Create(bonus.RemainingTime, "Premium Bonus" + std::to_string(bonus.Id)), false);
        r->PopulateWithInfo(bonus);
        if (r->Name) r->Name->SetText(Tr("Premium Bonus"));
        if (r->Description) r->Description->SetText(Tr("Play game every day and receive Rewards for it"));
        // An active bonus with 3 days left reads "3" followed by the translated "Days left"; an
        // inactive one has no count to show.
        if (r->AvatarText)
            r->AvatarText->SetText(bonus.Activated ? std::to_string(bonus.DaysLeft) + " " + Tr("Days left")
                                                   : Tr("Every day"));
        if (r->GetItButton) {
            Show(r->GetItButton.Get(), !bonus.Obtained);
            // Written after PopulateWithInfo, for an inactive bonus offers activation on the
            // button where an active one offers its reward.
            if (!bonus.Activated) r->SetGetItLabel(Tr("ACTIVATE"));
            r->GetItButton->onClick.RemoveAllListeners();
            // One button with two uses: an active bonus is claimed, an inactive one leads to the
            // offer that sells it. The bonus is captured by value because the ordered list it
            // comes from ends with this loop.
            r->GetItButton->onClick.AddListener([self, bonus] {
                if (!self) return;
                if (bonus.Activated) {
                    self->ObtainBonus(bonus.Type);
                    return;
                }
                // Without an offer there is nowhere to lead, so the click has no effect and this
                // popup stays open.
                if (!bonus.SpecialOffer) return;
                // The offer is copied into an object of its own, and the callback captures nothing
                // else. It can therefore run after this popup has closed and its rows are gone.
                auto offer = std::make_shared<Kestrune::Shop::RuntimeOfferLot>(*bonus.SpecialOffer);
                if (auto* scene = GameController::Instance().scene())
                    scene->OpenPopupUsingQue<Popup>("PopupOfferInfo", [offer](Popup* popup) {
                        if (popup) PopulateOfferInfo(popup, offer);
                    });
                if (!self->IsClosed()) self->Close();
            });
        }
        if (r->background) r->background->color = Rgba(0, 55, 95, 200);
        _subscriptions.emplace_back(bonus, engine::Ref<Row>(r));
    }
}

// --- reward mails -------------------------------------------------------------------------------

void PopupAchievements::PopulateWithMailRewards() {
    // The same steps as the other server tabs, but the rewards part of the answer is optional:
    // when it is absent the list is treated as empty.
    const int request = NextRequest();
    ClearContent();
    engine::Ref<PopupAchievements> self(this);
    IOManager::Instance().SendNewRequest<Kestrune::Mail::CheckMailsResponse>(
        "CheckMail.do", std::make_shared<SimpleData>(),
        [self, request](std::shared_ptr<Kestrune::Mail::CheckMailsResponse> answer) {
            if (!self || !self->Current(request)) return;
            std::vector<Kestrune::Mail::MailData> mails;
            if (answer->Rewards) mails = answer->Rewards->Mails;
            // With no mails the badge goes off and the text appears, whatever the counter said
            // when ClearContent ran.
            if (mails.empty()) {
                Show(self->rewardsAlarmer.Get(), false);
                Show(self->noRewardsText.Get(), true);
                return;
            }
            for (const auto& mail : Kestrune::SortMailsNewestFirst(std::move(mails))) {
                Row* r = self->AddRow();
                if (!r) continue;
                r->PopulateWithInfo(mail);
                // The row is passed on as a Ref because the list can be rebuilt between the click
                // and the answer to it; CollectMail then finds the Ref empty and leaves the row
                // alone.
                if (r->GetItButton)
                    r->GetItButton->onClick.AddListener([self, id = mail.Id, rowRef = engine::Ref<Row>(r)] {
                        if (self) self->CollectMail(id, rowRef);
                    });
            }
            if (self->GetAllButton) {
                Show(self->GetAllButton.Get(), false);
                self->GetAllButton->onClick.RemoveAllListeners();
                self->GetAllButton->onClick.AddListener([self] {
                    IOManager::Instance().SendNewRequest<EmptyResponseOld>(
                        "ObtainAllMailRewards.do", std::make_shared<SimpleData>(),
                        [self](std::shared_ptr<EmptyResponseOld>) {
                            if (self) self->PopulateWithMailRewards();
                        });
                });
            }
            Show(self->rewardsAlarmer.Get(), true);
        });
}

// Marks the one row as collected instead of fetching the list again, so the other mails stay in
// place. A failed answer leaves the button there for another try.
void PopupAchievements::CollectMail(const std::string& mailId, engine::Ref<Row> collected) {
    auto request = std::make_shared<Kestrune::Mail::GetRewardsfromMailRequest>();
    request->mailID = mailId;
    engine::Ref<PopupAchievements> self(this);
    IOManager::Instance().SendNewRequest<EmptyResponse>(
        "ObtainMailAttachments.do", request, [self, collected](std::shared_ptr<EmptyResponse> answer) {
            if (!Succeeded(answer->Success) || !self) return;
            if (collected) {
                Show(collected->GetItButton.Get(), false);
                Show(collected->CollectedText.Get(), true);
            }
            // The visible mark serves as the record of what is collected, so no separate count is
            // kept. With three mails the first two answers stop at the check below; the third
            // switches the badge off and asks for the player's new state. A row without the mark's
            // text counts as open.
            const auto rows = self->Rows();
            const bool allCollected = std::all_of(rows.begin(), rows.end(), [](Row* r) {
                return r->CollectedText && r->CollectedText->activeSelf();
            });
            if (!allCollected) return;
            Show(self->rewardsAlarmer.Get(), false);
            IOManager::Instance().UpdatePlayerState();
        });
}

// --- template -----------------------------------------------------------------------------------

namespace Kestrune {
namespace {

namespace ui = UiBuild;

// Starts hidden; ClearContent decides from the player's counters when it shows.
engine::GameObject* Badge(engine::GameObject* tab) {
    auto* badge = ui::Child(tab, "Alarm", {110, 45}, {40, 40});
    ui::AddImage(badge, {0.9f, 0.1f, 0.1f, 1}, false);
    ui::AddText(ui::Child(badge, "Text", {0, 0}, {40, 40}), "!", 30);
    badge->SetActive(false);
    return badge;
}

// Builds the popup in code and sets the fields the methods above rely on. The handlers hold a Ref
// to the popup, not a raw pointer, so a click that comes after it is gone does nothing.
engine::GameObject* BuildPopupAchievements() {
    auto* root = engine::GameObject::CreateUI("PopupAchievements");
    auto* popup = root->AddComponent<PopupAchievements>();
    auto* window = PopupFrame::Build(popup, root, {1400, 2400});
    auto* tabs = GUI::BuildTabBar(window, "Tabs", {0, 1100}, {1300, 140});
    tabs->IsTabsLinkedToOneContent = true;
    popup->tabController = tabs;
    engine::Ref<PopupAchievements> self(popup);
    // Each entry names the field for its badge by member pointer, so a single loop can build the
    // tabs and still store each badge where ClearContent looks for it.
    struct TabEntry {
        const char* label;
        engine::Ref<engine::GameObject> PopupAchievements::*badge;
        std::function<void()> fill;
    };
    const TabEntry entries[] = {
        {"Tasks", &PopupAchievements::taskAlarmer, [self] { if (self) self->PopulateWithTasks(); }},
        {"Bonuses", &PopupAchievements::bonusesAlarmer, [self] { if (self) self->PopulateWithBonuses(); }},
        {"Achievements", &PopupAchievements::achievementsAlasmer,
         [self] { if (self) self->PopulateWithAchievementInfo(true); }},
        {"Rewards", &PopupAchievements::rewardsAlarmer, [self] { if (self) self->PopulateWithMailRewards(); }},
    };
    // The tabs appear in the order of the table. The label is also the tab object's name and what
    // the comparison below looks for, so renaming "Achievements" in one place alone would lose the
    // choice of first tab.
    for (const auto& entry : entries) {
        engine::GameObject* tab = GUI::AddTemplateTab(tabs, entry.label);
        if (!tab) continue;
        tab->name = entry.label;
        if (auto* button = tab->GetComponent<engine::Button>()) button->onClick.AddPersistentListener(entry.fill);
        popup->*entry.badge = Badge(tab);
        // The city fetched the achievements before opening: their tab comes first.
        if (std::string(entry.label) == "Achievements") tabs->currentTab = tab->transform();
    }
    // Start climbs from Content through two parents to reach this object, so the three levels must
    // stay as they are.
    auto* scroll = ui::Child(window, "Scroll", {0, -60}, {1300, 2100});
    auto* viewport = ui::Child(scroll, "Viewport", {0, 0}, {1300, 2100});
    auto* content = ui::Child(viewport, "Content", {0, 0}, {1300, 2100});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 10;
    popup->Content = content;
    popup->row = engine::Resources::Load(Orvenna_Main::Scripts::GUI::AchievementUI::kTemplate);
    popup->noRewardsText = ui::Child(window, "NoRewards", {0, 400}, {1000, 80});
    ui::AddText(popup->noRewardsText.Get(), "No rewards yet", 44);
    popup->noRewardsText->SetActive(false);
    // Gets its click handler in the chain view, the one view that shows it.
    popup->BackButton = PopupFrame::AddButton(window, "BackButton", {-500, -1120}, "Back");
    popup->BackButton->gameObject()->SetActive(false);
    popup->GetAllButton = PopupFrame::AddButton(window, "GetAllButton", {500, -1120}, "Get all");
    popup->GetAllButton->gameObject()->SetActive(false);
    auto* exit = ui::Child(window, "CloseButton", {630, 1130}, {110, 110});
    ui::AddImage(exit, {0.55f, 0.36f, 0.12f, 1});
    ui::AddText(ui::Child(exit, "Text", {0, 0}, {100, 100}), "X", 56);
    popup->CloseButton = exit->AddComponent<engine::Button>();
    popup->CloseButton->onClick.AddPersistentListener([self] {
        if (self) self->OnCloseButtonClick();
    });
    return root;
}

}  // namespace

// Registers the row's template together with the popup because the builder loads it by name. The
// builder is passed as a function, so nothing is built at this point.
void RegisterPopupAchievements() {
    Orvenna_Main::Scripts::GUI::AchievementUI::RegisterTemplate();
    engine::Resources::Register("_Popups/PopupAchievements", BuildPopupAchievements);
}

}  // namespace Kestrune
