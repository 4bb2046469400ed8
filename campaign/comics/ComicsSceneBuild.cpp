// The built-in comics template "_graph/Comics/Comics" with its story text asset, and the scene
// "Comics" that carries the loader.
#include <array>

#include "campaign/comics/CardBlock.h"
#include "campaign/comics/CardSelection.h"
#include "campaign/comics/ComicsPages.h"
#include "campaign/comics/ComicsScene.h"
#include "campaign/comics/ComicsSceneLoader.h"
#include "cards/Card3D.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/media/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Kestrune {
namespace {

constexpr const char* kComicsPath = "_graph/Comics/Comics";
constexpr const char* kTextPath = "_graph/Comics/localisation.json";
constexpr const char* kHeroCardPath = "_graph/Comics/HeroCard";
// Page indexes start at 0 in the story's keys and in ComicsScene, but at 1 in the object names and
// in PageObjects: key "5" belongs to "Page6".
constexpr int kPages = 6;
// The starter heroes, one of each of three fractions, as the start-up offers them.
constexpr std::array<int, 3> kHeroes = {101, 102, 104};

constexpr const char* kStory = R"({"FullText":{
"EN":{"0":["The nine realms slept under the ice.","Until the wolf woke."],
      "1":["The wolf ran from the north."],
      "2":["Skadi drew her bow.","Loki smiled."],
      "3":["The staff was broken."],
      "4":["The old gods called for heroes."],
      "5":["The spear of Aldmoor shook.","Choose who answers."]},
"RU":{"0":["The nine realms slept under the ice.","Until the wolf woke."],
      "1":["The wolf ran from the north."],
      "2":["Skadi drew her bow.","Loki smiled."],
      "3":["The staff was broken."],
      "4":["The old gods called for heroes."],
      "5":["The spear of Aldmoor shook.","Choose who answers."]}}})";

// A grey square of 200 by 200 at the place where its movement begins; the page's component gets
// the returned transform and tweens it from there.
engine::Transform* Prop(engine::GameObject* parent, const char* name, engine::Vector2 at) {
    auto* go = UiBuild::Child(parent, name, at, {200, 200});
    UiBuild::AddImage(go, {0.5f, 0.5f, 0.5f, 1}, false);
    return go->transform();
}

// The page's animated objects, with the animation of its page.
engine::GameObject* PageObjects(engine::GameObject* page, int number) {
    auto* objects = UiBuild::Stretched(page, "Objects");
    // Numbers without a case, 1 and 5, get an empty group. It is still returned, so SceneObjects
    // keeps one entry per page and its indexes match BackgroundImages.
    switch (number) {
    case 2: {
        auto* p = objects->AddComponent<Page2>();
        p->Volf = Prop(objects, "Volf", {-600, -400});
        // Only x differs from the start at -600, so the wolf moves 600 units to the right at an
        // unchanged height.
        p->Position = {0, -400, 0};
        break;
    }
    case 3: {
        auto* p = objects->AddComponent<Page3>();
        p->Arrow = Prop(objects, "Arrow", {-600, 300});
        p->ArrowPosition = {300, 300, 0};
        p->Skadi = Prop(objects, "Skadi", {-500, -300});
        p->SkadiPosition = {-300, -300, 0};
        p->Loki = Prop(objects, "Loki", {600, -300});
        p->LokiPosition = {300, -300, 0};
        break;
    }
    case 4: {
        auto* p = objects->AddComponent<Page4>();
        // The staff comes down from (0, 400) to (100, 200) while it turns by 45 degrees; both
        // tweens share Page4's Duration and end together.
        p->Staff = Prop(objects, "Staff", {0, 400});
        p->PositionStaff = {100, 200, 0};
        p->RotationStaff = {0, 0, 45};
        p->Loki = Prop(objects, "Loki", {0, -300});
        p->PositionLoki = {-200, -300, 0};
        p->RotationLoki = {0, 0, -10};
        break;
    }
    case 6: {
        auto* p = objects->AddComponent<Page6>();
        p->Spear = Prop(objects, "Spear", {0, 0});
        // For Page6 this is the strength of the punch, not a target: the spear is knocked 40 units
        // along y and returns to where it was.
        p->Position = {0, 40, 0};
        p->Duration = 0.5f;
        p->Interval = 1.5f;
        break;
    }
    default:
        break;
    }
    return objects;
}

// Builds one place with its confirm button and ties both to the hero's id. The caller adds the
// place to CardPlaces at the index that the id has in ShowCardIDs, since CardSelection pairs the
// two by index.
CardBlock* HeroPlace(engine::GameObject* parent, CardSelection* selection, ComicsScene* comics, int hero, float x) {
    auto* go = UiBuild::Child(parent, "CardPlace" + std::to_string(hero), {x, 0}, {420, 640});
    auto* place = go->AddComponent<CardBlock>();
    place->col = UiBuild::AddImage(go, {0.2f, 0.2f, 0.25f, 0.6f});
    place->MainScript = selection;
    place->WayText = UiBuild::AddText(UiBuild::Child(go, "WayText", {0, -380}, {420, 80}), "Hero" + std::to_string(hero), 40);
    place->Particles = UiBuild::Child(go, "Particles", {0, 0}, {10, 10})->AddComponent<engine::ParticleSystem>();
    // Beside the place, not inside it, so the place keeps its own label.
    engine::Button* confirm = PopupFrame::AddButton(parent, "ConfirmButton" + std::to_string(hero), {x, -500}, "Confirm");
    // The listener holds a Ref and tests it on each press, instead of relying on the raw pointer
    // staying valid.
    engine::Ref<ComicsScene> scene(comics);
    confirm->onClick.AddPersistentListener([scene, hero] {
        if (scene) scene->ConfirmButtonPressed(hero);
    });
    // Hidden at first, so a hero can be confirmed only after CardBlock has shown the button of a
    // pressed place.
    confirm->gameObject()->SetActive(false);
    place->ConfirmButton = confirm;
    return place;
}

