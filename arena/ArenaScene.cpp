/*
 * Loads the arenas from the server, lists them as panels and leads from a panel into the single
 * arena view. The scene turns the answer into the player's AvailableArenas, sets reminders for
 * arenas the player takes part in, and then has the manager build its tabs from that list. The
 * manager shows current or past arenas and marks new ones from an activity file it reads whenever
 * it is enabled. Entering an arena clears its mark, writes the file back and hides the list.
 */
#include "arena/ArenaScene.h"

#include <algorithm>
#include <climits>
#include <string>

#include "arena/SingleArena.h"
#include "campaign/ActivityFiles.h"
#include "campaign/CityTargets.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/SceneBuild.h"
#include "core/controller/UiBuild.h"
#include "core/login/AccountPopups.h"
#include "core/net/IOManager.h"
#include "core/notifications/NotificationSystem.h"
#include "core/popups/PopupLoading.h"
#include "core/popups/PopupOneButton.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/arena/ArenaRuntime.h"
#include "model/events/EventRuntime.h"
#include "model/player/Player.h"
#include "social/GuildUiBuild.h"

using Kestrune::ArenaRuntime;
using Kestrune::GameController;
using Kestrune::IOManager;
using Kestrune::Player;

namespace Kestrune {
namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// ---- ArenaPanelUI

void ArenaPanelUI::PopulateWithInfo(std::shared_ptr<ArenaRuntime> arena) {
    // A null arena is stored but leaves the widgets showing what they had.
    Arena = std::move(arena);
    if (!Arena) return;
    if (nameText) nameText->SetText(Arena->ArenaName);
    if (descriptionText) descriptionText->SetText(Arena->ArenaDescription);
    if (timer) timer->PopulateWithInfo(Arena->RemainingTime, false);
    if (membersCount) membersCount->SetText(std::to_string(Arena->ArenaMembersCount));
    auto* graphics = GameController::Instance().graphics();
    if (background && graphics) {
        ImageArt art = graphics->GetArenaImageUI(Arena->ArenaIconImage);
        // A missing picture keeps the current sprite, while the material is replaced in either
        // case.
        if (art.picture) background->sprite = art.picture;
        background->material = art.material;
    }
    // Only participants have a place to show; for others the text stays as it was, which is empty
    // on a new panel.
    if (placeText && Arena->PlayerState->Participate)
        placeText->SetText(std::to_string(Arena->PlayerState->Place->EffectiveValue()));
    if (itemIcon && graphics) {
        ImageArt art = graphics->GetIconUI(Arena->BattleForItem);
        if (art.picture) itemIcon->sprite = art.picture;
    }
    // Resets only the flag. The image and the name's style change in SetSelected alone.
    selected_ = false;
}

void ArenaPanelUI::SetSelected(bool enabled) {
    selected_ = enabled;
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->SetEnabled(enabled);
    if (!nameText) return;
    // The two caps styles are set as opposites, so exactly one is on at a time.
    nameText->upperCase = enabled;
    nameText->smallCaps = !enabled;
    nameText->transform()->localScale = enabled ? engine::Vector3{1.1f, 1.1f, 1} : engine::Vector3::one();
    nameText->color.a = 0.6f;
}

void ArenaPanelUI::RegisterTemplate() {
    // The button sits on the root next to the background image, so the whole panel is the click
    // target. The "New" mark starts hidden, and the manager shows it after the fill if the arena's
    // id is among the new ones.
    engine::Resources::Register(kTemplate, [] {
        namespace ui = UiBuild;
        auto* root = ui::Child(nullptr, "ArenaPanelUI", {0, 0}, {1300, 300});
        auto* panel = root->AddComponent<ArenaPanelUI>();
        panel->background = ui::AddImage(root, {0.25f, 0.2f, 0.15f, 1});
        panel->button = root->AddComponent<engine::Button>();
        panel->nameText = ui::AddText(ui::Child(root, "nameText", {-250, 90}, {700, 80}), "", 50);
        panel->descriptionText = ui::AddText(ui::Child(root, "descriptionText", {-250, 10}, {700, 70}), "", 34);
        panel->timer = ::Orvenna_Main::TimerUI::Build(ui::Child(root, "TimerHolder", {-250, -90}, {500, 70}), "timer");
        panel->membersCount = ui::AddText(ui::Child(root, "membersCount", {350, 90}, {300, 70}), "", 36);
        panel->placeText = ui::AddText(ui::Child(root, "placeText", {350, 0}, {300, 70}), "", 40);
        panel->itemIcon = ui::AddImage(ui::Child(root, "itemIcon", {350, -90}, {80, 80}), engine::Color::white(), false);
        auto* bower = ui::Child(root, "bower", {600, 110}, {70, 70});
        ui::AddText(bower, "New", 30);
        bower->SetActive(false);
        panel->bower = bower;
        return root;
    });
}

// ---- ArenaMainManager

void ArenaMainManager::OnEnable() {
    // Looks for the first ARENA_QUEST event; it feeds the rating button and its label, and any
    // later event of that type is ignored.
    auto& events = Player::Instance().InGameEvents;
    std::shared_ptr<EventRuntime> rating;
    for (const auto& event : events)
        if (event && event->Type == "ARENA_QUEST") {
            rating = event;
            break;
        }
    if (ratingButton) {
        // The list is hidden on entering an arena and may be enabled again, so old listeners must
        // go or one click would send several requests.
        ratingButton->onClick.RemoveAllListeners();
        ratingButton->interactable = rating != nullptr;
        if (rating) {
            engine::Ref<ArenaMainManager> self(this);
            // The listener holds the event itself, which keeps it alive until the answer, but only
            // a weak reference to the manager, which may be destroyed by then.
            ratingButton->onClick.AddListener([self, rating] {
                auto request = std::make_shared<ShowEventRequest>();
                request->eventID = rating->Id;
                IOManager::Instance().SendNewRequest<ShowEventsResponse>(
                    "api/ShowEvent", request, [self, rating](std::shared_ptr<ShowEventsResponse> answer) {
                        // The event is refreshed before the popup is opened so that the
                        // leaderboard shows the new data. If the answer brings no event, the popup
                        // opens with what is already known; if the manager or its scene is gone,
                        // only the refresh happens.
                        if (answer->Event) rating->UpdateData(*answer->Event);
                        BaseScene* at = self ? static_cast<BaseScene*>(self->scene.Get()) : nullptr;
                        if (!at) return;
                        CityTargets::OpenPopup(*at, "PopupEventLeadboard", "the event leaderboard", [rating](Popup* popup) {
                            CityHooks::PopulateEventLeadboard(popup, rating);
                        });
                    });
            });
        }
    }
    if (ratingLabel)
        ratingLabel->SetText(GameController::Instance().GetTranslate(rating ? "Rating" : "#has not started#"));
    auto file = ActivityFiles::Read(ActivityFiles::kArenas);
    // Read again at each enable, so changes not written to the file are lost. Without a file the
    // state is empty and no panel is marked new.
    currentArenasState = file ? *file : ActivityNotification{};
}

void ArenaMainManager::PopulateTabs() {
    // Handlers are bound once, however often this is called. The first tab lists current arenas
    // and the second past ones; with fewer than two tabs nothing is bound, yet the current list is
    // still built below.
    if (tabs && !tabsBound_) {
        tabsBound_ = true;
        tabs->CreateListTabsWithoutContent();
        engine::Ref<ArenaMainManager> self(this);
        if (tabs->TabsList.size() >= 2) {
            tabs->SetSimpleClickEvent(tabs->TabsList[0].Get(), [self] {
                if (self) self->PopulateWithInfo(false);
            });
            tabs->SetSimpleClickEvent(tabs->TabsList[1].Get(), [self] {
                if (self) self->PopulateWithInfo(true);
            });
        }
    }
    PopulateWithInfo(false);
}

// Rebuilds the list from nothing: old panels are destroyed and their references dropped before new
// ones are made, so ArenasButtons holds only panels of the tab being shown.
void ArenaMainManager::PopulateWithInfo(bool isPast) {
    for (const auto& panel : ArenasButtons)
        if (panel) engine::Object::Destroy(panel->gameObject());
    ArenasButtons.clear();
    // A reference, so the sort reorders the player's own list, with the least remaining time
    // first. The comparison follows pointers unchecked: every entry must be non-null and have a
    // RemainingTime.
    auto& arenas = Player::Instance().AvailableArenas;
    std::sort(arenas.begin(), arenas.end(), [](const auto& a, const auto& b) {
        return a->RemainingTime->TimeRemain() < b->RemainingTime->TimeRemain();
    });
    if (!listContent) return;
    const auto* parent = listContent->parent();
    // Panels are made 50 narrower than the list's parent, so a parent of 1350 gives 1300. A result
    // of 0 or less, as when there is no parent, leaves the template's width alone.
    const float width = parent && parent->gameObject()->rectTransform() ? parent->gameObject()->rectTransform()->sizeDelta.x - 50 : 0;
    const engine::Template row = panelTemplate ? panelTemplate : engine::Resources::Load(ArenaPanelUI::kTemplate);
    for (const auto& arena : arenas) {
        if (arena->isPast != isPast) continue;
        auto* panel = engine::Instantiate<ArenaPanelUI>(row, listContent.Get());
        // All panels share one template, so if one cannot be created the build stops instead of
        // trying the rest.
        if (!panel) return;
        if (auto* rect = panel->gameObject()->rectTransform(); rect && width > 0) rect->sizeDelta.x = width;
        panel->PopulateWithInfo(arena);
        engine::Ref<ArenaMainManager> self(this);
        // The click keeps the id instead of the arena, because ShowArenas replaces the runtime
        // objects; the lookup at click time finds the one then in the player's list.
        const int id = arena->ArenaID;
        if (panel->button)
            panel->button->onClick.AddListener([self, id, isPast] {
                if (self) self->EnterSingleArena(id, isPast);
            });
        if (panel->bower) panel->bower->SetActive(Contains(currentArenasState.newActivityUnits, id));
        ArenasButtons.emplace_back(panel);
    }
}

void ArenaMainManager::EnterSingleArena(int arenaID, bool isPast) {
    if (SingleArena) {
        // The view is activated before it is filled. If the lookup finds no arena, it still opens
        // but is not filled.
        SingleArena->gameObject()->SetActive(true);
        SingleArena->scene = scene;
        // By id and past flag: a past arena may carry the id of a current one.
        if (auto arena = FindArena(arenaID, isPast)) SingleArena->PopulateWithInfo(arena);
    }
    auto& fresh = currentArenasState.newActivityUnits;
    if (Contains(fresh, arenaID)) {
        // Removes every copy of the id: entering 3 with 3, 5, 3 stored leaves 5. The file is
        // written only when something was removed, and it has to be, since the next OnEnable reads
        // it back and the mark would return.
        fresh.erase(std::remove(fresh.begin(), fresh.end(), arenaID), fresh.end());
        ActivityFiles::Write(ActivityFiles::kArenas, currentArenasState);
    }
    gameObject()->SetActive(false);
}

// Passing null only clears the selection. With a panel, this also enters its arena, which hides
// the list.
void ArenaMainManager::SetActiveArena(ArenaPanelUI* arena) {
    for (const auto& panel : ArenasButtons)
        if (panel && panel->IsSelected()) panel->SetSelected(false);
    if (!arena) return;
    arena->SetSelected(true);
    if (arena->Arena) EnterSingleArena(arena->Arena->ArenaID, arena->Arena->isPast);
}

void ArenaMainManager::OnHomeClick() {
    // From an open arena, home reloads the arena scene and so returns to the list; from the list,
    // or without a single arena view, it leads to the city.
    GameController::Instance().LoadScene(SingleArena && SingleArena->gameObject()->activeSelf() ? "ArenaScene" : "City");
}

void ArenaMainManager::ShowArenaShop() {
    BaseScene* at = scene.Get();
    if (!at) return;
    CityTargets::OpenPopup(*at, "PopupShop", "the shop", [](Popup* shop) {
        CityHooks::PopulateWithShopByList(shop, std::vector<std::string>{"arenaShop"}, std::string());
    });
}

}  // namespace Kestrune

