// The template of "ArenaScene": the list panel with its tabs, rating and shop buttons, and the
// single arena panel (hidden until an arena is entered).
#include "arena/ArenaScene.h"
#include "arena/SingleArena.h"
#include "core/controller/SceneBuild.h"
#include "core/controller/UiBuild.h"
#include "core/login/AccountPopups.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "social/GuildUiBuild.h"

namespace {

namespace ui = Kestrune::UiBuild;
using Kestrune::AccountPopups::AddButton;

// Builds a scroll holder named after the list plus "Scroll" and returns the inner list, not the
// holder, because rows are parented to the list. SingleArenaManager reads the holder's width
// through the list's parent, so this two-level nesting has to stay.
engine::GameObject* Column(engine::GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size) {
    auto* scroll = ui::Child(parent, std::string(name) + "Scroll", at, size);
    auto* list = ui::Child(scroll, name, {0, 0}, size);
    auto* column = list->AddComponent<engine::VerticalLayoutGroup>();
    // Control and expansion are off, so the group places rows but leaves their sizes alone. With a
    // spacing of 20, two enemy rows 230 high start 250 apart.
    column->spacing = 20;
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    return list;
}

IndicatingBar* Counter(engine::GameObject* parent, const char* name, engine::Vector2 at, const char* prefix) {
    return Kestrune::GuildUi::AddBar(parent, name, at, prefix, false);
}

// Returns the list still inactive and only partly wired: the caller sets SingleArena and scene,
// then calls Enable. Activating it here would run OnEnable before those two references exist.
Kestrune::ArenaMainManager* BuildList(engine::GameObject* panel) {
    auto* list = ui::Stretched(panel, "ArenasList");
    list->SetActive(false);  // enabled once wired: its enabling reads the rating event and the marks
    auto* manager = list->AddComponent<Kestrune::ArenaMainManager>();
    ui::AddText(ui::Child(list, "Title", {0, 1100}, {900, 120}), "Arenas", 70);
    auto* bar = Kestrune::GUI::BuildTabBar(list, "Tabs", {0, 900}, {1000, 130});
    // Tabs are named after their labels: an inactive label reads in small capitals.
    for (const char* label : {"Current", "Past"})
        if (engine::GameObject* tab = Kestrune::GUI::AddTemplateTab(bar, label)) {
            tab->name = label;
            // Just the first tab made is taken, so "Current" is the opening tab; if no tab comes
            // back for it, "Past" takes its place.
            if (!bar->currentTab) bar->currentTab = tab->transform();
        }
    bar->IsTabsLinkedToOneContent = true;
    manager->tabs = bar;
    manager->listContent = Column(list, "Content", {0, -50}, {1350, 1700})->transform();
    manager->ratingButton = AddButton(list, "ratingButton", {-350, -1050}, "Rating", {500, 140});
    // The true argument takes inactive objects into the search; it is needed because the whole
    // list is still switched off at this point.
    manager->ratingLabel = manager->ratingButton->gameObject()->GetComponentInChildren<engine::Text>(true);
    manager->shopButton = AddButton(list, "shopButton", {350, -1050}, "Arena Shop", {500, 140});
    // Loaded while the scene is being built, so the panel template has to be registered before
    // then; RegisterArena does that ahead of the scene itself.
    manager->panelTemplate = engine::Resources::Load(Kestrune::ArenaPanelUI::kTemplate);
    return manager;
}

// A step of its own so that RegisterScene can run it last, after the references between list,
// panel and scene are in place.
void Enable(Kestrune::ArenaMainManager* manager) {
    manager->gameObject()->SetActive(true);
}

// Fills the fields of SingleArenaManager with empty widgets and binds no taps: Start binds the
// fixed buttons, PopulateWithInfo and CheckBonuses those that depend on the arena or the mode. The
// root stays inactive, so the panel is hidden at first.
Kestrune::SingleArenaManager* BuildSingle(engine::GameObject* panel) {
    auto* root = ui::Stretched(panel, "SingleArena");
    root->SetActive(false);
    auto* single = root->AddComponent<Kestrune::SingleArenaManager>();
    single->arenaName = ui::AddText(ui::Child(root, "arenaName", {0, 1120}, {900, 100}), "", 64);
    single->arenaTimer = ::Orvenna_Main::TimerUI::Build(ui::Child(root, "TimerHolder", {0, 1030}, {600, 70}), "arenaTimer");
    single->powerCounter = Counter(root, "Power", {-450, 930}, "Power ");
    single->placeCounter = Counter(root, "Place", {0, 930}, "Place ");
    // The place opens the leaderboard: a clear image takes its taps.
    ui::AddImage(single->placeCounter->gameObject(), {0, 0, 0, 0});
    // No listener yet: PopulateWithInfo adds the one that opens the leaderboard, and would add the
    // button itself if it were missing.
    single->placeCounter->gameObject()->AddComponent<engine::Button>();
    single->itemCounter = Counter(root, "Items", {450, 930}, "");
    single->itemCounter->NameText->gameObject()->SetActive(true);
    single->winsCounter = Counter(root, "Wins", {-450, 850}, "Wins ");
    single->lossesCounter = Counter(root, "Losses", {0, 850}, "Losses ");

    ui::AddText(ui::Child(root, "NearestTitle", {-450, 740}, {400, 60}), "Next reward at", 36);
    single->nearestCount = ui::AddText(ui::Child(root, "nearestCount", {-180, 740}, {160, 60}), "", 40);
    auto* items = ui::Child(root, "nearestItems", {200, 740}, {560, 130});
    items->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 10;
    single->nearestItems = items->transform();
    // Shares the spot of nearestItems at (200, 740). PopulateWithInfo shows the rewards below the
    // threshold and this label once it is reached, so the two do not overlap.
    auto* collected = ui::Child(root, "nearestCollected", {200, 740}, {400, 80});
    ui::AddText(collected, "Collected!", 40);
    collected->SetActive(false);
    single->nearestCollected = collected;

    single->allRewardsButton = AddButton(root, "allRewardsButton", {-450, 600}, "Rewards", {380, 120});
    auto* bower = ui::Child(single->allRewardsButton->gameObject(), "rewardBower", {170, 50}, {50, 50});
    ui::AddText(bower, "!", 36);
    bower->SetActive(false);
    single->rewardBower = bower;
    single->refreshButton = AddButton(root, "refreshButton", {0, 600}, "New Enemies", {380, 120});
    single->berserkButton = AddButton(root, "berserkButton", {450, 600}, "Berserk", {380, 120});
    // The button's own label doubles as modeText, which CheckBonuses rewrites at a mode switch.
    single->modeText = single->berserkButton->gameObject()->GetComponentInChildren<engine::Text>(true);
    single->multiplierText = ui::AddText(ui::Child(root, "multiplier", {450, 510}, {200, 60}), "", 36);
    single->berserkInfoButton = AddButton(root, "berserkInfoButton", {660, 600}, "?", {90, 90});

    single->blessButton = AddButton(root, "blessButton", {-450, 470}, "Bless", {300, 100});
    // The button's own image serves as the icon, so the bonus material set by FollowBonus lands on
    // the button itself.
    single->blessIcon = single->blessButton->gameObject()->GetComponent<engine::Image>();
    single->blessTimer = ::Orvenna_Main::TimerUI::Build(ui::Child(root, "BlessTimerHolder", {-450, 400}, {300, 50}), "blessTimer");
    single->seriaBonusButton = AddButton(root, "seriaBonusButton", {-100, 470}, "Series Bonus", {340, 100});
    single->seriesBonusIcon = single->seriaBonusButton->gameObject()->GetComponent<engine::Image>();
    single->seriesBonusTimer =
        ::Orvenna_Main::TimerUI::Build(ui::Child(root, "BonusTimerHolder", {-100, 400}, {300, 50}), "seriesBonusTimer");
    single->restoreBonusButton = AddButton(root, "restoreBonusButton", {250, 470}, "Restore Bonus", {340, 100});

    single->enemyList = Column(root, "Enemies", {0, -400}, {1340, 1400})->transform();
    single->enemyTemplate = engine::Resources::Load(Kestrune::ArenaEnemyUI::kTemplate);
    single->homeButton = AddButton(root, "cityButton", {450, -1150}, "City", {300, 120});
    return single;
}

}  // namespace

void ArenaScene::RegisterScene() {
    engine::SceneManager::Register("ArenaScene", [](engine::Scene&) {
        Kestrune::SceneBuild::Frame frame;
        auto* scene = Kestrune::SceneBuild::BuildScene<ArenaScene>("ArenaScene", &frame);
        ui::AddImage(ui::Stretched(frame.panel, "Background"), {0.1f, 0.08f, 0.1f, 1}, false);
        scene->homeButton = AddButton(frame.panel, "HomeButton", {-560, 1180}, "Home", {240, 120});
        auto* list = BuildList(frame.panel);
        auto* single = BuildSingle(frame.panel);
        list->SingleArena = single;
        list->scene = scene;
        scene->ArenasManager = list;
        Enable(list);
        // The listener holds an engine::Ref and tests it, so a tap after the list is destroyed
        // does nothing.
        engine::Ref<Kestrune::ArenaMainManager> manager(list);
        list->shopButton->onClick.AddPersistentListener([manager] {
            if (manager) manager->ShowArenaShop();
        });
    });
}
