// The template of the scene "WorldsScene" and of the pieces its maps are made of: the all-worlds
// sections and icons, the built-in region map, the location row and the shard icon; and the
// registration of the worlds screens with the hooks the city calls.
#include "campaign/CityTargets.h"
#include "campaign/SearchScene.h"
#include "campaign/TutorPlayer.h"
#include "campaign/worlds/BossWidgets.h"
#include "campaign/worlds/LocationDetails.h"
#include "campaign/worlds/PopupFastSearch.h"
#include "campaign/worlds/PopupFinishLocation.h"
#include "campaign/worlds/WorldsHooks.h"
#include "campaign/worlds/WorldsMap.h"
#include "campaign/worlds/WorldsMapScene.h"
#include "campaign/worlds/WorldsScene.h"
#include "core/controller/SceneBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/object/ObjectRuntime.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "campaign/worlds/WorldsLayout.h"
#include "model/campaign/Region.h"
#include "model/config/Preferences.h"

namespace Kestrune {
namespace {

namespace GUI = Orvenna_Main::Scripts::GUI;

// These paths are keys shared by registration and loading: RegisterScene binds a builder to each,
// and the builders refer to one another through them. Changing a path here keeps both sides
// together.
constexpr const char* kSectionPath = "_graphic/Worlds/Section";
constexpr const char* kWorldIconPath = "_graphic/Worlds/WorldIcon";
constexpr const char* kLocationRowPath = "_graphic/Worlds/LocationRow";
constexpr const char* kRoundIconPath = "_graphic/Worlds/RoundIcon";
// Has the same form as the path UpdateWorldInfo builds from GraphicPartName, so a region whose
// part name is "portal" finds this map directly, not only as the fallback.
constexpr const char* kBuiltInMapPath = "_graphic/WorldsPrefabs/portal";
// Also part of the scroll arithmetic in BuildWorldsScene, where the view's starting position is
// derived from it.
constexpr float kMapHeight = 1400;
constexpr float kRowScreenY = -900;  // where the last open row is scrolled to

constexpr engine::Color kPanel{0.1f, 0.12f, 0.16f, 1};
constexpr engine::Color kMarker{0.85f, 0.1f, 0.1f, 1};

engine::Text* Label(engine::GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size,
                    const std::string& text, float font) {
    return UiBuild::AddText(UiBuild::Child(parent, name, at, size), text, font);
}

// Built hidden. The caller keeps the returned object in its widget's bower field, through which
// the mark can be switched on.
engine::GameObject* AddBower(engine::GameObject* parent, engine::Vector2 at) {
    auto* marker = UiBuild::Child(parent, "Bower", at, {70, 70});
    UiBuild::AddImage(marker, kMarker, false);
    Label(marker, "Mark", {0, 0}, {70, 70}, "!", 44);
    marker->SetActive(false);
    return marker;
}

engine::GameObject* BuildSection() {
    auto* root = UiBuild::Child(nullptr, "Section", {0, 0}, {1440, 700});
    auto* block = root->AddComponent<Block3worlds>();
    // Two rows of three, left to right and top row first, so the index in positions follows
    // reading order. Columns are 450 apart for slots 380 wide, leaving 70 between them; rows are
    // 350 apart for a height of 320, leaving 30.
    const engine::Vector2 at[] = {{-450, 170}, {0, 170}, {450, 170}, {-450, -180}, {0, -180}, {450, -180}};
    for (int i = 0; i < 6; ++i)
        block->positions.push_back(UiBuild::Child(root, "Position" + std::to_string(i), at[i], {380, 320})->transform());
    return root;
}

engine::GameObject* BuildWorldIcon() {
    auto* root = UiBuild::Child(nullptr, "WorldIcon", {0, 0}, {360, 300});
    auto* icon = root->AddComponent<WorldIcon>();
    icon->Picture = UiBuild::AddImage(root, {0.3f, 0.4f, 0.6f, 1});
    auto* nameBack = UiBuild::Child(root, "NameBack", {0, -110}, {340, 70});
    UiBuild::AddImage(nameBack, {0, 0, 0, 0.5f}, false);
    icon->nameText = Label(nameBack, "NameText", {0, 0}, {340, 70}, "", 40);
    // The strip is hidden as a whole, background and text together, since the name is still empty
    // in the template.
    nameBack->SetActive(false);
    auto* locked = UiBuild::Child(root, "Locked", {0, 20}, {200, 80});
    Label(locked, "LockText", {0, 0}, {200, 80}, "Locked", 36);
    icon->Locked = locked;
    icon->bower = AddBower(root, {150, 120});
    return root;
}

// One template serves two places: the cards on a location row and the found cards in the side
// panel both load it by kRoundIconPath.
engine::GameObject* BuildRoundIcon() {
    auto* root = UiBuild::Child(nullptr, "RoundIcon", {0, 0}, {90, 90});
    auto* round = root->AddComponent<RoundIconUI>();
    round->icon = UiBuild::AddImage(root, {0.5f, 0.5f, 0.5f, 1}, false);
    return root;
}

engine::GameObject* BuildLocationRow() {
    auto* root = UiBuild::Child(nullptr, "LocationRow", {0, 0}, {500, 180});
    UiBuild::AddImage(root, {0.35f, 0.28f, 0.18f, 1});
    auto* row = root->AddComponent<LocationUI>();
    row->Name = Label(root, "Name", {0, 55}, {480, 60}, "", 42);
    row->Cost = Label(root, "Cost", {190, 0}, {100, 50}, "", 34);
    auto* bar = IndicatingBar::Build(root, "Progress", true);
    // Moved left by 40 and scaled to 0.6 to leave room for the cost label at x 190 on the same
    // line.
    bar->transform()->localPosition = {-40, 0, 0};
    bar->transform()->localScale = {0.6f, 0.6f, 1};
    row->progressBar = bar;
    auto* cards = UiBuild::Child(root, "CardsBar", {0, -60}, {480, 60});
    WorldsLayout::Row(cards, 10);
    row->cardsBar = cards->transform();
    row->CardPrefab = engine::Resources::Load(kRoundIconPath);
    return root;
}

// The region map every region without art of its own is drawn on: eight anchors climbing in a
// zigzag left of the side panel, the final boss above the last.
engine::GameObject* BuildRegionMap() {
    auto* root = UiBuild::Child(nullptr, "RegionMap", {0, 0}, {1440, kMapHeight});
    // Opens a construction bracket that EndConstruction closes once the map's fields are set. The
    // two calls must stay paired, so an early return between them would leave the bracket open.
    engine::ObjectRuntime::Current().BeginConstruction();
    auto* map = root->AddComponent<WorldMapUI>();
    auto* points = UiBuild::Child(root, "WayPoints", {0, 0}, {1440, kMapHeight});
    // Even points stand at x -520 and odd ones at -160, each 160 higher than the last: point 0 is
    // at y -560, point 1 at -400 and point 7 at 560. The boss at 820 therefore sits 260 above the
    // final anchor.
    for (int i = 0; i < 8; ++i)
        UiBuild::Child(points, "Point" + std::to_string(i), {i % 2 ? -160.0f : -520.0f, -560.0f + 160.0f * float(i)},
                       {10, 10});
    map->WayPoints = points->transform();
    auto* boss = UiBuild::Child(root, "Boss", {-340, 820}, {260, 260});
    map->Boss = UiBuild::AddImage(boss, {0.5f, 0.2f, 0.2f, 1});
    Label(boss, "BossLabel", {0, -100}, {260, 60}, "Final boss", 36);
    map->bower = AddBower(boss, {110, 110});
    map->bossTimerUi = Orvenna_Main::TimerUI::Build(boss, "BossTimer");
    // The boss box is 260 high, so an offset of 150 puts the timer's centre above the picture's
    // upper edge at 130.
    map->bossTimerUi->transform()->localPosition = {0, 150, 0};
    map->locationPrefab = engine::Resources::Load(kLocationRowPath);
    engine::ObjectRuntime::Current().EndConstruction();
    return root;
}

// Ties a button to a member function of the scene through a weak reference. The listener is
// persistent, unlike the runtime actions added elsewhere, which is why RegisterWorlds has to
// switch these off by index as well as clearing the runtime ones.
template <class F>
void Bind(engine::Button* button, WorldsScene* scene, F handler) {
    engine::Ref<WorldsScene> self(scene);
    button->onClick.AddPersistentListener([self, handler] {
        if (self) (self.Get()->*handler)();
    });
}

void BuildWorldsScene() {
    SceneBuild::Frame frame;
    auto* scene = SceneBuild::BuildScene<WorldsScene>("WorldsScene", &frame);
    engine::GameObject* panel = frame.panel;

    // The all-worlds map: sections stack from the top of the scrolled content.
    auto* all = UiBuild::Child(panel, "AllWorldsMap", {0, -150}, {1440, 2000});
    auto* viewport = UiBuild::Child(all, "Viewport", {0, 700}, {1440, 10});
    // Starts with no height of its own; the column layout arranges the sections that are added to
    // it later.
    auto* content = UiBuild::Child(viewport, "WorldsScrollView", {0, 0}, {1440, 0});
    WorldsLayout::Column(content, 0);
    auto* manager = all->AddComponent<WorldsManager>();
    manager->WorldsScrollView = content->rectTransform();
    manager->SectionPrefab = engine::Resources::Load(kSectionPath);
    manager->WorldPrefab = engine::Resources::Load(kWorldIconPath);
    manager->Scene = scene;
    scene->allWorldsMap = manager;
    // Both map views start hidden, so that the first thing shown is chosen by ShowAllWorlds or
    // GoToWorldInfo and not by the template.
    all->SetActive(false);
    scene->backParticleSystem = UiBuild::Child(panel, "BackParticles", {0, 0}, {10, 10})->AddComponent<engine::ParticleSystem>();

    // The region map view: the scroll puts the last open row at kRowScreenY.
    auto* view = UiBuild::Child(panel, "RegionMapView", {0, 0}, {1440, 2560});
    // Offsets the viewport so that the scroll formula in UpdateWorldInfo lands a row at
    // kRowScreenY: -900 - 1400 - 500 = -2800. The content at 2460 and an anchor at -560 then add
    // up to -900. The 500 here, the one below and the one in that formula must change together.
    auto* mapViewport = UiBuild::Child(view, "MapViewport", {0, kRowScreenY - kMapHeight - 500}, {1440, 10});
    // The starting place equals the formula's result for the lowest anchor, whose y is -560: 1400
    // + 560 + 500 = 2460.
    auto* mapContent = UiBuild::Child(mapViewport, "MapContent", {0, kMapHeight + 560 + 500}, {1440, kMapHeight});
    scene->mapContent = mapContent->transform();
    scene->mapPrefab = engine::Resources::Load(kBuiltInMapPath);
    view->SetActive(false);

    // The search panel is optional. When its template is not registered, searchScene stays null
    // and GoSearch leaves the map on screen.
    if (engine::Resources::IsRegistered(WorldsHooks::kSearchScenePath)) {
        auto* search = engine::Instantiate(engine::Resources::Load(WorldsHooks::kSearchScenePath), panel->transform());
        // Kept inactive until GoSearch shows it; the instantiation itself may also yield nothing,
        // hence the test.
        if (search) search->SetActive(false);
        scene->searchScene = search;
    }

    scene->homeButton = PopupFrame::AddButton(panel, "HomeButton", {-560, 1180}, "City");
    Bind(scene->homeButton.Get(), scene, &WorldsScene::OnHomeClick);
    scene->toWorldsMapButton = PopupFrame::AddButton(panel, "WorldsMapButton", {-200, 1180}, "Worlds map");
    Bind(scene->toWorldsMapButton.Get(), scene, &WorldsScene::OnBackClick);
    Bind(PopupFrame::AddButton(panel, "InventoryButton", {160, 1180}, "Inventory"), scene, &WorldsScene::OnInventoryClick);
    scene->blessButton = PopupFrame::AddButton(panel, "BlessButton", {520, 1180}, "Bless");
    Bind(scene->blessButton.Get(), scene, &WorldsScene::AddBlessButtonOnClick);
    scene->BlessedTimerUI = Orvenna_Main::TimerUI::Build(panel, "BlessedTimer");
    scene->BlessedTimerUI->transform()->localPosition = {520, 1080, 0};
    // Hidden like the boss, offer, leaderboard and shop buttons below, because whether they apply
    // depends on the player's data. CheckBosses, ShowOfferButton, GoToWorldInfo and
    // WireEventButtons switch those buttons when it is known.
    scene->BlessedTimerUI->gameObject()->SetActive(false);
    scene->BossesButton = PopupFrame::AddButton(panel, "BossesButton", {-560, 1030}, "Bosses");
    scene->BossesButton->gameObject()->SetActive(false);
    scene->OfferButton = PopupFrame::AddButton(panel, "OfferButton", {-200, 1030}, "Offer");
    scene->OfferButton->gameObject()->SetActive(false);
    scene->leadboardButton = PopupFrame::AddButton(panel, "LeadboardButton", {160, 1030}, "Leaderboard");
    scene->leadboardButton->gameObject()->SetActive(false);
    scene->shopsButton = PopupFrame::AddButton(panel, "ShopsButton", {520, 930}, "Event shop");
    scene->shopsButton->gameObject()->SetActive(false);

    auto* bar = GUI::BuildSideBar(panel, "SideBar", GUI::SideBar::Position::RIGHT, {800, 2200}, "", {560, -1150});
    bar->openButton->gameObject()->SetActive(false);
    // Hidden until a region is shown, so its label is looked up among inactive objects too.
    if (auto* label = bar->openButton->gameObject()->GetComponentInChildren<engine::Text>(true)) label->SetText("Region");
    scene->sideBar = bar;
    // The details live on the bar's own object, so sliding the bar out takes the whole panel with
    // it. The scene is passed in to make searching possible from there.
    scene->locationDetails = BuildLocationDetails(bar->gameObject(), scene);
}

}  // namespace

::LocationDetails* BuildLocationDetails(engine::GameObject* go, WorldsScene* scene) {
    // Adds the component to the given object and builds the widgets as its children, filling the
    // fields as it goes. No region is set here; the contents come later through PopulateWithWorld.
    auto* details = go->AddComponent<::LocationDetails>();
    details->scene = scene;
    details->nameText = Label(go, "NameText", {0, 860}, {760, 80}, "", 52);
    auto* countBlock = UiBuild::Child(go, "CardsCountBlock", {0, 760}, {760, 70});
    details->cardsCountText = Label(countBlock, "CardsCount", {0, 0}, {760, 70}, "", 40);
    auto* slider = UiBuild::Child(go, "ProgressSlider", {0, 660}, {600, 40});
    UiBuild::AddImage(slider, {0.3f, 0.3f, 0.3f, 1}, false);
    details->progressSlider = slider->AddComponent<engine::Slider>();
    // The slider only displays progress, so the player must not be able to drag it.
    details->progressSlider->interactable = false;
    details->progressText = Label(go, "ProgressText", {0, 590}, {760, 60}, "", 40);
    details->descriptionText = Label(go, "Description", {0, 500}, {760, 100}, "", 36);
    auto* found = UiBuild::Child(go, "FoundCardsBlock", {0, 380}, {760, 110});
    auto* foundContent = UiBuild::Child(found, "FoundCards", {0, 0}, {760, 110});
    WorldsLayout::Row(foundContent, 10);
    details->foundCardsContent = foundContent->transform();
    details->cardPrefab = engine::Resources::Load(kRoundIconPath);
    details->rewardsText = Label(go, "RewardsText", {0, 260}, {760, 60}, "", 38);
    auto* rewards = UiBuild::Child(go, "Rewards", {0, 110}, {760, 200});
    WorldsLayout::Row(rewards, 10);
    details->rewardsContent = rewards->transform();
    // Reward icons come from a general widget template, whereas the found cards above use the
    // round icon registered in this unit.
    details->rewardPrefab = engine::Resources::Load("Widgets/ResourceIcon");
    details->searchButton = PopupFrame::AddButton(go, "SearchButton", {0, -150}, "Search");
    details->fastSearchButton = PopupFrame::AddButton(go, "FastSearchButton", {0, -310}, "Fast search");
    // Occupies the same spot as the search button, at y -150, so showing both at once would make
    // them overlap.
    auto* fight = UiBuild::Child(go, "FightBlock", {0, -150}, {400, 150});
    details->fightButton = PopupFrame::AddButton(fight, "FightButton", {0, 0}, "Fight");
    details->getRewardsButton = PopupFrame::AddButton(go, "GetRewardsButton", {0, -470}, "Get rewards");
    details->collectedText = Label(go, "CollectedText", {0, -600}, {760, 60}, "Reward collected", 38);
    return details;
}

// Binds the builders to their paths before the scene itself, because building the scene loads the
// section, icon and map templates by path, and the map in turn loads the location row.
void WorldsScene::RegisterScene() {
    engine::Resources::Register(kSectionPath, BuildSection);
    engine::Resources::Register(kWorldIconPath, BuildWorldIcon);
    engine::Resources::Register(kRoundIconPath, BuildRoundIcon);
    engine::Resources::Register(kLocationRowPath, BuildLocationRow);
    engine::Resources::Register(kBuiltInMapPath, BuildRegionMap);
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) { BuildWorldsScene(); });
}