engine::GameObject* BuildComics() {
    auto* root = engine::GameObject::Create("Comics");
    auto* comics = root->AddComponent<ComicsScene>();
    auto* canvasObject = engine::GameObject::CreateUI("Canvas", root->transform());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 10;
    canvasObject->AddComponent<engine::CanvasScaler>();
    auto* panel = UiBuild::Stretched(canvasObject, "Panel");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    comics->canvas = canvas;
    // One group serves as the base scene's panel group and as the comics' own. It sits on the
    // panel that holds the pages, the text buttons and the hero choice, so SetInput switches them
    // all together.
    comics->panelCanvasGroup = group;
    comics->canvasGroup = group;
    comics->FadeDuration = 1;
    comics->TextDuration = 1.5f;

    for (int i = 0; i < kPages; ++i) {
        auto* page = UiBuild::Stretched(panel, "Page" + std::to_string(i + 1));
        // Red rises by 0.1 per page, from 0.1 on the first to 0.6 on the sixth, which tells the
        // pages apart.
        comics->BackgroundImages.push_back(UiBuild::AddImage(page, {0.1f + 0.1f * float(i), 0.12f, 0.2f, 1}, false));
        comics->SceneObjects.push_back(PageObjects(page, i + 1));
        // Only the first page is active, matching ComicsScene's initial Page of 0. The animations
        // of the others wait, because their Start does not run before ShowPage activates them.
        page->SetActive(i == 0);
    }

    auto* textPanel = UiBuild::Child(panel, "TextPanel", {0, -1000}, {1400, 500});
    UiBuild::AddImage(textPanel, UiBuild::kWindow, false);
    comics->TextCanvasOverlay = textPanel;
    comics->TextField = UiBuild::AddText(UiBuild::Child(textPanel, "TextField", {0, 80}, {1300, 240}), "", 48);
    engine::Ref<ComicsScene> self(comics);
    PopupFrame::AddButton(textPanel, "NextButton", {300, -160}, "Next")->onClick.AddPersistentListener([self] {
        if (self) self->OnNextButtonClick();
    });
    PopupFrame::AddButton(textPanel, "SkipButton", {-300, -160}, "Skip")->onClick.AddPersistentListener([self] {
        if (self) self->OnSkipButtonClick();
    });

    auto* choice = UiBuild::Stretched(panel, "CardSelection");
    auto* selection = choice->AddComponent<CardSelection>();
    // The hero card has to be registered by the time this runs; RegisterScene registers it ahead
    // of the comics.
    selection->CardPrefab = engine::Resources::Load(kHeroCardPath);
    selection->ShowCardIDs.assign(kHeroes.begin(), kHeroes.end());
    auto* hint = UiBuild::Child(choice, "SifBlock", {0, 900}, {1200, 200});
    UiBuild::AddImage(hint, UiBuild::kWindow, false);
    selection->SifBlock = hint;
    selection->SifText = UiBuild::AddText(UiBuild::Child(hint, "SifText", {0, 0}, {1100, 160}), "", 56);
    // The centres fall at -460, 0 and 460. Places 420 wide therefore leave gaps of 40.
    for (size_t i = 0; i < kHeroes.size(); ++i)
        selection->CardPlaces.push_back(HeroPlace(choice, selection, comics, kHeroes[i], -460.0f + 460.0f * float(i)));
    // Kept inactive until ShowCardSelection, so that CardSelection's Start, with its typing and
    // growing cards, runs in view and finds the ids and places already filled in.
    choice->SetActive(false);
    comics->CardSelectionObject = selection;

    auto* fade = UiBuild::Stretched(panel, "Fade");
    // Starts at alpha 0. SceneFade brings it to 1, and ShowCardSelection then switches the whole
    // object off, as that path never fades it back.
    comics->FadeComponent = UiBuild::AddImage(fade, {0, 0, 0, 0}, false);
    return root;
}

}  // namespace

void ComicsScene::RegisterScene() {
    engine::Resources::Register(kHeroCardPath, [] { return Card3D::Build(nullptr, "HeroCard")->gameObject(); });
    engine::Resources::Register(kComicsPath, [] { return BuildComics(); });
    engine::Resources::RegisterTextAsset(kTextPath, kStory);
    // The scene itself holds just the loader object; the comics are created later, in the loader's
    // Start.
    engine::SceneManager::Register("Comics", [](engine::Scene&) {
        engine::GameObject::Create("ComicsLoader")->AddComponent<ComicsSceneLoader>();
    });
}

}  // namespace Kestrune
