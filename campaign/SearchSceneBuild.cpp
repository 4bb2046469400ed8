// The template of the search panel "SearchScene" with its shard icon and flying reward templates.
#include "campaign/SearchScene.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "widgets/TimerUI.h"

namespace Kestrune {
namespace {

// The same constants name the templates in RegisterTemplate and in BuildSearchPanel; both sides
// have to use the same path.
constexpr const char* kShardIconPath = "_graphic/Search/ShardIcon";
constexpr const char* kRewardIconPath = "_graphic/Search/JumpReward";

engine::GameObject* BuildShardIcon() {
    auto* go = UiBuild::Child(nullptr, "ShardIcon", {0, 0}, {140, 140});
    auto* icon = go->AddComponent<RoundIconUI>();
    // This grey picture is what a shard that is not yet obtained shows; ShowShardArt replaces it.
    icon->icon = UiBuild::AddImage(UiBuild::Child(go, "Icon", {0, 0}, {130, 130}), {0.5f, 0.5f, 0.55f, 1}, false);
    return go;
}

engine::GameObject* BuildRewardIcon() {
    auto* go = UiBuild::Child(nullptr, "JumpReward", {0, 0}, {120, 120});
    auto* reward = go->AddComponent<JumpReward>();
    // ThrowRewards fades the reward through this group at the end of its flight.
    reward->canvasGroup = go->AddComponent<engine::CanvasGroup>();
    reward->canvasGroup->blocksRaycasts = false;  // flies over the buttons without taking taps
    reward->img = UiBuild::AddImage(UiBuild::Child(go, "Icon", {0, 0}, {110, 110}), {0.9f, 0.8f, 0.3f, 1}, false);
    reward->Text = UiBuild::AddText(UiBuild::Child(go, "Amount", {0, -70}, {200, 50}), "", 36);
    return go;
}

template <class F>
engine::Button* Bound(engine::GameObject* parent, SearchScene* scene, const std::string& name,
                      engine::Vector2 position, const std::string& text, F handler) {
    engine::Button* button = PopupFrame::AddButton(parent, name, position, text);
    if (handler) {
        engine::Ref<SearchScene> self(scene);
        // A persistent listener is not dropped by RemoveAllListeners; the tutor's
        // SetButtonNewAction switches such listeners off one by one when it is asked to clear.
        // Steps it adds without clearing run beside this handler.
        button->onClick.AddPersistentListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    }
    return button;
}

engine::GameObject* BuildSearchPanel() {
    auto* root = UiBuild::Stretched(nullptr, "SearchScene");
    UiBuild::AddImage(root, {0.08f, 0.07f, 0.06f, 1});
    auto* scene = root->AddComponent<SearchScene>();
    // The two templates are loaded while the panel is being built, so they must be registered by
    // then.
    scene->ShardIcon = engine::Resources::Load(kShardIconPath);
    scene->RewardIcon = engine::Resources::Load(kRewardIconPath);

    auto* picture = UiBuild::Child(root, "Background", {0, 250}, {1300, 1300});
    scene->Background = UiBuild::AddImage(picture, engine::Color::black(), false);
    // Rewards become children of this point, 300 above the centre. They start 400 below it, at
    // -100, and one thrown straight up lands 400 above it, at 700.
    scene->RewardStartPosition = UiBuild::Child(root, "RewardStartPosition", {0, 300}, {10, 10})->transform();
    scene->LocName = UiBuild::AddText(UiBuild::Child(root, "LocName", {0, 1050}, {1200, 90}), "", 56);

    auto* bar = UiBuild::Child(root, "ProgressBar", {0, -480}, {1100, 60});
    UiBuild::AddImage(bar, {0.2f, 0.2f, 0.2f, 1}, false);
    auto* fill = UiBuild::Stretched(bar, "Fill");
    UiBuild::AddImage(fill, {0.4f, 0.75f, 0.3f, 1}, false);
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->interactable = false;  // shows progress only
    slider->fillRect = fill->rectTransform();
    scene->ProgressBar = slider;
    scene->ProgressText = UiBuild::AddText(UiBuild::Child(bar, "ProgressText", {0, 0}, {400, 60}), "0%", 40);

    scene->cardsBar = UiBuild::Child(root, "CardsBar", {0, -620}, {1200, 150})->transform();

    scene->searchButton = Bound(root, scene, "SearchButton", {0, -820}, "Search", &SearchScene::OnSearchButtonClick);
    // The cast gives the null handler a member-pointer type; with a bare nullptr the call through
    // ->* in Bound would not compile. Bound then adds no listener, and the button's action is set
    // elsewhere.
    scene->HomeButton = Bound(root, scene, "HomeButton", {-560, 880}, "Home", static_cast<void (SearchScene::*)()>(nullptr));
    scene->OfferButton = Bound(root, scene, "OfferButton", {560, -820}, "Offer", static_cast<void (SearchScene::*)()>(nullptr));
    // Hidden until ShowOffer finds an offer with stock.
    scene->OfferButton->gameObject()->SetActive(false);
    scene->BossesButton = Bound(root, scene, "BossesButton", {560, 1150}, "Bosses", static_cast<void (SearchScene::*)()>(nullptr));
    // Hidden until CheckBosses finds a boss that is present.
    scene->BossesButton->gameObject()->SetActive(false);
    scene->BlessButton = Bound(root, scene, "BlessButton", {-560, -980}, "Bless", &SearchScene::AddBlessButtonOnClick);
    scene->InventoryButton = Bound(root, scene, "InventoryButton", {560, -980}, "Inventory", &SearchScene::OnInventoryClick);
    auto* timer = ::Orvenna_Main::TimerUI::Build(root, "BlessedTimer");
    timer->gameObject()->transform()->localPosition = {-560, -890, 0};
    timer->gameObject()->SetActive(false);
    scene->BlessedTimerUI = timer;
    return root;
}

}  // namespace

// Needs RegisterTemplate to have run. A null parent gives an object without a parent.
SearchScene* SearchScene::Build(engine::GameObject* parent) {
    return engine::Instantiate<SearchScene>(engine::Resources::Load(kTemplate), parent ? parent->transform() : nullptr);
}

void SearchScene::RegisterTemplate() {
    // The panel's builder loads this path and the next one, so they are registered ahead of it.
    engine::Resources::Register(kShardIconPath, [] { return BuildShardIcon(); });
    engine::Resources::Register(kRewardIconPath, [] { return BuildRewardIcon(); });
    engine::Resources::Register(kTemplate, [] { return BuildSearchPanel(); });
}

}  // namespace Kestrune