static void InstallSearchHooks();
static void InstallTutorHooks();

// Has to run before the city or the tutor calls into the worlds screens, since their hooks get
// their actions here. The installed actions cast the scene or popup they receive and do nothing
// when it is of another type.
void RegisterWorlds() {
    WorldsScene::RegisterScene();
    WorldsMapScene::RegisterScene();
    RegisterBossWidgetTemplates();
    RegisterPopupFastSearchTemplate();
    RegisterPopupFinishLocationTemplate();
    CityHooks::WorldsShowAllWorlds.Install([](BaseScene* scene) {
        if (auto* worlds = dynamic_cast<WorldsScene*>(scene)) worlds->ShowAllWorlds();
    });
    CityHooks::WorldsOpenEventRegion.Install([](BaseScene* scene, int regionId) {
        auto* worlds = dynamic_cast<WorldsScene*>(scene);
        if (!worlds) return;
        // An id the player does not have shows no region, yet the two buttons below are still
        // redirected, so the player can get back to the city.
        if (auto region = WorldsScene::PlayerRegion(regionId)) worlds->GoToWorldInfo(region);
        // Captures nothing, so the same action can be given to both buttons and does not depend on
        // the scene.
        auto toCity = [] { CityTargets::LoadScene("City", "the city", true); };
        for (engine::Button* button : {worlds->homeButton.Get(), worlds->toWorldsMapButton.Get()}) {
            if (!button) continue;
            // The event region has no all-worlds map behind it: both ways lead to the city.
            for (int i = 0; i < button->onClick.GetPersistentEventCount(); ++i)
                button->onClick.SetPersistentListenerState(i, false);
            // Clears the runtime actions, while the loop above has muted the persistent ones set
            // by Bind. Both steps are needed, or the earlier handlers would run next to the new
            // one.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(toCity);
        }
    });
    CityHooks::PopulateAvailableBosses.Install([](Popup* popup, std::vector<std::shared_ptr<BossRuntime>> bosses) {
        if (auto* list = dynamic_cast<PopupAvailableBosses*>(popup)) list->PopulateWithInfo(bosses);
    });
    InstallSearchHooks();
    InstallTutorHooks();
}

