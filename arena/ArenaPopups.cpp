/*
 * Fills two arena popups with rows: the reward list, with a power and a position tab, and the
 * leaderboard. In both, RegisterTemplate builds the objects and stores the list and row template,
 * and PopulateWithInfo empties the list, adds one row per entry and scrolls to a chosen row.
 * Leaderboard rows also carry a button that requests a player's army or a guild and opens the
 * matching popup when the answer arrives. Answers and animations finish later, so their callbacks
 * keep copies, shared pointers or Refs and test them before use.
 */
#include "arena/ArenaPopups.h"

#include <string>

#include "armies/ArmyPreviewPopups.h"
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
#include "engine/tween/Tweens.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "model/arena/ArenaRuntime.h"
#include "model/player/Player.h"
#include "model/social/Guild.h"
#include "records/GuildRecords.h"
#include "records/ProfileRecords.h"
#include "social/GuildUiBuild.h"
#include "social/PopupGuild.h"
#include "widgets/ScrollList.h"

namespace Kestrune {
namespace {

void DestroyChildren(engine::Transform* content) {
    if (!content) return;
    // Counting upward relies on Destroy leaving the child list unchanged during the loop.
    for (int i = 0; i < content->childCount(); ++i) engine::Object::Destroy(content->GetChild(i)->gameObject());
}

// 0 stands for an unknown width, which FitWidth takes as leave the row as it is.
float Width(const engine::Component* of) {
    auto* rect = of ? of->gameObject()->rectTransform() : nullptr;
    return rect ? rect->sizeDelta.x : 0;
}

void FitWidth(engine::GameObject* row, float width) {
    if (auto* rect = row->rectTransform(); rect && width > 0) rect->sizeDelta.x = width;
}

// Opens the other player's army from a solo arena's row.
void OpenPlayerArmy(const LeadBordMember& member, const ArenaRuntime& arena) {
    auto request = std::make_shared<EnemyArmyRequestData>();
    request->playerID = member.MemberID;
    request->playerName = member.MemberName;
    request->arenaID = arena.ArenaID;
    request->arenaPast = arena.isPast;
    IOManager::Instance().SendNewRequest<OtherPlayerResponse>(
        "api/ShowOtherPlayer", request, [](std::shared_ptr<OtherPlayerResponse> answer) {
            // Success arrives as text; text that cannot be read as a boolean counts as failure,
            // and nothing opens.
            if (!IOManager::ReadBooleanText(answer->Success).value_or(false) || !answer->Other) return;
            // Looked up when the answer arrives, since the scene may have changed since the tap.
            BaseScene* scene = GameController::Instance().scene();
            if (!scene) return;
            std::shared_ptr<OtherPlayer> other = answer->Other;
            scene->OpenPopup<PopupArmyPreview>("PopupArmyPreview", [other](PopupArmyPreview* preview) {
                if (preview) preview->PopulateWithInfo(*other);
            });
        });
}

// Opens the guild of a guild arena's row with the guild's standings in place of its members.
void OpenGuildStandings(const LeadBordMember& member, engine::Template rowTemplate) {
    auto request = std::make_shared<GuildRequest>();
    // In a guild arena, MemberID holds the guild's id.
    request->guildID = member.MemberID;
    // Copied because the answer may come after the leaderboard row, and the listener that owns
    // member, are gone.
    std::vector<LeadBordMember> standings = member.Members;
    IOManager::Instance().SendNewRequest<ShowGuildResponse>(
        "ShowGuildData.do", request, [standings, rowTemplate](std::shared_ptr<ShowGuildResponse> answer) {
            if (!IOManager::ReadBooleanText(answer->Success).value_or(false) || !answer->Guild) return;
            BaseScene* scene = GameController::Instance().scene();
            if (!scene) return;
            auto guild = Guild::Create(*answer->Guild);
            if (!guild) return;
            scene->OpenPopup<PopupGuild>("PopupGuild", [guild, standings, rowTemplate](PopupGuild* popup) {
                if (!popup) return;
                // Must come before PopulateWithInfo, so that the popup gets a guild without
                // members and the standings added below stand alone in the list.
                guild->Members.clear();
                popup->PopulateWithInfo(guild);
                // Hides the last entry of the tab panel; the count test keeps the index from
                // becoming -1.
                if (popup->tabs && popup->tabs->TabGridPanel && popup->tabs->TabGridPanel->childCount() > 0) {
                    auto* panel = popup->tabs->TabGridPanel.Get();
                    panel->GetChild(panel->childCount() - 1)->gameObject()->SetActive(false);
                }
                engine::Transform* content = popup->guildMembersContent.Get();
                if (!content) return;
                // The width is taken two levels above the content. If there is no such level it is
                // 0, and the rows keep the template's width.
                const engine::Transform* holder = content->parent() ? content->parent()->parent() : nullptr;
                const float width = holder ? Width(holder) : 0;
                for (const LeadBordMember& entry : standings) {
                    auto* row = engine::Instantiate<LeadBoardPrefab>(rowTemplate, content);
                    if (!row) continue;
                    FitWidth(row->gameObject(), width);
                    row->transform()->localPosition = {0, 0, 0};
                    row->transform()->localScale = engine::Vector3::one();
                    row->PopulateWithInfo(entry);
                }
            });
        });
}

// Nests Scroll, Viewport and Content and returns Content, the object that rows are added to. The
// caller stores its transform as the popup's list.
engine::GameObject* BuildList(engine::GameObject* window, engine::Vector2 at, engine::Vector2 size, float spacing) {
    namespace ui = UiBuild;
    auto* scroll = ui::Child(window, "Scroll", at, size);
    auto* viewport = ui::Stretched(scroll, "Viewport");
    viewport->AddComponent<engine::Mask>();  // rows scrolled out of view take no taps (the tabs lie above)
    auto* list = ui::Child(viewport, "Content", {0, 0}, size);
    auto* column = list->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = spacing;
    // The layout group places the rows but does not size them, so the width set by FitWidth
    // stands.
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    ScrollList::MakeVertical(scroll, viewport, list);
    return list;
}

}  // namespace

// ---- PopupArenaRewards

void PopupArenaRewards::Start() {
    Popup::Start();
    // The listener holds a Ref instead of this, so a click after the popup has gone does nothing.
    engine::Ref<PopupArenaRewards> self(this);
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            if (self) self->Close();
        });
}

