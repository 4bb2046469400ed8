/*
 * Fills the event popup in two levels: a tab per quest picks the child, and the content tabs pick
 * which of its lists is drawn. PopulateWithInfo builds the quest tabs and taps the first;
 * SelectChild stores the child, asks the server for fresh data and then taps the first content
 * tab. Such a tap goes through ClearContent, which destroys the old rows and waits for them to be
 * gone before ShowRewards or ShowLeadBoard adds new ones. These steps share content and
 * currentChild_, and callbacks hold the popup by engine::Ref because it may be destroyed before
 * they run.
 */
#include "arena/PopupEventLeadboard.h"

#include <string>

#include "campaign/CityTargets.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/login/AccountPopups.h"
#include "core/net/IOManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "model/events/EventRuntime.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "social/GuildUiBuild.h"
#include "social/profile/PopupPlayerInfo.h"
#include "widgets/ScrollList.h"

namespace Kestrune {
namespace {

// Gives 0 for a missing object or one without a rect, which FitRowWidth takes as a sign to keep
// the row's own width.
float Width(const engine::GameObject* of) {
    auto* rect = of ? of->rectTransform() : nullptr;
    return rect ? rect->sizeDelta.x : 0;
}

void FitRowWidth(engine::GameObject* row, float width) {
    if (auto* rect = row->rectTransform(); rect && width > 0) rect->sizeDelta.x = width;
}

// Runs the tab's click listeners as a tap would, so code and player choose a tab by the same path.
void Click(engine::GameObject* tab) {
    if (auto* button = tab ? tab->GetComponent<engine::Button>() : nullptr) button->onClick.Invoke();
}

// Moves the content so that the given row comes to the top of the view. With a null row the
// content stays where it is, which after ClearContent is the start of the list.
void AnchorTo(engine::Transform* content, const engine::Component* row) {
    const float top = ScrollList::TopOf(content, row);  // lays the rows out first
    if (!content || !row) return;
    if (auto* rect = content->gameObject()->rectTransform()) rect->localPosition.y = top;
}

}  // namespace

void PopupEventLeadboard::Start() {
    Popup::Start();
    engine::Ref<PopupEventLeadboard> self(this);
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            if (self) self->Close();
        });
}

void PopupEventLeadboard::OnEnable() { SetCardPreviews(false); }

void PopupEventLeadboard::OnDestroy() { SetCardPreviews(true); }

// Draws the header and both tab rows for an event; a null event is stored and nothing else
// changes. It can be called again for another event, as the old quest tabs are removed and the map
// is rebuilt.
void PopupEventLeadboard::PopulateWithInfo(std::shared_ptr<EventRuntime> event) {
    eventRuntime = std::move(event);
    if (!eventRuntime) return;
    if (header) {
        header->prefix = eventRuntime->Name + " ";
        header->PopulateWithInfo(eventRuntime->EndTimer, true);
    }
    // Done before the quest tabs, since picking a quest ends in a tap on the first content tab and
    // that tap needs its listener.
    AddTabListners();
    // The keys are plain addresses of children owned by the event, so entries of an earlier event
    // must not outlive it.
    tabsByChild.clear();
    std::vector<engine::GameObject*> tabs;
    if (childTabs && childTabs->TabGridPanel) {
        engine::Transform* panel = childTabs->TabGridPanel.Get();
        // Destroyed objects leave at the end of the frame: move them out so the new row stands alone.
        while (panel->childCount() > 0) {
            engine::GameObject* old = panel->GetChild(0)->gameObject();
            // Detaching lowers childCount at once, which is what lets the loop end; Destroy alone
            // would leave the count unchanged in this frame.
            old->transform()->SetParent(nullptr);
            engine::Object::Destroy(old);
        }
        engine::Ref<PopupEventLeadboard> self(this);
        for (const auto& child : eventRuntime->Children) {
            if (!child || child->Type == "SHOP" || child->Type == "NONE") continue;
            // The weak pointer keeps the tab's listener from holding the quest alive; once the
            // quest is gone, the tap does nothing.
            std::weak_ptr<EventRuntime> weak = child;
            engine::GameObject* tab = childTabs->AddTab(child->Name, GUI::TabController::ClickEvent([self, weak] {
                if (auto picked = weak.lock(); picked && self) self->SelectChild(picked);
            }));
            if (!tab) continue;
            tabs.push_back(tab);
            auto* look = tab->GetComponent<TabWithIcon>();
            const ResourceRuntime* counter = child->CounterResource.get();
            // A tab without an icon, a counter or a picture name keeps its plain look and gets no
            // entry in tabsByChild, so RefreshAlarm passes over it.
            if (!look || !look->icon || !counter || counter->graphicPartName.empty()) continue;
            auto* graphics = GameController::Instance().graphics();
            ImageArt art = graphics ? graphics->GetIconUI(counter->graphicPartName) : ImageArt{};
            look->icon->gameObject()->SetActive(art.picture != nullptr);
            if (art.picture) look->icon->sprite = art.picture;
            if (look->alarmer) look->alarmer->SetActive(child->hasNotClaimedRewards());
            tabsByChild[child.get()] = look;
        }
        childTabs->CreateListTabsWithoutContent();
    }
    if (mainVerticalLayoutGroup)
        for (int i = 0; i < mainVerticalLayoutGroup->transform()->childCount(); ++i)
            FitRowWidth(mainVerticalLayoutGroup->transform()->GetChild(i)->gameObject(), Width(gameObject()));
    if (!tabs.empty()) Click(tabs.front());
}