static void InstallSearchHooks() {
    WorldsHooks::ShowSearch.Install([](engine::GameObject* panel, std::shared_ptr<Region> region,
                                       std::shared_ptr<Location> location, std::function<void()> onHome) {
        // The panel may be null, as when GoSearch has no embedded search; that case and a panel
        // without a SearchScene both end in the log line.
        SearchScene* search = panel ? panel->GetComponent<SearchScene>() : nullptr;
        if (!search) {
            engine::Log::Write("Worlds: the scene has no search panel; staying on the map");
            return;
        }
        // The search is filled with its region and location first, and only then is its home
        // button redirected.
        search->UpdateCurrentLocationInfo(region, location);
        // Without a callback the button keeps the action it already has. With one, home leads back
        // to the region map through the request in GoSearch, so the previous actions must go.
        if (onHome && search->HomeButton) {
            search->HomeButton->onClick.RemoveAllListeners();
            search->HomeButton->onClick.AddListener(std::move(onHome));
        }
    });
    SearchHooks::PopulateFinishLocation.Install([](Popup* popup, std::shared_ptr<Location> location) {
        if (auto* finished = dynamic_cast<PopupFinishLocation*>(popup)) finished->PopulateWithInfo(location);
    });
}

static void InstallTutorHooks() {
    TutorWorldsHooks::ShowAllWorlds.Install([](BaseScene* scene, std::function<void(engine::GameObject*)> loaded) {
        auto* worlds = dynamic_cast<WorldsScene*>(scene);
        if (!worlds || !worlds->allWorldsMap) return;
        // Held weakly, because the listener sits on the map's own event and must not touch the map
        // once it is destroyed.
        engine::Ref<WorldsManager> map = worlds->allWorldsMap;
        // Once: the map is rebuilt on every return to it.
        auto done = std::make_shared<bool>(false);
        // Added before ShowAllWorlds is called, since the event may be raised during that call and
        // would then be missed. The flag is shared so that every copy of this action sees that it
        // has already run.
        map->onSceneFullyLoaded.AddListener([map, loaded, done] {
            if (*done || !map) return;
            *done = true;
            // Calls back with null when no world is available, so the receiver has to handle a
            // missing object.
            if (loaded) loaded(map->lastAvailable ? map->lastAvailable->gameObject() : nullptr);
        });
        worlds->ShowAllWorlds();
    });
    TutorWorldsHooks::OnMapFullyLoaded.Install([](BaseScene* scene, std::function<void(engine::Button*)> loaded) {
        auto* worlds = dynamic_cast<WorldsScene*>(scene);
        if (!worlds) return;
        engine::Ref<WorldsScene> self(worlds);
        // Unlike the all-worlds listener above, this one has no guard for a single run: it calls
        // back each time a region is shown.
        worlds->onMapFullyLoaded.AddListener([self, loaded] {
            if (!self || !loaded) return;
            // Read when the event fires and not captured earlier, because UpdateWorldInfo destroys
            // the old map and creates a new one for each region. A missing map or last location
            // leads to a callback with null.
            WorldMapUI* map = self->WorldMap.Get();
            LocationUI* last = map ? map->lastLocation.Get() : nullptr;
            loaded(last ? last->GetComponent<engine::Button>() : nullptr);
        });
    });
    TutorWorldsHooks::SidePanelSearchButton.Install([](BaseScene* scene) -> engine::Button* {
        auto* worlds = dynamic_cast<WorldsScene*>(scene);
        return worlds && worlds->locationDetails ? worlds->locationDetails->searchButton.Get() : nullptr;
    });
    TutorWorldsHooks::GoSearch.Install([](BaseScene* scene) -> SearchScene* {
        auto* worlds = dynamic_cast<WorldsScene*>(scene);
        if (!worlds) return nullptr;
        if (auto* details = worlds->locationDetails.Get()) {
            auto& prefs = Preferences::Current();
            // The ids come from what the side panel currently shows and are saved before the
            // search opens; a part that is not set keeps its earlier saved value.
            if (details->currentWorld) prefs.SetInt("LastRegionID", details->currentWorld->ID);
            if (details->currentLocation) prefs.SetInt("LastLocationID", details->currentLocation->ID);
            prefs.Save();
        }
        WorldMapUI* map = worlds->WorldMap.Get();
        LocationUI* last = map ? map->lastLocation.Get() : nullptr;
        // The search starts at the map's last location. Without one nothing is opened and null is
        // returned, though the ids above have been saved by then.
        if (!last || !last->Location) return nullptr;
        worlds->GoSearch(last->Location);
        // Looked up after GoSearch, which has activated the panel and passed it the location. The
        // result is null when the scene has no embedded search.
        return worlds->searchScene ? worlds->searchScene->GetComponent<SearchScene>() : nullptr;
    });
    TutorWorldsHooks::GoToWorldInfo.Install([](BaseScene* scene, std::shared_ptr<Region> region) {
        if (auto* worlds = dynamic_cast<WorldsScene*>(scene)) worlds->GoToWorldInfo(region);
    });
}

}  // namespace Kestrune