// ---- ArenaScene

void ArenaScene::Start() {
    // The button, popup and request callbacks can run after the scene is gone, so they hold this
    // checked reference instead of a bare pointer.
    engine::Ref<ArenaScene> self(this);
    if (homeButton)
        homeButton->onClick.AddListener([self] {
            if (self) self->OnHomeButtonClick();
        });
    OpenPopup<PopupLoading>("PopupLoading", [self](PopupLoading* loading) {
        if (!loading) return;
        if (loading->text) loading->text->SetText("Loading available Arenas...");
        // Sent from inside the popup's callback, so the request goes out only once the loading
        // popup exists.
        IOManager::Instance().SendNewRequest<Kestrune::ShowArenasResponse>(
            "api/ShowArenas", std::make_shared<SimpleData>(), [self](std::shared_ptr<Kestrune::ShowArenasResponse> answer) {
                if (self) self->ShowArenas(*answer);
            });
        loading->Close();
    });
}

void ArenaScene::ShowArenas(const Kestrune::ShowArenasResponse& response) {
    // An unreadable Success counts as a refusal. The server's own error text replaces the default
    // message, the button leads back to the city, and the player's stored arenas are left
    // untouched.
    if (!IOManager::ReadBooleanText(response.Success).value_or(false)) {
        std::string message = "Arena is not available at this moment.Please try again few minutes later...";
        if (!response.Error.empty()) message = response.Error;
        OpenPopup<PopupOneButton>("PopupOneButton", [message](PopupOneButton* popup) {
            if (!popup) return;
            if (popup->Message) popup->Message->SetText(message);
            if (popup->button) popup->button->onClickEvent.AddListener([] { GameController::Instance().LoadScene("City"); });
        });
    }
    auto& arenas = Player::Instance().AvailableArenas;
    // The answer is the complete list, so old entries are dropped, not merged. The manager is
    // called only after the loop because it builds its panels from this list, and it needs its
    // scene set first to open popups and pass it on to the single arena view.
    arenas.clear();
    for (const Kestrune::ArenaData& data : response.Arenas) {
        auto arena = std::make_shared<ArenaRuntime>(data);
        if (arena->PlayerState->Participate) StartArenaNotification(*arena);
        arenas.push_back(arena);
    }
    if (ArenasManager) {
        ArenasManager->scene = this;
        ArenasManager->PopulateTabs();
    }
}