void PopupEventLeadboard::AddTabListners() {
    if (!contentTabs) return;
    contentTabs->CreateListTabsWithoutContent();
    if (contentTabs->TabsList.size() <= 1) return;
    engine::Ref<PopupEventLeadboard> self(this);
    auto& tabs = contentTabs->TabsList;
    // Replaces whatever listeners a tab had, so a second fill of the popup does not run the same
    // action twice.
    auto onClick = [](engine::GameObject* tab, std::function<void()> action) {
        if (auto* button = tab ? tab->GetComponent<engine::Button>() : nullptr) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(std::move(action));
        }
    };
    onClick(tabs[0].Get(), [self] {
        if (!self) return;
        // The quest is looked up when the rows are built, not when the listener is made, so the
        // same listeners serve whichever quest is current by then.
        self->ClearContent([self] {
            if (self && self->currentChild_) self->ShowRewards(self->currentChild_->CollectRewards);
        });
    });
    onClick(tabs[1].Get(), [self] {
        if (!self) return;
        self->ClearContent([self] {
            if (self && self->currentChild_) self->ShowRewards(self->currentChild_->PositionRewards);
        });
    });
    if (tabs.size() > 2)
        onClick(tabs[2].Get(), [self] {
            if (!self) return;
            self->ClearContent([self] {
                if (self) self->ShowLeadBoard();
            });
        });
    contentTabs->CreateListTabsWithoutContent();  // restyling again after the listeners were replaced
}

// The child must not be null, as its id goes into the request. It becomes current before the
// answer arrives, and the old rows are left alone here until a good answer triggers the redraw.
void PopupEventLeadboard::SelectChild(std::shared_ptr<EventRuntime> child) {
    currentChild_ = child;
    auto request = std::make_shared<ShowEventRequest>();
    request->eventID = child->Id;
    engine::Ref<PopupEventLeadboard> self(this);
    IOManager::Instance().SendNewRequest<ShowEventsResponse>(
        "api/ShowEvent", request, [self, child](std::shared_ptr<ShowEventsResponse> answer) {
            // A text that cannot be read as a boolean counts as failure. On failure the child
            // keeps its data and no content tab is tapped.
            if (!self || !IOManager::ReadBooleanText(answer->Success).value_or(false) || !answer->Event) return;
            child->UpdateData(*answer->Event);
            if (self->header) {
                self->header->prefix = child->Name + " ";
                self->header->PopulateWithInfo(child->EndTimer, true);
            }
            if (self->contentTabs && !self->contentTabs->TabsList.empty()) Click(self->contentTabs->TabsList[0].Get());
        });
}

