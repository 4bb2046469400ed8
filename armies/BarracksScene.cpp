/*
 * Assembles the barracks scene in code and, on start, places the camera, counts the tab badges and
 * pre-fills the card view pool behind a loader. RegisterScene leaves the tab bar and the army
 * content hidden. Start then runs LoadCards as a coroutine, and its closing callback removes the
 * loader, reveals the bar outside tutor mode and recounts two of the badges. The badges are read
 * from Player at the moment of the call, so a later change needs another CountBadges.
 */
#include "armies/BarracksScene.h"

#include <algorithm>

#include "armies/ArmyManager.h"
#include "armies/BarracksCardTabs.h"
#include "armies/EditArmy.h"
#include "cards/CardFull_UI.h"
#include "core/controller/GameController.h"
#include "core/controller/SceneBuild.h"
#include "core/controller/UiBuild.h"
#include "engine/media/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "model/cards/Shard.h"
#include "model/player/Player.h"
#include "widgets/Pool.h"
#include "widgets/SwitchBar.h"

using Kestrune::GameController;
using Kestrune::Player;

void BarracksScene::Awake() {
    BaseScene::Awake();
    if (armyContent) armyContent->SetActive(false);
}

// The aspect is height over width, so larger means a taller screen. A 1536 x 2048 screen gives
// 1.33 and x -0.2, z -9.57; 1080 x 1920 gives 1.78 and x -0.1, z -8.67; 1080 x 2400 gives 2.22 and
// x 0.1 with the same z.
void BarracksScene::PlaceCamera() {
    engine::Camera* cam = camera ? camera.Get() : engine::Camera::main();
    if (!cam) return;
    // A width of zero is raised to one, which keeps the division defined.
    const float aspect = float(engine::Screen::height()) / float(std::max(1, engine::Screen::width()));
    const float x = aspect < 1.5f ? -0.2f : aspect < 1.8f ? -0.1f : 0.1f;
    const float z = aspect < 1.5f ? -9.57f : -8.67f;
    cam->transform()->SetPosition({x, 0, z});
}

// A badge is updated only if its tab and counter exist. The reserve count asks each card whether
// it can evolve, so callers can leave it out.
void BarracksScene::CountBadges(bool reserveToo) {
    const Player& player = Player::Instance();
    if (shardsTab && shardsTab->bowerWithCounter) {
        int ready = 0;
        for (const auto& shard : player.Shards)
            if (shard.isReady()) ++ready;
        shardsTab->bowerWithCounter->UpdateBower(ready);
    }
    if (disenchantTab && disenchantTab->bowerWithCounter)
        disenchantTab->bowerWithCounter->UpdateBower(int(player.cardsInStash.size()));
    if (reserveToo && reserveTab && reserveTab->bowerWithCounter) {
        int ready = 0;
        for (const auto& card : player.cardsInReserv)
            if (card && card->isReadyToEvolve()) ++ready;
        reserveTab->bowerWithCounter->UpdateBower(ready);
    }
}

void BarracksScene::Start() {
    PlaceCamera();
    // The loader must be stored before the coroutine starts: with a filled pool LoadCards calls
    // back without waiting a frame, and the callback would find nothing to destroy.
    loader_ = GameController::Instance().ShowLoader();
    CountBadges(true);
    if (HomeButton) {
        HomeButton->onClick.RemoveAllListeners();
        HomeButton->onClick.AddListener([] { GameController::Instance().LoadScene("City"); });
    }
    engine::Ref<BarracksScene> self(this);
    StartCoroutine(LoadCards([self] {
        BarracksScene* scene = self.Get();
        if (!scene) return;
        if (auto* loader = scene->loader_.Get()) engine::Object::Destroy(loader);
        if (!scene->tutorMode && scene->TabsBar) scene->TabsBar->gameObject()->SetActive(true);
        // The reserve was counted a few lines above, so only shards and stash are counted again.
        scene->CountBadges(false);
    }));
}

engine::Task BarracksScene::LoadCards(std::function<void()> isDone) {
    Pool::PoolInstance* pool = Pool::Pool::FindOrCreatePool(cardPrefab);
    // A missing pool or one already in use skips the filling but still calls isDone; otherwise the
    // loader would stay on screen.
    if (!pool || pool->ElementsCount() > 0) {
        if (isDone) isDone();
        co_return;
    }
    // A copy of the list, since a refresh may replace the reserve while this runs.
    const auto reserve = Player::Instance().cardsInReserv;
    for (const auto& card : reserve) {
        if (card)
            if (auto* view = Pool::Pool::PreWarm<CardFull_UI>(cardPrefab, card->GraphicPartName()))
                view->PopulateWithInfo(card, false);
        // The wait comes after each entry, null ones included, so a reserve of 60 cards takes 60
        // frames, about a second at 60 frames per second.
        co_await engine::NextFrame{};
    }
    if (isDone) isDone();
}

void BarracksScene::OnDestroy() { tutorMode = false; }

void BarracksScene::RegisterScene() {
    engine::SceneManager::Register("BarracksScene", [](engine::Scene&) {
        namespace ui = Kestrune::UiBuild;
        Kestrune::SceneBuild::Frame frame;
        auto* scene = Kestrune::SceneBuild::BuildScene<BarracksScene>("BarracksScene", &frame);
        scene->cardPrefab = engine::Resources::Load("Cards/CardFull_UI");
        auto* home = ui::Child(frame.panel, "HomeButton", {-600, 1180}, {200, 120});
        ui::AddImage(home, ui::kButton);
        scene->HomeButton = home->AddComponent<engine::Button>();
        ui::AddText(ui::Child(home, "Text", {0, 0}, {200, 120}), "Home", 40);

        auto* content = ui::Child(frame.panel, "ArmyContent", {0, -100}, {1440, 2200});
        auto* manager = content->AddComponent<Kestrune::ArmyManager>();
        manager->playerArmiesSwitchBar =
            Kestrune::Orvenna_Main::Scripts::GUI::BuildSwitchBar(content, "ArmiesSwitchBar", {0, 1000}, {1000, 120});
        auto* editor = engine::Instantiate<Orvenna_Main::Scripts::GUI::EditArmy>(
            engine::Resources::Load("Armies/EditArmy"), content->transform());
        if (editor) editor->transform()->localPosition = {0, -100, 0};
        manager->editArmy = editor;
        scene->armyContent = content;

        auto* bar = Kestrune::GUI::BuildTabBar(frame.panel, "TabsBar", {0, 1180}, {900, 120});
        engine::GameObject* tab = Kestrune::GUI::AddTemplateTab(bar, "Army");
        // This assignment replaces the whole list, so it has to come before AddCardTabs, which
        // appends the other three contents.
        bar->ContentTabs = {content};
        if (tab) {
            bar->currentTab = tab->transform();
            scene->armyTab = tab->GetComponent<TabWithIcon>();
        }
        Kestrune::BarracksTabs::AddCardTabs(scene, bar, frame.panel);
        scene->TabsBar = bar;
        // The bar stays hidden until the callback in Start shows it, which keeps the player from
        // changing tabs while the pool is filling.
        bar->gameObject()->SetActive(false);
        content->SetActive(false);
    });
}