void PopupArenaRewards::OnEnable() {
    // Undone in OnDestroy.
    SetCardPreviews(false);
}

void PopupArenaRewards::OnDestroy() {
    SetCardPreviews(true);
}

void PopupArenaRewards::AddTabListeners() {
    engine::Log::Write("PopupArenaRewards: tab handlers");
    // Leaves before tabHandlersSet_ is set, so the next Clear tries again.
    if (!tabs) return;
    tabs->CreateListTabsWithoutContent();
    // Goes by position: entry 0 is Power and entry 1 is Position, the order in which
    // RegisterTemplate adds them.
    if (tabs->TabsList.size() >= 2) {
        engine::Ref<PopupArenaRewards> self(this);
        auto power = [self] {
            if (self && self->Arena) self->PopulateWithInfo(self->Arena->Rewards.PowerRewards, self->Arena);
        };
        auto position = [self] {
            if (self && self->Arena) self->PopulateWithInfo(self->Arena->Rewards.PositionRewards, self->Arena);
        };
        tabs->SetSimpleClickEvent(tabs->TabsList[0].Get(), power);
        tabs->SetSimpleClickEvent(tabs->TabsList[1].Get(), position);
    }
    // Keeps Clear from adding the handlers again on each refill, including the refills that the
    // tabs themselves cause.
    tabHandlersSet_ = true;
}

// Common start of both PopulateWithInfo overloads: sets the arena, drops the old rows and the
// references to them, and puts the list back at its top.
void PopupArenaRewards::Clear(std::shared_ptr<ArenaRuntime> arena) {
    if (!tabHandlersSet_) AddTabListeners();
    Arena = std::move(arena);
    DestroyChildren(list.Get());
    slots.clear();
    scrollTarget = {};
    if (auto* rect = list ? list->gameObject()->rectTransform() : nullptr) {
        rect->localPosition.y = 0;
        engine::Log::Write("PopupArenaRewards: list height " + std::to_string(rect->sizeDelta.y));
    }
}