void ArenaScene::StartArenaNotification(const ArenaRuntime& arenaRuntime) {
    const std::int64_t left = arenaRuntime.RemainingTime->TimeRemain();
    // The reminder fires 3600 before the end and needs a delay of at least 1: 3601 left gives 1,
    // while 3600 gives 0 and sets none. The upper bound keeps the later cast to int from
    // overflowing.
    if (left > INT_MAX || left - 3600 < 1) return;
    // One id per arena, so each entry replaces the reminder of the last one.
    const std::string id = "Arena" + std::to_string(arenaRuntime.ArenaID) + "Notification";
    engine::Log::Write("Notification id is: " + id);
    auto& reminders = Plumwick::Game::Common::NotificationSystem::Instance();
    // Cancelled first, so a reminder set on an earlier visit does not remain beside the new one;
    // the data must then be added before the launch, which finds it by id.
    reminders.CancelNotification(id);
    auto& controller = GameController::Instance();
    reminders.AddNotificationData(id, controller.GetTranslate("Check your position!"),
                                  controller.GetTranslate("The arena you are participating in is about to end!"),
                                  int(left - 3600), Plumwick::Game::Common::TimeClamperType::BeforeSafeTime);
    reminders.LaunchNotification(id);
}

void ArenaScene::UpdateSingleArena(int arenaID) {
    Kestrune::ArenaRequest request;
    request.includes.push_back(arenaID);
}

void ArenaScene::OnHomeButtonClick() {
    // Decides by whether the list is really visible, parents included: from the list home goes to
    // the city, otherwise the scene is reloaded to bring the list back.
    const bool listShown = ArenasManager && ArenasManager->gameObject()->activeInHierarchy();
    GameController::Instance().LoadScene(listShown ? "City" : "ArenaScene");
}
