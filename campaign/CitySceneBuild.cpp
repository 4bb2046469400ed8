// The template of the scene "City": the town with its buildings (which the scroll drags), the left
// menu, and the lock sign template.
#include "campaign/CityProps.h"
#include "campaign/CityScene.h"
#include "campaign/CityScrollManager.h"
#include "campaign/CityTargets.h"
#include "campaign/ToComics.h"
#include "core/controller/SceneBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/media/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "model/config/ClientSettings.h"

namespace Kestrune {
namespace {

// RegisterScene registers the lock template and loads it again under this key, so both uses have
// to stay on the one constant.
constexpr const char* kLockerPath = "_graphic/City/BuildingLocker";
constexpr engine::Color kBuilding{0.32f, 0.24f, 0.16f, 1};
constexpr engine::Color kMarker{0.85f, 0.1f, 0.1f, 1};

// Has no parent because it is the factory behind kLockerPath: the result is a loose template that
// is later put on a locked building.
engine::GameObject* BuildLocker() {
    auto* lock = UiBuild::Child(nullptr, "BuildingLocker", {0, 0}, {120, 120});
    UiBuild::AddImage(lock, {0.1f, 0.1f, 0.1f, 0.8f}, false);
    UiBuild::AddText(UiBuild::Child(lock, "Lock", {0, 0}, {120, 120}), "Locked", 30);
    return lock;
}

// A button with its label; the label comes first, so a badge added later is not taken for it.
engine::Button* AddMenuButton(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                              const std::string& text) {
    auto* go = UiBuild::Child(parent, name, position, {320, 130});
    UiBuild::AddImage(go, UiBuild::kButton);
    auto* button = go->AddComponent<engine::Button>();
    UiBuild::AddText(UiBuild::Child(go, "Text", {0, 0}, {300, 110}), text, 44);
    return button;
}

// One building: its button, the lock place and text, the countdown, the no-event label and the
// marker.
template <class B = CityButton>
B* AddBuilding(engine::GameObject* town, const std::string& name, engine::Vector2 position, const std::string& text) {
    // The outer object gets the suffix and the button inside keeps the bare name: "Arena" gives
    // "ArenaBuilding" with a child button "Arena".
    auto* go = UiBuild::Child(town, name + "Building", position, {440, 440});
    UiBuild::AddImage(go, kBuilding, false);
    // B can be any component with the fields filled below (button, LockerPlace, LockerText,
    // timerUi, label, bower); that is how DarkPortal shares this code with CityButton.
    auto* building = go->AddComponent<B>();
    building->button = PopupFrame::AddButton(go, name, {0, 40}, text);
    // An empty spot above the button that only marks where the lock sign goes.
    building->LockerPlace = UiBuild::Child(go, "LockerPlace", {0, 170}, {120, 120})->transform();
    auto* lockText = UiBuild::AddText(UiBuild::Child(go, "LockerText", {0, -80}, {420, 60}), "", 34);
    // The lock text, countdown, no-event label and marker all start inactive, so a building that
    // no later check or answer touches shows as a plain one.
    lockText->gameObject()->SetActive(false);
    building->LockerText = lockText;
    auto* timer = Orvenna_Main::TimerUI::Build(go, "Timer");
    timer->gameObject()->transform()->localPosition = {0, -140, 0};
    timer->gameObject()->SetActive(false);
    building->timerUi = timer;
    // The label is hidden through this parent and stays active itself, so showing it means
    // activating NoEvent; activating the label's own object changes nothing on screen.
    auto* noEvent = UiBuild::Child(go, "NoEvent", {0, -190}, {420, 60});
    building->label = UiBuild::AddText(UiBuild::Child(noEvent, "Label", {0, 0}, {420, 60}), "", 30);
    noEvent->SetActive(false);
    auto* marker = UiBuild::Child(go, "Bower", {190, 190}, {70, 70});
    UiBuild::AddImage(marker, kMarker, false);
    UiBuild::AddText(UiBuild::Child(marker, "Mark", {0, 0}, {70, 70}), "!", 44);
    marker->SetActive(false);
    building->bower = marker;
    return building;
}

// Ties a click to a CityScene method that takes no arguments. The listener holds a Ref and tests
// it on each click, so a click that arrives after the scene is destroyed does nothing, where a raw
// pointer would dangle.
template <class F>
void Bind(engine::Button* button, CityScene* scene, F handler) {
    engine::Ref<CityScene> self(scene);
    button->onClick.AddPersistentListener([self, handler] {
        if (self) (self.Get()->*handler)();
    });
}

// Town carries the body and the scroller, while the buildings sit in a child with its own
// CanvasGroup. Moving Town therefore moves them together, and switching that one group off stops
// taps on all of them during a drag.
void BuildTown(CityScene* scene, engine::GameObject* panel) {
    auto* town = UiBuild::Child(panel, "Town", {0, 250}, {1440, 2000});
    auto* body = town->AddComponent<engine::Rigidbody2D>();
    // Without this the body would fall out of view; the drag set next makes the sideways glide run
    // down after the finger lifts.
    body->gravityScale = 0;
    body->drag = 2;
    auto* buildings = UiBuild::Stretched(town, "Buildings");
    auto* group = buildings->AddComponent<engine::CanvasGroup>();
    // The scroller's Start looks for the Rigidbody2D on its own object, so both must be on Town.
    auto* scroll = town->AddComponent<CityScrollManager>();
    scroll->BuildingsGroup = group;
    // The scroller asks this scene whether a popup is open; with no scene set, touches would drag
    // the town behind popups.
    scroll->BaseSceneComponent = scene;

    // Columns are 480 apart and rows 500, so the 440 by 440 buildings keep gaps of 40 and 60. A
    // new building has to fit this grid or the row of the shop below it.
    scene->Arena_btn = AddBuilding(buildings, "Arena", {-480, 750}, "Arena");
    scene->Tourney_btn = AddBuilding(buildings, "Tourney", {0, 750}, "Tourney");
    scene->Guild_btn = AddBuilding(buildings, "Guild", {480, 750}, "Guild");
    scene->Altar_btn = AddBuilding(buildings, "Altar", {-480, 250}, "Altar");
    scene->Portal_btn = AddBuilding(buildings, "Portal", {0, 250}, "Worlds");
    scene->Totem_btn = AddBuilding(buildings, "Totem", {480, 250}, "Totem");
    scene->Ship_btn = AddBuilding(buildings, "Harbour", {-480, -250}, "Harbour");
    scene->Darkportal = AddBuilding<DarkPortal>(buildings, "DarkPortal", {0, -250}, "Dark portal");

    // The harbour building opens the trip map; the ship moored beside it carries the trip event's
    // action (the region popup) and uses the harbour's countdown.
    engine::GameObject* shipButton =
        PopupFrame::AddButton(scene->Ship_btn->gameObject(), "Ship", {0, -100}, "Ship")->gameObject();
    shipButton->GetComponent<engine::Button>()->interactable = false;  // until the trip event is read
    auto* ship = shipButton->AddComponent<JourneyAnimation>();
    // This is the harbour's own countdown object, not a second one: showing, hiding or restarting
    // it through either component affects both. The harbour must be built first, since its timerUi
    // is read here.
    ship->timerUi = scene->Ship_btn->timerUi;
    auto* hull = UiBuild::Child(shipButton, "ShipModel", {0, 0}, {10, 10});
    hull->AddComponent<engine::Animator>();
    ship->Ship = hull;
    ship->LowerEngine = UiBuild::Child(shipButton, "LowerEngine", {-60, -60}, {10, 10})->AddComponent<engine::ParticleSystem>();
    ship->UpperEngine = UiBuild::Child(shipButton, "UpperEngine", {60, 60}, {10, 10})->AddComponent<engine::ParticleSystem>();
    scene->ship = ship;

    auto* portal = scene->Darkportal.Get();
    auto* portalImage = UiBuild::Child(portal->gameObject(), "PortalImage", {0, 40}, {300, 300});
    // Starts with alpha 0, so the portal is invisible until ActivatePortal fades it to 1.
    portal->Portal = UiBuild::AddImage(portalImage, {0.4f, 0.1f, 0.6f, 0}, false);
    // AddBuilding has already made the button and texts, so the image would come last among the
    // children and be drawn over them; index 0 puts it behind.
    portalImage->transform()->SetSiblingIndex(0);
    portal->ActivateEffects = UiBuild::Child(portal->gameObject(), "PortalEffects", {0, 40}, {10, 10})
                                  ->AddComponent<engine::ParticleSystem>();
    // Keeps the effect quiet from the start; ActivatePortal is what plays it.
    portal->ActivateEffects->Stop();

    // The barracks and the shop are a plain panel with a button and no CityButton, so they have no
    // lock place, countdown or marker.
    auto* barracks = UiBuild::Child(buildings, "BarracksBuilding", {480, -250}, {440, 440});
    UiBuild::AddImage(barracks, kBuilding, false);
    engine::Button* barracksButton = PopupFrame::AddButton(barracks, "Barracks", {0, 40}, "Barracks");
    // Armies_btn holds the badge on the barracks button, not the button itself, which goes into
    // Barracks further down.
    scene->Armies_btn = BowerBuild::AddBower(barracksButton->gameObject());

    auto* shop = UiBuild::Child(buildings, "ShopBuilding", {-240, -700}, {440, 380});
    UiBuild::AddImage(shop, kBuilding, false);
    engine::Button* shopButton = PopupFrame::AddButton(shop, "Shop", {0, 0}, "Shop");
    shopButton->gameObject()->AddComponent<engine::Animator>();  // the door
    auto* door = shop->AddComponent<DoorOpen>();
    door->Shop = shopButton->gameObject();
    engine::Ref<DoorOpen> doorRef(door);
    // The shop button has two listeners: this one for the door and the bound OnShopClick after it.
    // One press runs both, so neither may be taken as the button's only action.
    shopButton->onClick.AddPersistentListener([doorRef] {
        if (doorRef) doorRef->OpenTheDoor();
    });
    Bind(shopButton, scene, &CityScene::OnShopClick);

    auto* wisps = UiBuild::Child(buildings, "Wisps", {240, -700}, {300, 200});
    UiBuild::AddImage(wisps, {0.6f, 0.9f, 1, 0.4f});
    auto* wispsClick = wisps->AddComponent<VispsClick>();
    wispsClick->Visps = wisps->AddComponent<engine::ParticleSystem>();
    wispsClick->Visps->emission.rateOverTime = 3;

    // Which handler serves which building; the plain buttons are the buildings' own.
    Bind(scene->Arena_btn->button.Get(), scene, &CityScene::OnArenaClick);
    Bind(scene->Tourney_btn->button.Get(), scene, &CityScene::OnActivitiesClick);
    Bind(scene->Guild_btn->button.Get(), scene, &CityScene::OnGuildClick);
    Bind(scene->Altar_btn->button.Get(), scene, &CityScene::OnSummonClick);
    Bind(scene->Portal_btn->button.Get(), scene, &CityScene::OnPortalClick);
    Bind(scene->Ship_btn->button.Get(), scene, &CityScene::OnShipClick);
    Bind(barracksButton, scene, &CityScene::OnBArracksClick);
    // These fields are second names for the buttons inside the buildings, so a change to
    // interactable through either name acts on the same button. Some names differ: Activities is
    // the Tourney button, Summon the Altar button and Worlds the Portal button.
    scene->Arena = scene->Arena_btn->button;
    scene->Activities = scene->Tourney_btn->button;
    scene->Guilds = scene->Guild_btn->button;
    scene->Summon = scene->Altar_btn->button;
    scene->Worlds = scene->Portal_btn->button;
    // The totem and the dark portal get no Bind: their handlers, OnTotemClick and
    // OnDarkPortalClick, take an event, which is not known while the scene is being built.
    scene->Totem = scene->Totem_btn->button;
    scene->Barracks = barracksButton;
}

void BuildMenu(CityScene* scene, engine::GameObject* panel) {
    auto* menu = UiBuild::Child(panel, "LeftGuiPanel", {0, -1000}, {1440, 520});
    scene->LeftGuiPanel = menu;
    const float xs[] = {-540, -180, 180, 540};
    // Slot i counts left to right, four to a row. Slot 5 has column 5 % 4 = 1, so x is -180, and
    // row 5 / 4 = 1, so y is 170 - 160 = 10. The division has to stay in integers; in floats each
    // slot would sit lower than the one before.
    auto at = [&](int i) { return engine::Vector2{xs[i % 4], 170.0f - 160.0f * float(i / 4)}; };

    engine::Button* mail = AddMenuButton(menu, "Mail", at(0), "Mail");
    scene->Mail = BowerBuild::AddBower(mail->gameObject());
    Bind(mail, scene, &CityScene::OnMailClick);
    engine::Button* achievements = AddMenuButton(menu, "Achievements", at(1), "Achievements");
    scene->Achivements = BowerBuild::AddBower(achievements->gameObject());
    Bind(achievements, scene, &CityScene::OnAchievmentsClick);
    engine::Button* chests = AddMenuButton(menu, "Chests", at(2), "Chests");
    scene->Chests = BowerBuild::AddBower(chests->gameObject());
    Bind(chests, scene, &CityScene::OnTreasureClick);
    Bind(AddMenuButton(menu, "Inventory", at(3), "Inventory"), scene, &CityScene::OnInventoryClick);
    Bind(AddMenuButton(menu, "Vip", at(4), "VIP"), scene, &CityScene::OnVipClick);
    Bind(AddMenuButton(menu, "Settings", at(5), "Settings"), scene, &CityScene::OnSettingsClick);
    Bind(AddMenuButton(menu, "Gallery", at(6), "Gallery"), scene, &CityScene::OnGalleryClick);
    engine::Button* comics = AddMenuButton(menu, "Comics", at(7), "Comics");
    auto* toComics = comics->gameObject()->AddComponent<ToComics>();
    engine::Ref<ToComics> toComicsRef(toComics);
    comics->onClick.AddPersistentListener([toComicsRef] {
        if (toComicsRef) toComicsRef->OnComicsButtonClick();
    });
    // Built hidden and without a click action; CheckBosses shows it while a boss is present.
    scene->BossesButton = AddMenuButton(menu, "Bosses", at(8), "Bosses");
    scene->BossesButton->gameObject()->SetActive(false);
    // The daily bonuses badge is shown by the daily screens, not by the hub.
    auto* daily = UiBuild::Child(menu, "DailyBonuses", at(9), {320, 130});
    // This slot holds a badge only, with no button, text or click handler, but it still takes up
    // place 9 in the grid.
    scene->DailyBonuses = BowerBuild::AddBower(daily);
    // The battle test and the developer scene are for developer builds only.
    if (ClientSettings::Current().developerScenes) {
        // The two developer buttons use the last slots, 10 and 11, so leaving them out makes no
        // gap in the menu.
        Bind(AddMenuButton(menu, "BattleTest", at(10), "Battle test"), scene, &CityScene::OnBattletest);
        // Captures nothing, so it needs no check that the scene still exists; if "TestScene" is
        // not registered, LoadScene writes a log line and the player stays.
        AddMenuButton(menu, "DeveloperScene", at(11), "Developer")->onClick.AddPersistentListener([] {
            CityTargets::LoadScene("TestScene", "the developer scene", false);
        });
    }
}

}  // namespace

// Only registers: both lambdas run later, the second on each load of "City". The lock template is
// registered first because building the scene loads it.
void CityScene::RegisterScene() {
    engine::Resources::Register(kLockerPath, [] { return BuildLocker(); });
    engine::SceneManager::Register("City", [](engine::Scene&) {
        SceneBuild::Frame frame;
        // Fills in frame, so frame.panel can be used only after this call.
        auto* scene = SceneBuild::BuildScene<CityScene>("CityScene", &frame);
        scene->isChatNeeded = true;  // the city shows the mini chat
        scene->BuildingLocker = engine::Resources::Load(kLockerPath);
        // BuildTown and BuildMenu set the scene's Ref fields, which have to be complete before the
        // scene's Start works with them.
        BuildTown(scene, frame.panel);
        BuildMenu(scene, frame.panel);
        // The mini chat sits between the town and the menu, over no building.
        scene->ChatCanvas = UiBuild::Child(frame.panel, "ChatCanvas", {0, -690}, {1300, 260})->transform();
        auto* fps = UiBuild::Child(frame.panel, "Fps", {600, 1200}, {200, 60});
        auto* camera = fps->AddComponent<CityCameraManager>();
        camera->Fps = UiBuild::AddText(UiBuild::Child(fps, "FpsText", {0, 0}, {200, 60}), "", 28);
        camera->CanvasGr = scene->panelCanvasGroup;
    });
}

}  // namespace Kestrune
