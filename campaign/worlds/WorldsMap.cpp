/*
 * Builds and refreshes the two maps of the worlds screens. For the all-worlds map,
 * CreateWoldsPositions first lays out sections and collects their anchors, then
 * PopulateMapWithWorlds puts one icon on each anchor; both rely on GetRegions giving the same
 * list. For a region map, Awake collects the way points, and PopulateWithInfoWorld then draws the
 * rows, sets up the boss and starts the pulse. Presses lead on to the scene, a journey board or
 * the shared details panel. Listeners hold Refs to scene objects and test them, since a redraw or
 * scene change can destroy their targets.
 */
#include "campaign/worlds/WorldsMap.h"

#include <algorithm>
#include <cmath>

#include "campaign/CityScene.h"
#include "campaign/CityTargets.h"
#include "campaign/worlds/LocationDetails.h"
#include "campaign/worlds/WorldsScene.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "engine/log/Log.h"
#include "engine/media/Camera.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "model/campaign/Region.h"
#include "model/events/EventRuntime.h"
#include "model/player/Player.h"
#include "model/player/Stat.h"
#include "model/player/TimerRuntime.h"
#include "widgets/SideBar.h"
#include "widgets/WidgetArt.h"

namespace Kestrune {
namespace {

// The side bar holding the panel slides in: the worlds scene's, or the trip map's.
void ShowPanelBar(::LocationDetails* details) {
    auto* bar = details ? details->GetComponentInParent<Orvenna_Main::Scripts::GUI::SideBar>(true) : nullptr;
    if (bar) bar->ShowPanel();
}

// A missing boss counts as not ready, so callers need no null check of their own.
bool BossReady(const std::shared_ptr<BossRuntime>& boss) { return boss && boss->IsReadyToFight(); }

// The card art of the player's shard of that resource, when the card is obtained.
void ShowShardArt(engine::Image* image, const RegionCard& card) {
    // Shards are matched by resource type and the first match with a card wins. Without a match
    // the image keeps what its template gave it.
    if (!image || !card.Obtained) return;
    for (const auto& shard : Player::Instance().Shards)
        if (shard.Resource && shard.Resource->type == card.Resource && shard.Card) {
            WidgetArt::ShowIcon(image, shard.Card->GraphicPartName);
            return;
        }
}

// Reuses the button the template may already carry, so that one object does not end up with two.
engine::Button* EnsureButton(engine::GameObject* go) {
    auto* button = go->GetComponent<engine::Button>();
    return button ? button : go->AddComponent<engine::Button>();
}

}  // namespace

// --- World icon ---------------------------------------------------------------------------

void WorldIcon::PopulateWithInfo(std::shared_ptr<Region> region) {
    // Cleared before the null check, so an icon filled with no region also loses its old
    // listeners.
    onClickEvent.RemoveAllListeners();
    world = std::move(region);
    if (!world) return;
    if (Locked) Locked->SetActive(!world->Available);
    // A name of blanks only counts as no name: the text stays as it was and its parent is not
    // switched on.
    if (nameText && !world->Name.empty() && world->Name.find_first_not_of(" \t\r\n") != std::string::npos) {
        nameText->SetText(world->Name);
        if (auto* parent = nameText->gameObject()->transform()->parent()) parent->gameObject()->SetActive(true);
    }
    if (GraphicCollection* art = GameController::Instance().graphics(); art && Picture) {
        // A region without a graphic name uses the "portal" art. Picture and material are then
        // applied separately, so whichever is missing leaves the current one in place.
        ImageArt icon = art->GetWorldIcon(world->GraphicPartName.empty() ? "portal" : world->GraphicPartName);
        if (icon.picture) Picture->sprite = icon.picture;
        if (icon.material) Picture->material = icon.material;
    }
    UpdateBower();
}

// The boss may have become ready while the icon was hidden, so the marker is worked out again each
// time it is shown.
void WorldIcon::OnEnable() { UpdateBower(); }

void WorldIcon::UpdateBower() {
    if (bower && world) bower->SetActive(BossReady(world->FinalBoss));
}

void WorldIcon::OnMouseDown() {
    onClickEvent.Invoke();
    engine::Log::Write("Click");
}

// --- All-worlds map -----------------------------------------------------------------------

void WorldsManager::Start() {
    // A rebuild may have filled the map before the first start; building again would only repeat
    // that work.
    if (built_) return;
    CreateWoldsPositions();
    PopulateMapWithWorlds();
}

// Collects the ids named by events first, then filters the player's list, keeping its order.
// Example: regions 1, 2, 3 with an event naming 2 give 1, 3. An event whose reference yields no id
// hides nothing.
std::vector<std::shared_ptr<Region>> WorldsManager::GetRegions() {
    std::vector<int> eventRegions;
    for (const auto& event : Player::Instance().InGameEvents)
        if (event && event->Type == "REGION")
            if (auto id = CityScene::RegionIdOf(event->TypeRef)) eventRegions.push_back(*id);
    std::vector<std::shared_ptr<Region>> out;
    for (const auto& region : Player::Instance().AvailableRegions)
        if (region && std::find(eventRegions.begin(), eventRegions.end(), region->ID) == eventRegions.end())
            out.push_back(region);
    return out;
}

// Drops the previous map and makes enough empty sections for the current regions. Call
// PopulateMapWithWorlds afterwards, since the icons are destroyed here as well. With no scroll
// view or section template the lists simply stay empty.
void WorldsManager::CreateWoldsPositions() {
    for (auto& section : worldSections)
        if (section) {
            section->gameObject()->SetActive(false);  // out of the layout and of the taps at once
            engine::Object::Destroy(section->gameObject());
        }
    for (auto& icon : icons_)
        if (icon) engine::Object::Destroy(icon->gameObject());
    icons_.clear();
    worldSections.clear();
    WorldsPositions.clear();
    if (!WorldsScrollView || !SectionPrefab) return;
    const size_t count = GetRegions().size();
    // Rounds up to whole sections of six: 0 regions give 0, 6 give 11 / 6 = 1, and 7 give 12 / 6 =
    // 2.
    const size_t sections = (count + 5) / 6;
    for (size_t i = 0; i < sections; ++i) {
        auto* section = engine::Instantiate<Block3worlds>(SectionPrefab, WorldsScrollView.Get());
        if (!section) continue;
        auto* group = section->gameObject()->GetComponent<engine::CanvasGroup>();
        if (!group) group = section->gameObject()->AddComponent<engine::CanvasGroup>();
        // The section starts invisible; the fade in MoveScroll brings it up once the scroll has
        // finished.
        group->alpha = 0;
        // Each new section goes before the older ones among the children, while its anchors are
        // appended to WorldsPositions. The first regions therefore sit in the section that ends up
        // last in child order.
        section->transform()->SetAsFirstSibling();
        // Takes the width from two levels above the scrolled content, or from its direct parent
        // when there is no second level.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(section->transform()))
            if (auto* parent = WorldsScrollView->parent())
                if (auto* grand = dynamic_cast<engine::RectTransform*>(parent->parent() ? parent->parent() : parent))
                    rect->sizeDelta.x = grand->rect().width;
        for (auto& anchor : section->positions) WorldsPositions.push_back(anchor);
        section->transform()->localScale = engine::Vector3::one();
        worldSections.push_back(section);
        MoveScroll(group);
    }
    if (sections > 0) MoveScroll(nullptr);
}

// Scrolls by the content's height as it is at the call, for 0.5 seconds, and only then fades the
// group in over 0.7. The group is held as a Ref because a rebuild can destroy the section before
// the move ends. A null group means scrolling without a fade.
void WorldsManager::MoveScroll(engine::CanvasGroup* fadeIn) {
    engine::RectTransform* view = WorldsScrollView.Get();
    engine::Ref<engine::CanvasGroup> group(fadeIn);
    auto move = engine::Tweens::LocalMoveY(view, view->rect().height, 0.5f);
    if (fadeIn)
        move.OnComplete([group] {
            if (group) engine::Tweens::Fade(group.Get(), 1, 0.7f);
        });
}

void WorldsManager::PopulateMapWithWorlds() {
    if (!Scene) Scene = dynamic_cast<WorldsScene*>(GameController::Instance().scene());
    const auto regions = GetRegions();
    const engine::Camera* camera = engine::Camera::main();
    // Width over height: a 1080 x 2340 screen gives about 0.46 and is narrow, 1080 x 1920 gives
    // 0.5625 and is not. On narrow screens the anchors lose their template scale.
    const bool narrow = camera && camera->aspect() < 0.55f;
    // Stops at the shorter list, so a section that could not be created leaves the last regions
    // without an icon instead of reading past the anchors.
    for (size_t i = 0; i < regions.size() && i < WorldsPositions.size(); ++i) {
        engine::Transform* anchor = WorldsPositions[i].Get();
        if (!anchor || !WorldPrefab) continue;
        if (narrow) anchor->localScale = engine::Vector3::one();
        auto* icon = engine::Instantiate<WorldIcon>(WorldPrefab, anchor);
        if (!icon) continue;
        icon->transform()->localScale = engine::Vector3::one();
        icon->transform()->localPosition = {0, 0, 0};
        icon->PopulateWithInfo(regions[i]);
        icons_.push_back(icon);
        // A region that is not available still gets its icon, but no action to enter it.
        if (regions[i]->Available) {
            engine::Button* button = EnsureButton(icon->gameObject());
            engine::Ref<WorldsScene> scene = Scene;
            auto region = regions[i];
            button->onClick.AddListener([scene, region] {
                if (scene) scene->GoToWorldInfo(region);
            });
            // Overwritten on each pass, so it ends as the icon of the last available region in
            // list order.
            lastAvailable = icon;
        }
    }
    // Set before the event, so that its listeners already see built() as true. It is also set when
    // there were no regions to show.
    built_ = true;
    onSceneFullyLoaded.Invoke();
}

// --- Location row -------------------------------------------------------------------------

void LocationUI::PopulateWithInfo(std::shared_ptr<Kestrune::Location> location) {
    Location = std::move(location);
    if (!Location) return;
    if (Name) Name->SetText(Location->Name);
    if (Cost) Cost->SetText("-" + std::to_string(Location->StepCost));
    if (progressBar) {
        // The bar runs from 0 to the total steps: 30 of 120 steps is a quarter full.
        auto progress = std::make_shared<Stat>(Location->PlayerSteps, 0, Location->TotalSteps, false);
        progress->name = "Progress";
        progressBar->PopulateWithCustomStatInfo(progress);
    }
    if (!cardsBar || !CardPrefab) return;
    for (const RegionCard& card : Location->Shards) {
        // Every shard gets an icon, obtained or not; ShowShardArt changes the picture only for
        // obtained ones.
        auto* icon = engine::Instantiate<RoundIconUI>(CardPrefab, cardsBar.Get());
        if (!icon) continue;
        icon->transform()->localScale = {0.9f, 0.9f, 1};
        ShowShardArt(icon->icon.Get(), card);
    }
}

// --- Region map ---------------------------------------------------------------------------

void WorldMapUI::Awake() {
    wayPoints.clear();
    if (WayPoints)
        for (int i = 0; i < WayPoints->childCount(); ++i) wayPoints.push_back(WayPoints->GetChild(i));
    scene = GameController::Instance().scene();
}

// The pulse loops without end, so it has to be stopped together with the map.
void WorldMapUI::OnDestroy() { sequence.Kill(); }

void WorldMapUI::PopulateWithInfoWorld(std::shared_ptr<Region> world, ::LocationDetails* details, bool isTripMap) {
    // The old rows go first: left in place they would sit on top of the redraw and take its taps.
    for (auto& row : locInstances)
        if (row) {
            row->gameObject()->SetActive(false);
            engine::Object::Destroy(row->gameObject());
        }
    locInstances.clear();
    currentWorld = std::move(world);
    locationDetails = details;
    if (!currentWorld) return;
    lastLocation = nullptr;
    for (size_t i = 0; i < currentWorld->Locations.size(); ++i) {
        auto location = currentWorld->Locations[i];
        // Locations beyond the last way point share the container as their anchor. With 5 way
        // points, the location at index 5 is the first to do so.
        engine::Transform* anchor = i < wayPoints.size() ? wayPoints[i].Get() : WayPoints.Get();
        if (!anchor || !locationPrefab) continue;
        auto* row = engine::Instantiate<LocationUI>(locationPrefab, anchor);
        if (!row) continue;
        row->transform()->localScale = {0.8f, 0.8f, 1};
        row->transform()->localPosition = {0, 0, 0};
        row->PopulateWithInfo(location);
        // Among rows that share an anchor, the later one is placed before the earlier in child
        // order, so it is drawn beneath it.
        row->transform()->SetAsFirstSibling();
        locInstances.push_back(row);
        engine::Button* button = EnsureButton(row->gameObject());
        // A locked row is only dimmed. Its button keeps working, because the press is what
        // explains the lock or opens the details.
        if (!location->Available)
            if (auto* image = row->gameObject()->GetComponent<engine::Image>()) image->SetAlpha(0.4f);
        engine::Ref<WorldMapUI> self(this);
        button->onClick.AddListener([self, location, isTripMap] {
            if (self) self->OnLocationClick(location, isTripMap);
        });
        // Ends as the last available row in list order, which StartPulse uses when the boss does
        // not take its place.
        if (location->Available) lastLocation = row;
    }
    SetUpBoss(isTripMap);
    StartPulse();
}

// A location with cells opens as a journey board, or raises an alert while it is locked. One
// without cells goes to the details panel whether it is available or not.
void WorldMapUI::OnLocationClick(std::shared_ptr<Kestrune::Location> location, bool) {
    GameController& controller = GameController::Instance();
    if (!location->Cells.empty()) {
        if (!location->Available) {
            controller.ShowAlert(controller.GetTranslate("to unlock this location, finish the previous location first"));
            return;
        }
        CityHooks::OpenJourney(location);
        return;
    }
    ::LocationDetails* details = locationDetails.Get();
    if (!details) return;
    std::shared_ptr<Kestrune::Location> shown = location;
    // Looks the location up again by id, so that the panel shows the object the region holds now
    // and not the one captured when the row was made. The captured one is kept if the id is no
    // longer there.
    for (const auto& l : currentWorld->Locations)
        if (l && l->ID == location->ID) shown = l;
    details->PopulateWithLocationInfo(currentWorld, shown);
    ShowPanelBar(details);
}

void WorldMapUI::SetUpBoss(bool isTripMap) {
    if (!Boss) return;
    auto boss = currentWorld->FinalBoss;
    Boss->gameObject()->SetActive(bool(boss));
    if (!boss) {
        if (bower) bower->SetActive(false);
        return;
    }
    engine::Button* button = EnsureButton(Boss->gameObject());
    // The boss image outlives a redraw, unlike the rows, so the listener of the region shown
    // before has to be removed.
    button->onClick.RemoveAllListeners();
    engine::Ref<WorldMapUI> self(this);
    button->onClick.AddListener([self, boss, isTripMap] {
        if (!self || !self->locationDetails) return;
        if (isTripMap) self->locationDetails->PopulateWithTripBossInfo(boss, self->currentWorld);
        else self->locationDetails->PopulateWithBossInfo(boss, self->currentWorld);
        ShowPanelBar(self->locationDetails.Get());
    });
    if (GraphicCollection* art = GameController::Instance().graphics()) {
        ModelArt full = art->GetBossFull(boss->GraphicPartName);
        if (full.picture) Boss->sprite = full.picture;
        if (full.material) Boss->material = full.material;
    }
    // Sets the button and the marker at once; the timer below repeats this when the cooldown runs
    // out, so the map need not be redrawn.
    UpdateBossState();
    if (bossTimerUi && boss->CooldownTimer) {
        bossTimerUi->PopulateWithInfo(boss->CooldownTimer, false);
        bossTimerUi->onTimeEnd.AddListener([self] {
            if (self) self->UpdateBossState();
        });
    } else if (bossTimerUi) {
        bossTimerUi->gameObject()->SetActive(false);
    }
}

// Keeps the button and the marker in step: a boss that is not ready stays visible but cannot be
// pressed.
void WorldMapUI::UpdateBossState() {
    if (!currentWorld || !currentWorld->FinalBoss || !Boss) return;
    const bool ready = BossReady(currentWorld->FinalBoss);
    if (auto* button = Boss->gameObject()->GetComponent<engine::Button>()) button->interactable = ready;
    if (bower) bower->SetActive(ready);
}

// Stops the old loop first, so that a redraw never leaves two running or one pulling at a
// destroyed row. An available boss takes precedence over the last available location; with
// neither, nothing pulses.
void WorldMapUI::StartPulse() {
    sequence.Kill();
    engine::Transform* target = lastLocation ? lastLocation->transform() : nullptr;
    if (currentWorld->FinalBoss && currentWorld->FinalBoss->Available && Boss) target = Boss->transform();
    sequenceTarget = target;
    if (!target) return;
    sequence = engine::Tweens::NewSequence();
    // One short punch, a pause of 1.3 seconds, then again; -1 means it repeats until it is killed.
    sequence.Append(engine::Tweens::PunchScale(target, {0.1f, 0.1f, 0.1f}, 1, 1, 0.1f))
        .AppendInterval(1.3f)
        .SetLoops(-1)
        .SetTarget(this);
}

}  // namespace Kestrune
