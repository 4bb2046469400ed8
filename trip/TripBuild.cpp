// The trip's built-in templates: the board scene with its dice and cameras, the region popup and
// its rows, the trip map scene, and the component names bundle templates may use.
#include "trip/TripSubsystem.h"

#include "campaign/CityTargets.h"
#include "campaign/worlds/WorldsLayout.h"
#include "campaign/worlds/LocationDetails.h"
#include "campaign/worlds/WorldsScene.h"
#include "core/bundles/TemplateComponents.h"
#include "core/controller/SceneBuild.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/media/Collider.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "model/campaign/Location.h"
#include "trip/JourneyEntry.h"
#include "trip/JourneyScene.h"
#include "trip/ShipList.h"
#include "trip/TripBoardParts.h"
#include "trip/TripHero.h"
#include "trip/TripRegion.h"
#include "widgets/IndicatingBar.h"
#include "widgets/SideBar.h"
#include "widgets/TimerUI.h"

using namespace Kestrune;
namespace GUI = Orvenna_Main::Scripts::GUI;

namespace {

// These strings are the keys passed to Resources. RegisterTrip registers templates for the row,
// defender, teleport and ending keys, while the boss card and the built-in map are only loaded
// here, so a changed string must still match a registered key.
constexpr const char* kRowPath = "_graphic/Trip/LocationRow";
constexpr const char* kBossCardPath = "_graphic/Worlds/SingleBossPrefab";
constexpr const char* kDefenderPath = "_graphic/Trip/Defender";
constexpr const char* kTeleportPath = "_graphic/Trip/Teleport";
constexpr const char* kLvlEndingPath = "_graphic/Trip/LvlEnding";
constexpr const char* kBuiltInMapPath = "_graphic/WorldsPrefabs/portal";

// Returns null both when the child is absent and when it lacks the component, so a caller can
// store the result in a Ref unchecked and test that Ref later.
template <class T>
T* FindIn(engine::GameObject* go, const char* path) {
    engine::Transform* t = go->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Null when nothing under the object matches. The result may go straight into a Ref<Transform>,
// but it has to be tested before gameObject() is called on it, as the chest registration does.
engine::Transform* Anchor(engine::GameObject* go, const char* name) { return go->transform()->Find(name); }

// Stands in for the dice's clips: a throw ends after a second, the idle state is reached at once.
class DiceClips : public engine::Behaviour {
public:
    engine::Ref<Dice> dice;
    // Index of the first fired trigger not yet handled. It only moves forward, so each trigger is
    // looked at once, even when several fire between two updates.
    size_t seen = 0;
    void Update() override {
        auto* animator = dice ? dice->DiceAnimator.Get() : nullptr;
        if (!animator) return;
        const auto& fired = animator->FiredTriggers();
        for (; seen < fired.size(); ++seen) {
            const std::string& t = fired[seen];
            // "rotation" starts no timer because the charging spin has no end of its own. If
            // "rotation" and then "4" fire, only the "4" starts one, and Dice::AnimationDone runs
            // a second later. "idle" leads to Dice::OnIdle after 0.3 seconds.
            if (t == "idle") StartCoroutine(After(0.3f, false));
            else if (t != "rotation") StartCoroutine(After(1.0f, true));
        }
    }
    engine::Task After(float seconds, bool throwEnd) {
        co_await engine::WaitSeconds{seconds};
        // The dice may have been destroyed during the wait, so the Ref is tested again before it
        // is used.
        if (!dice) co_return;
        if (throwEnd) dice->AnimationDone();
        else dice->OnIdle();
    }
};

// Ties each component name to a function that adds the component to the template's object and
// fills its references from children found by name. A renamed child leaves a reference empty
// instead of stopping the build, so child names here and in the templates have to change together.
void RegisterComponents() {
    TemplateComponents::Register("TripMapManagement", [](engine::GameObject* go) {
        auto* map = go->AddComponent<TripMapManagement>();
        map->HeroPlace = Anchor(go, "HeroPlace");
        // The order of the children is the numbering of the board: the first child becomes cell 0,
        // the second cell 1. Reordering them under "Waypoints" renumbers the cells.
        if (engine::Transform* list = Anchor(go, "Waypoints"))
            for (int i = 0; i < list->childCount(); ++i) map->Waypoints.push_back(list->GetChild(i)->gameObject());
        // The child must already carry its VirtualCamera when this runs, otherwise FindIn returns
        // null and the reference stays empty.
        map->FreeLookCamera = FindIn<engine::VirtualCamera>(go, "FreeLookCamera");
        map->PS_Teleport = engine::Resources::Load(kTeleportPath);
        map->PS_LvlEnding = engine::Resources::Load(kLvlEndingPath);
    });
    TemplateComponents::Register("TripWaypoint", [](engine::GameObject* go) {
        auto* waypoint = go->AddComponent<TripWaypoint>();
        waypoint->SpawnPoint = Anchor(go, "SpawnPoint");
        waypoint->BossPoint = Anchor(go, "BossPoint");
        waypoint->DefenderPoint = Anchor(go, "DefenderPoint");
    });
    TemplateComponents::Register("TripTile", [](engine::GameObject* go) {
        // The layer is stored as a plain number here, while NavMeshCreator::WalkableLayer holds a
        // mask with that bit set. Together with the box collider it makes the tile a source for
        // the navigation mesh; without either, the hero would have no ground there.
        go->layer = TripSubsystem::kWalkableLayer;
        go->AddComponent<engine::BoxCollider>();
    });
    TemplateComponents::Register("FreeLookCamera", [](engine::GameObject* go) {
        // The camera with the highest priority is the live one. At rest the free-look camera has
        // 13 and the hero camera 14, so the hero view wins; CameraManager raises free look to 15
        // to take over and puts it back to 13 afterwards.
        go->AddComponent<engine::VirtualCamera>()->Priority = 13;
    });
    TemplateComponents::Register("HeroCamera", [](engine::GameObject* go) {
        go->AddComponent<engine::VirtualCamera>()->Priority = 14;
    });
    TemplateComponents::Register("TripHeroManager", [](engine::GameObject* go) {
        auto* animator = go->AddComponent<engine::Animator>();
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        auto* hero = go->AddComponent<TripHeroManager>();
        hero->animator = animator;
        hero->VikingAgent = agent;
        // If this finds nothing, TripHeroManager::Start tries again with a search by name across
        // the scene.
        hero->HeroCamera = FindIn<engine::VirtualCamera>(go, "HeroCamera");
    });
    TemplateComponents::Register("TripBoxModel", [](engine::GameObject* go) {
        auto* box = go->AddComponent<TripBoxModel>();
        // Each part of the chest is optional, and the test is needed because gameObject() is
        // called on the result.
        if (auto* t = Anchor(go, "ClosedChest")) box->ClosedChest = t->gameObject();
        if (auto* t = Anchor(go, "OpenedChest")) box->OpenedChest = t->gameObject();
        if (auto* t = Anchor(go, "Shine")) {
            box->Shine = t->gameObject();
            box->Shine->SetActive(false);
        }
    });
}

// An otherwise empty object with a particle system, enough for code that instantiates the effect
// and plays it.
engine::GameObject* Effect(const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::ParticleSystem>();
    return go;
}

// Adds a button that calls a member function of the scene or popup. The listener holds a Ref, not
// the raw pointer, so a click that arrives after the owner is destroyed does nothing.
template <class S, class F>
engine::Button* Bound(engine::GameObject* parent, S* scene, const std::string& name, engine::Vector2 at,
                      const std::string& text, F handler) {
    engine::Button* button = PopupFrame::AddButton(parent, name, at, text);
    engine::Ref<S> self(scene);
    button->onClick.AddPersistentListener([self, handler] {
        if (self) (self.Get()->*handler)();
    });
    return button;
}

void BuildJourneyScene() {
    SceneBuild::Frame frame;
    auto* scene = SceneBuild::BuildScene<JourneySceneScript>("JourneyScene", &frame);
    engine::GameObject* root = frame.root;
    // The frame has to provide a child with exactly this name: it is used at once, and the dice is
    // attached to it below.
    engine::Transform* camera = root->transform()->Find("Main Camera");
    camera->localPosition = {0, 12, -10};
    scene->MapPlace = engine::GameObject::Create("MapPlace", root->transform())->transform();
    scene->defenderPrefab = engine::Resources::Load(kDefenderPath);

    // The dice rides with the camera, low in its view, wherever the live camera takes it.
    auto* diceObject = engine::GameObject::Create("Dice", camera);
    diceObject->transform()->localPosition = {0, -1.2f, 5};
    diceObject->AddComponent<engine::BoxCollider>();
    // The Animator goes on before Dice because Dice::Awake looks for it on the same object. The
    // collider is what receives the press that ends in Dice::Tap.
    diceObject->AddComponent<engine::Animator>();
    scene->dice = diceObject->AddComponent<Dice>();
    // A material of its own, so the emission colour that Dice::Glow changes affects nothing else.
    scene->dice->DiceMat = std::make_shared<engine::Material>();
    scene->dice->PS_Charge = diceObject->AddComponent<engine::ParticleSystem>();
    diceObject->AddComponent<DiceClips>()->dice = scene->dice;

    auto* managers = engine::GameObject::Create("Managers", root->transform());
    scene->cameraManager = managers->AddComponent<CameraManager>();
    auto* creator = managers->AddComponent<NavMeshCreator>();
    // A mask, not a layer number: layer 8, for example, would give 1 << 8 = 256. It has to name
    // the same layer that the "TripTile" registration puts on the tiles.
    creator->WalkableLayer = 1 << TripSubsystem::kWalkableLayer;
    managers->AddComponent<TripTouchControler>();

    engine::GameObject* panel = frame.panel;
    scene->homeButton = Bound(panel, scene, "HomeButton", {-560, 1150}, "Home", &JourneySceneScript::OnHomeButtonClicked);
    scene->updateButton = Bound(panel, scene, "UpdateButton", {560, 1150}, "Refresh", &JourneySceneScript::OnUpdateButtonClick);
    scene->eventButton = PopupFrame::AddButton(panel, "EventButton", {-560, 1000}, "Event");
    scene->shopsButton = PopupFrame::AddButton(panel, "ShopsButton", {560, 1000}, "Shops");
    Bound(panel, scene, "InventoryButton", {560, -1150}, "Inventory", &JourneySceneScript::OnInventoryClick);
    Bound(panel, scene, "BlessButton", {-560, -1150}, "Bless", &JourneySceneScript::AddBlessButtonOnClick);
    scene->BlessedTimerUI = Orvenna_Main::TimerUI::Build(panel, "BlessedTimer");
    scene->BlessedTimerUI->transform()->localPosition = {-560, -1030, 0};
}

// Builds the row that LocationPanelUI::PopulateWithInfo fills in. Texts start empty and the label
// at "0%", so a row that has not been filled shows no misleading data.
engine::GameObject* BuildRow() {
    auto* root = UiBuild::Child(nullptr, "LocationRow", {0, 0}, {1000, 220});
    auto* row = root->AddComponent<LocationPanelUI>();
    row->Background = UiBuild::AddImage(root, UiBuild::kButton);
    row->Button = root->AddComponent<engine::Button>();
    row->Icon = UiBuild::AddImage(UiBuild::Child(root, "Icon", {-420, 0}, {120, 120}), engine::Color::white(), false);
    row->Name = UiBuild::AddText(UiBuild::Child(root, "Name", {0, 60}, {700, 70}), "", 44);
    row->Description = UiBuild::AddText(UiBuild::Child(root, "Description", {0, 0}, {700, 50}), "", 30);
    auto* bar = UiBuild::Child(root, "Slider", {0, -60}, {600, 40});
    UiBuild::AddImage(bar, {0.2f, 0.2f, 0.2f, 1}, false);
    row->slider = bar->AddComponent<engine::Slider>();
    // The slider only displays progress and cannot be dragged. Its range of 0 to 100 in whole
    // numbers matches what TripProgressPercent returns for a location whose steps do not exceed
    // its total.
    row->slider->interactable = false;
    row->slider->SetMaxValue(100);
    row->slider->SetWholeNumbers(true);
    row->sliderText = UiBuild::AddText(UiBuild::Child(bar, "SliderText", {0, 0}, {300, 40}), "0%", 30);
    // Sits on top of the row and is switched on or off by PopulateWithInfo according to the
    // location's availability.
    row->locker = UiBuild::Child(root, "Locker", {420, 0}, {100, 100});
    UiBuild::AddText(row->locker.Get(), "Locked", 30);
    return root;
}

engine::GameObject* BuildRegionPopup() {
    auto* root = engine::GameObject::CreateUI("PopupTripRegion");
    auto* popup = root->AddComponent<PopupTripRegion>();
    auto* window = PopupFrame::Build(popup, root, {1200, 2000});
    UiBuild::AddText(UiBuild::Child(window, "Title", {0, 900}, {1000, 100}), "Trip", 60);
    popup->content = UiBuild::Child(window, "Content", {0, 0}, {1100, 1500})->transform();
    // The column stacks whatever is put under the content, so PopulateWithInfo can add rows and
    // the boss card without placing them itself.
    WorldsLayout::Column(popup->content->gameObject(), 20);
    popup->locationPrefab = engine::Resources::Load(kRowPath);
    popup->bossPrefab = engine::Resources::Load(kBossCardPath);
    popup->energyIndicator = IndicatingBar::Build(window, "Energy", false);
    popup->energyIndicator->transform()->localPosition = {0, 800, 0};
    popup->energyTimer = Orvenna_Main::TimerUI::Build(window, "EnergyTimer");
    popup->energyTimer->transform()->localPosition = {350, 800, 0};
    // No listener is attached here: the leaderboard and shop buttons get theirs from
    // TripScreens::WireEventButtons once an active trip event is known.
    popup->leaderBordButton = PopupFrame::AddButton(window, "LeaderboardButton", {-350, -900}, "Leaderboard");
    popup->shopButton = PopupFrame::AddButton(window, "ShopButton", {0, -900}, "Shop");
    popup->homeButton = Bound(window, popup, "HomeButton", {350, -900}, "Home", &PopupTripRegion::OnHomeButtonClick);
    auto* close = PopupFrame::AddButton(window, "CloseButton", {500, 900}, "Close");
    engine::Ref<PopupTripRegion> self(popup);
    close->onClick.AddPersistentListener([self] {
        if (self) self->Close();
    });
    return root;
}

void BuildTripScene() {
    SceneBuild::Frame frame;
    auto* scene = SceneBuild::BuildScene<TripScene>("TripScene", &frame);
    engine::GameObject* panel = frame.panel;
    scene->isChatNeeded = false;
    scene->allWorldsMap = UiBuild::Child(panel, "AllWorldsMap", {0, 0}, {10, 10});
    scene->backParticleSystem = UiBuild::Child(panel, "BackParticles", {0, 0}, {10, 10});
    // The nesting matters: TripScene::GoToWorldInfo climbs exactly two parents from the map
    // content to reach this view and switch it on. Another level in between would make it activate
    // the wrong object.
    auto* view = UiBuild::Child(panel, "MapView", {0, 0}, {1440, 2000});
    auto* viewport = UiBuild::Child(view, "Viewport", {0, 0}, {1440, 2000});
    scene->mapContent = UiBuild::Child(viewport, "MapContent", {0, 0}, {1440, 2000})->transform();
    // The fallback when a region has no map of its own. GoToWorldInfo later replaces it with the
    // last map that could be shown.
    scene->mapPrefab = engine::Resources::Load(kBuiltInMapPath);
    scene->sideBar = GUI::BuildSideBar(panel, "SideBar", GUI::SideBar::Position::RIGHT, {800, 2200}, "", {560, -1150});
    if (auto* label = scene->sideBar->openButton->gameObject()->GetComponentInChildren<engine::Text>(true))
        label->SetText("Region");
    // The details panel lives inside the side bar, so opening the bar through its button is what
    // brings the details into view.
    scene->locationDetails = BuildLocationDetails(scene->sideBar->gameObject(), nullptr);
    scene->leadboardButton = PopupFrame::AddButton(panel, "LeaderboardButton", {-560, 1000}, "Leaderboard");
    scene->shopsButton = PopupFrame::AddButton(panel, "ShopsButton", {560, 1000}, "Shops");
    Bound(panel, scene, "HomeButton", {-560, 1150}, "Home", &TripScene::OnHomeClick);
    scene->energyIndicator = IndicatingBar::Build(panel, "Energy", false);
    scene->energyIndicator->transform()->localPosition = {0, 1150, 0};
    scene->energyTimer = Orvenna_Main::TimerUI::Build(panel, "EnergyTimer");
    scene->energyTimer->transform()->localPosition = {300, 1150, 0};
}

}  // namespace

namespace Kestrune {

// Has to run before any trip scene, popup or template is requested. The scene and popup builders
// are only registered here and run when their key is loaded, so the order of these registrations
// among themselves does not affect what the builders find.
void RegisterTrip() {
    RegisterComponents();
    ShipList::RegisterTemplates();
    engine::Resources::Register(kDefenderPath, [] { return engine::GameObject::Create("Defender"); });
    engine::Resources::Register(kTeleportPath, [] { return Effect("Teleport"); });
    engine::Resources::Register(kLvlEndingPath, [] { return Effect("LvlEnding"); });
    engine::Resources::Register(kRowPath, BuildRow);
    // The key is the popup folder followed by the class's own template name, so it follows
    // automatically if either constant changes.
    engine::Resources::Register(std::string(BaseScene::POPUPSFOLDER) + PopupTripRegion::kTemplate, BuildRegionPopup);
    engine::SceneManager::Register(JourneySceneScript::kSceneName, [](engine::Scene&) { BuildJourneyScene(); });
    engine::SceneManager::Register(TripScene::kSceneName, [](engine::Scene&) { BuildTripScene(); });
    CityHooks::OpenJourney.Install([](std::shared_ptr<Location> location) { JourneyEntry::OpenBoard(std::move(location)); });
    CityHooks::PopulateTripRegion.Install([](Popup* popup, std::shared_ptr<Region> region) {
        // The hook passes the base Popup type. A popup of another class fails the cast and is left
        // untouched, as is a null one; the scene hook below works the same way.
        if (auto* trip = dynamic_cast<PopupTripRegion*>(popup)) trip->PopulateWithInfo(std::move(region));
    });
    CityHooks::TripGoToWorldInfo.Install([](BaseScene* scene, std::shared_ptr<Region> region) {
        if (auto* trip = dynamic_cast<TripScene*>(scene)) trip->GoToWorldInfo(std::move(region));
    });
}

}  // namespace Kestrune