// Destroy takes effect at the end of the frame, so the child count holds steady during the loop
// and the old rows are still there afterwards. That is why isDone is deferred to a coroutine: rows
// added now would be mixed with the dying ones.
void PopupEventLeadboard::ClearContent(std::function<void()> isDone) {
    if (content)
        for (int i = 0; i < content->childCount(); ++i) engine::Object::Destroy(content->GetChild(i)->gameObject());
    // Back to the start, so a list that scrolls to no row opens at its top.
    if (auto* rect = content ? content->gameObject()->rectTransform() : nullptr) rect->localPosition.y = 0;
    StartCoroutine(WaitUntilEmpty(std::move(isDone)));
}

engine::Task PopupEventLeadboard::WaitUntilEmpty(std::function<void()> isDone) {
    // Held as a Ref so that the wait also ends when the content is destroyed; isDone then still
    // runs, and its callers test the popup before drawing.
    engine::Ref<engine::Transform> list = content;
    co_await engine::WaitWhile{[list] { return list && list->childCount() > 0; }};
    if (isDone) isDone();
}

void PopupEventLeadboard::RefreshAlarm(const std::shared_ptr<EventRuntime>& child) {
    auto found = child ? tabsByChild.find(child.get()) : tabsByChild.end();
    if (found == tabsByChild.end() || !found->second || !found->second->alarmer) return;
    found->second->alarmer->SetActive(child->hasNotClaimedRewards());
}

void PopupEventLeadboard::ScrollTo(const engine::Component* row) { AnchorTo(content.Get(), row); }

void PopupEventLeadboard::ShowRewards(const std::vector<PowerReward>& rewards) {
    const std::vector<PowerReward> shown = rewards;  // the child's own list may be replaced meanwhile
    const engine::Template row = rewardRowTemplate ? rewardRowTemplate : engine::Resources::Load(RewadSlotUI::kTemplate);
    const engine::GameObject* parent = content && content->parent() ? content->parent()->gameObject() : nullptr;
    // Ends up as the last row with Obtained set: for set, set, unset the list scrolls to the
    // second row. With none set it stays at the start.
    RewadSlotUI* lastObtained = nullptr;
    engine::Ref<PopupEventLeadboard> self(this);
    for (const PowerReward& reward : shown) {
        auto* slot = engine::Instantiate<RewadSlotUI>(row, content.Get());
        if (!slot) return;
        slot->transform()->localScale = engine::Vector3::one();
        FitRowWidth(slot->gameObject(), Width(parent));
        slot->PopulateWithEventInfo(reward, currentChild_);
        // The quest is captured per row, so a claim updates the mark on its own tab even if
        // another quest has become current since.
        std::shared_ptr<EventRuntime> child = currentChild_;
        slot->rewardClaimed->AddListener([self, child] {
            if (self) self->RefreshAlarm(child);
        });
        if (slot->Obtained) lastObtained = slot;
    }
    ScrollTo(lastObtained);
}

// Same steps as for power rewards, without the claim listener, so RefreshAlarm is not called from
// these rows. The last row with Obtained set is brought to the top.
void PopupEventLeadboard::ShowRewards(const std::vector<PositionReward>& rewards) {
    const std::vector<PositionReward> shown = rewards;
    const engine::Template row = rewardRowTemplate ? rewardRowTemplate : engine::Resources::Load(RewadSlotUI::kTemplate);
    const engine::GameObject* parent = content && content->parent() ? content->parent()->gameObject() : nullptr;
    RewadSlotUI* here = nullptr;
    for (const PositionReward& reward : shown) {
        auto* slot = engine::Instantiate<RewadSlotUI>(row, content.Get());
        if (!slot) return;
        slot->transform()->localScale = engine::Vector3::one();
        FitRowWidth(slot->gameObject(), Width(parent));
        slot->PopulateWithEventInfo(reward, currentChild_);
        if (slot->Obtained) here = slot;
    }
    ScrollTo(here);
}