RewadSlotUI* PopupArenaRewards::NewRow() {
    auto* row = engine::Instantiate<RewadSlotUI>(rowTemplate ? rowTemplate : engine::Resources::Load(RewadSlotUI::kTemplate),
                                                 list.Get());
    // The callers stop filling the list on null, without the fitting and scrolling that normally
    // follow.
    if (!row) return nullptr;
    row->transform()->localScale = engine::Vector3::one();
    FitWidth(row->gameObject(), Width(this));
    slots.emplace_back(row);
    return row;
}

void PopupArenaRewards::ScrollTo(RewadSlotUI* row) {
    // Set even when row is null, so a target from an earlier fill does not linger.
    scrollTarget = row;
    auto* rect = list ? list->gameObject()->rectTransform() : nullptr;
    if (!row || !rect) return;
    engine::Ref<RewadSlotUI> target(row);
    engine::Ref<engine::Transform> content(list.Get());
    // Moves to the top in 0.3 seconds, then to the row in 0.7. The row's place is measured when
    // the first move ends, and both Refs are tested then because a refill may have destroyed the
    // row meanwhile.
    engine::Tweens::AnchorMoveY(rect, 0, 0.3f).OnComplete([target, content] {
        auto* moving = content ? content->gameObject()->rectTransform() : nullptr;
        if (target && moving)
            engine::Tweens::AnchorMoveY(moving, ScrollList::TopOf(content.Get(), target.Get()), 0.7f);
    });
}

void PopupArenaRewards::PopulateWithInfo(const std::vector<PowerReward>& rewards, std::shared_ptr<ArenaRuntime> arena) {
    const std::vector<PowerReward> shown = rewards;  // the arena's own list may be the argument
    Clear(std::move(arena));
    RewadSlotUI *ready = nullptr, *lastObtained = nullptr, *firstOpen = nullptr;
    for (const PowerReward& reward : shown) {
        RewadSlotUI* row = NewRow();
        if (!row) return;
        row->PopulateWithInfo(reward, Arena);
        // Keeps the first ready row, while lastObtained below is overwritten and so ends as the
        // last obtained one.
        if (row->isReady && !ready) ready = row;
        if (row->Obtained) lastObtained = row;
        if (!row->Obtained && !firstOpen) firstOpen = row;
    }
    ScrollList::Fit(list.Get());
    // Example: with rows obtained, obtained, ready, open it goes to the third; if the third were
    // not ready, to the second. firstOpen counts when nothing is ready or obtained, and an empty
    // list gives null and no scrolling.
    ScrollTo(ready ? ready : lastObtained ? lastObtained : firstOpen);
}

void PopupArenaRewards::PopulateWithInfo(const std::vector<PositionReward>& rewards, std::shared_ptr<ArenaRuntime> arena) {
    // Copied before Clear, which replaces Arena and may thereby free the list that rewards refers
    // to.
    const std::vector<PositionReward> shown = rewards;
    Clear(std::move(arena));
    RewadSlotUI* lastObtained = nullptr;
    for (const PositionReward& reward : shown) {
        RewadSlotUI* row = NewRow();
        if (!row) return;
        row->PopulateWithInfo(reward, Arena);
        if (row->Obtained) lastObtained = row;
    }
    // Arena may be null here, but an arena that is set must have its PlayerState.
    const bool takesPart = Arena && Arena->PlayerState->Participate;
    ScrollList::Fit(list.Get());
    // For a player who takes no part, null leaves the list at its top.
    ScrollTo(takesPart ? lastObtained : nullptr);
}

void PopupArenaRewards::RegisterTemplate() {
    // The builder is stored under this name and makes the whole popup in code, with its fields
    // already linked.
    engine::Resources::Register("_Popups/PopupArenaRewards", [] {
        auto* root = engine::GameObject::CreateUI("PopupArenaRewards");
        auto* popup = root->AddComponent<PopupArenaRewards>();
        auto* window = GuildUi::BuildWindow(popup, root, {1300, 2200}, "Rewards");
        popup->closeButton = AccountPopups::AddButton(window, "closeButton", {550, 1000}, "X", {130, 130});
        auto* bar = GUI::BuildTabBar(window, "Tabs", {0, 820}, {1000, 130});
        // The order matters: AddTabListeners assigns the reward lists by index.
        for (const char* label : {"Power", "Position"})
            if (engine::GameObject* tab = GUI::AddTemplateTab(bar, label)) {
                tab->name = label;  // named after its label, which small capitals change
                // The first tab made starts as the current one.
                if (!bar->currentTab) bar->currentTab = tab->transform();
            }
        // Both tabs refill the same list instead of switching between two contents.
        bar->IsTabsLinkedToOneContent = true;
        popup->tabs = bar;
        popup->list = BuildList(window, {0, -150}, {1200, 1800}, 12)->transform();
        popup->rowTemplate = engine::Resources::Load(RewadSlotUI::kTemplate);
        return root;
    });
}

// ---- PopupLeadBoard

void PopupLeadBoard::Start() {
    Popup::Start();
    engine::Ref<PopupLeadBoard> self(this);
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            if (self) self->Close();
        });
}

void PopupLeadBoard::OnEnable() {
    SetCardPreviews(false);
}

void PopupLeadBoard::OnDestroy() {
    SetCardPreviews(true);
}

void PopupLeadBoard::PopulateWithInfo(std::shared_ptr<ArenaRuntime> arena) {
    Arena = std::move(arena);
    DestroyChildren(list.Get());
    // Cleared with the rows, since it points at one of them; it stays empty if the player is not
    // listed.
    ownRow = {};
    // A null arena leaves an empty board.
    if (!Arena) return;
    const Player& player = Player::Instance();
    // The id to look for among the rows: the guild's in a guild arena, else the player's. 0 means
    // there is no own row: without a guild nothing is marked, even if an entry had MemberID 0.
    const int own = Arena->GuildArena ? (player.guild.Id > 0 ? player.guild.Id : 0) : player.playerId;
    // Also handed to OpenGuildStandings, so the standings inside the guild popup use the same kind
    // of row.
    const engine::Template row = rowTemplate ? rowTemplate : engine::Resources::Load(LeadBoardPrefab::kTemplate);
    for (const LeadBordMember& member : Arena->Members) {
        auto* view = engine::Instantiate<LeadBoardPrefab>(row, list.Get());
        if (!view) return;
        FitWidth(view->gameObject(), Width(this));
        view->transform()->localPosition = {0, 0, 0};
        view->transform()->localScale = engine::Vector3::one();
        auto* tap = view->gameObject()->AddComponent<engine::Button>();
        // Held by the row's listener, so a tap uses the arena the row was made for, and that arena
        // stays alive as long as the listener does.
        std::shared_ptr<ArenaRuntime> shown = Arena;
        if (Arena->GuildArena) {
            view->PopulateWithGuildInfo(member);
            tap->onClick.AddListener([member, row] { OpenGuildStandings(member, row); });
        } else {
            view->PopulateWithInfo(member);
            tap->onClick.AddListener([member, shown] { OpenPlayerArmy(member, *shown); });
        }
        if (own > 0 && member.MemberID == own) {
            // If the own id occurs twice, the later row takes the mark and becomes the scroll
            // target.
            if (ownRow) ownRow->SetSelected(false);
            view->SetSelected(true);
            ownRow = view;
        }
    }
    // The own row's place is known only once the rows are laid out.
    const float target = ScrollList::TopOf(list.Get(), ownRow.Get());
    // Without an own row the list stays where it is.
    if (ownRow && list) engine::Tweens::LocalMoveY(list.Get(), target, 0.2f);
}

void PopupLeadBoard::RegisterTemplate() {
    engine::Resources::Register("_Popups/PopupLeadBoard", [] {
        auto* root = engine::GameObject::CreateUI("PopupLeadBoard");
        auto* popup = root->AddComponent<PopupLeadBoard>();
        auto* window = GuildUi::BuildWindow(popup, root, {1300, 2200}, "Leaderboard");
        popup->closeButton = AccountPopups::AddButton(window, "closeButton", {550, 1000}, "X", {130, 130});
        // The list is the transform of the Content object, so rows become its direct children and
        // DestroyChildren can clear them.
        popup->list = BuildList(window, {0, -100}, {1200, 1900}, 8)->transform();
        popup->rowTemplate = engine::Resources::Load(LeadBoardPrefab::kTemplate);
        return root;
    });
}

}  // namespace Kestrune