void PopupEventLeadboard::ShowLeadBoard() {
    if (!currentChild_ || !currentChild_->Members) return;
    const engine::Template row = memberRowTemplate ? memberRowTemplate : engine::Resources::Load(LeadBoardPrefab::kTemplate);
    const engine::GameObject* parent = content && content->parent() ? content->parent()->gameObject() : nullptr;
    const int me = Player::Instance().playerId;
    LeadBoardPrefab* own = nullptr;
    for (const LeadBordMember& member : *currentChild_->Members) {
        auto* view = engine::Instantiate<LeadBoardPrefab>(row, content.Get());
        if (!view) return;
        view->transform()->localScale = engine::Vector3::one();
        view->transform()->localPosition = {0, 0, 0};
        FitRowWidth(view->gameObject(), Width(parent));
        view->PopulateWithInfo(member);
        auto* tap = view->gameObject()->AddComponent<engine::Button>();
        // Id and name are copied because the tap comes after the loop has ended, when the member
        // list may have been replaced.
        const int id = member.MemberID;
        const std::string name = member.MemberName;
        tap->onClick.AddListener([id, name] { OpenOtherPlayerProfile(id, name, {.onlyOnSuccess = true}); });
        if (member.MemberID == me) {
            // If the player appears twice, the earlier highlight is removed, so one row stays
            // marked and ScrollTo goes to that one.
            if (own) own->SetSelected(false);
            view->SetSelected(true);
            own = view;
        }
        if (auto* rect = content ? content->gameObject()->rectTransform() : nullptr)
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    ScrollTo(own);
}

void PopupEventLeadboard::RegisterTemplate() {
    engine::Resources::Register("_Popups/PopupEventLeadboard", [] {
        namespace ui = UiBuild;
        auto* root = engine::GameObject::CreateUI("PopupEventLeadboard");
        auto* popup = root->AddComponent<PopupEventLeadboard>();
        auto* window = GuildUi::BuildWindow(popup, root, {1300, 2300}, "Event");
        popup->closeButton = AccountPopups::AddButton(window, "closeButton", {550, 1050}, "X", {130, 130});
        popup->header = ::Orvenna_Main::TimerUI::Build(ui::Child(window, "HeaderTimer", {0, 950}, {1100, 80}), "header");
        popup->childTabs = GUI::BuildTabBar(window, "QuestTabs", {0, 840}, {1200, 120});
        popup->childTabs->IsTabsLinkedToOneContent = true;
        auto* bar = GUI::BuildTabBar(window, "ContentTabs", {0, 700}, {1100, 120});
        for (const char* label : {"Score", "Places", "Leaderboard"})
            if (engine::GameObject* tab = GUI::AddTemplateTab(bar, label)) {
                tab->name = label;  // named after its label, which small capitals change
                // "Score" becomes the current tab since just the first one is taken.
                // AddTabListners addresses the tabs by index, so the order of the three labels
                // matters.
                if (!bar->currentTab) bar->currentTab = tab->transform();
            }
        bar->IsTabsLinkedToOneContent = true;
        popup->contentTabs = bar;
        auto* scroll = ui::Child(window, "Scroll", {0, -260}, {1200, 1750});
        auto* viewport = ui::Stretched(scroll, "Viewport");
        viewport->AddComponent<engine::Mask>();  // rows scrolled out of view take no taps
        auto* list = ui::Child(viewport, "Content", {0, 0}, {1200, 1750});
        auto* column = list->AddComponent<engine::VerticalLayoutGroup>();
        column->spacing = 12;
        column->childControlWidth = column->childControlHeight = false;
        column->childForceExpandWidth = column->childForceExpandHeight = false;
        ScrollList::MakeVertical(scroll, viewport, list);
        popup->scrollView = scroll;
        popup->content = list->transform();
        popup->rewardRowTemplate = engine::Resources::Load(RewadSlotUI::kTemplate);
        popup->memberRowTemplate = engine::Resources::Load(LeadBoardPrefab::kTemplate);
        return root;
    });
}

void InstallEventLeadboardHook() {
    // The hook receives a general Popup; the cast skips null and other popup types, so a popup of
    // another kind is left untouched.
    CityHooks::PopulateEventLeadboard.Install([](Popup* popup, std::shared_ptr<EventRuntime> event) {
        if (auto* events = dynamic_cast<PopupEventLeadboard*>(popup)) events->PopulateWithInfo(std::move(event));
    });
}

}  // namespace Kestrune
