/*
 * Builds the reserve, shards and disenchant panels object by object and ties them to tabs on the
 * barracks tab bar. AddCardTabs drives the work: a builder makes a panel and fills in its
 * component's references, then AddTab hides the panel, pairs it with a new tab and gives the tab
 * back for the scene to keep. Icon and row templates come by key from engine::Resources, and
 * RegisterBarracksCardTabs supplies the makers for two of those keys. Click and popup callbacks
 * hold their targets by engine::Ref and test it first, since the target may be gone when they run.
 */
#include "armies/BarracksCardTabs.h"

#include "armies/ArmyManager.h"
#include "armies/BarracksScene.h"
#include "armies/DropOffHandler.h"
#include "armies/MassDisenchant.h"
#include "armies/ReserveUI.h"
#include "armies/ShardsManager.h"
#include "armies/StashManager.h"
#include "cards/PopupFullCardInfo.h"
#include "cards/PopupPetInBarracks.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/controller/UiFade.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/player/Player.h"
#include "widgets/AmountSlider.h"
#include "widgets/IndicatingBar.h"
#include "widgets/RewardIconUI.h"
#include "widgets/SlotContainer.h"
#include "widgets/UI_ResourceIcon.h"

namespace Kestrune::BarracksTabs {

namespace ui = UiBuild;

BaseScene* CurrentScene() {
    auto* controller = GameController::instance.get();
    return controller ? controller->scene() : nullptr;
}

// Without a controller the key itself comes back, so the caller still has a text to show.
std::string Translate(const std::string& key) {
    auto* controller = GameController::instance.get();
    return controller ? controller->GetTranslate(key) : key;
}

bool CardInfoOpen() {
    for (auto* popup : engine::FindObjectsOfType<PopupFullCardInfo>())
        if (!popup->IsClosed()) return true;
    return false;
}

// The old listeners go before the new one is added, so calling this at each refill leaves one
// action per click instead of a growing pile.
void ReplaceClick(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

// Destruction waits until the end of the frame, so child count and indexes hold still during the
// loop and counting upwards skips no child.
void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    for (size_t i = 0; i < parent->childCount(); ++i) engine::Object::Destroy(parent->child(i));
}

void OpenPetInfo(BaseScene& scene, std::shared_ptr<CardRuntime> card, bool evolvePage) {
    using ::Orvenna_Main::Scripts::Popups::PopupPetInBarracks;
    // The popup callback may run after the scene has been left, so it gets a reference it can test
    // instead of the plain C++ reference.
    engine::Ref<BaseScene> sceneRef(&scene);
    scene.OpenPopup<PopupPetInBarracks>("PopupPetInfo", [sceneRef, card, evolvePage](PopupPetInBarracks* popup) {
        if (!popup || !sceneRef) return;
        if (auto* panel = sceneRef->panelCanvasGroup.Get()) {
            // Input is cut before the fade begins, so the panel takes no clicks during the half
            // second in which it is still visible. It is deactivated only when the fade has
            // completed; doing that at once would make it vanish without a fade.
            panel->interactable = false;
            engine::Ref<engine::CanvasGroup> panelRef(panel);
            FadeGroup(panel, 0, 0.5f).OnComplete([panelRef] {
                if (panelRef) panelRef->gameObject()->SetActive(false);
            });
            popup->onClosePopup.AddListener([panelRef] {
                if (panelRef) panelRef->gameObject()->SetActive(true);
            });
        }
        popup->PopulateWithInfo(card);
        // The page is chosen by firing the popup's own page button, so its click handler opens the
        // page. This has to follow PopulateWithInfo, so that the handler finds the card already
        // set. The tab marker is then moved to the same button.
        engine::Button* page = evolvePage ? popup->evolveButton.Get() : popup->infoButton.Get();
        if (page) page->onClick.Invoke();
        if (popup->tabs && page) popup->tabs->currentTab = page->transform();
    });
}

// Reads the name from the icon's resource, so the resource has to be set first, and the call
// repeated when it changes. The label is looked up among the direct children by object name, which
// must stay the same as the name given in RegisterBarracksCardTabs.
void ShowCardName(RewardIconUI* icon) {
    if (!icon || !icon->resource) return;
    for (size_t i = 0; i < icon->gameObject()->childCount(); ++i)
        if (auto* child = icon->gameObject()->child(i); child->name == "CardName")
            if (auto* text = child->GetComponent<engine::Text>()) text->SetText(icon->resource->name);
}

namespace {

engine::Button* LabelledButton(engine::GameObject* parent, const char* name, engine::Vector2 at, const char* label) {
    auto* go = ui::Child(parent, name, at, {300, 110});
    ui::AddImage(go, ui::kButton);
    ui::AddText(ui::Child(go, "Text", {0, 0}, {300, 110}), label, 40);
    return go->AddComponent<engine::Button>();
}

// The list is stretched over its parent, so the parent's width decides how many cells fit in a
// row. In a zone 1400 wide, cells of 260 with gaps of 20 give five columns: 5 x 260 + 4 x 20 =
// 1380. The stash list is 700 wide with cells of 200, which gives three: 3 x 200 + 2 x 20 = 640.
engine::GameObject* Grid(engine::GameObject* parent, const char* name, engine::Vector2 cell) {
    auto* list = ui::Stretched(parent, name);
    auto* grid = list->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {20, 20};
    return list;
}

// Starts hidden, so the message for an empty list does not show before the list has been filled.
engine::GameObject* Note(engine::GameObject* parent, const char* name, engine::Vector2 at, const char* text) {
    auto* go = ui::Child(parent, name, at, {1000, 100});
    ui::AddText(go, text, 44);
    go->SetActive(false);
    return go;
}

// A sub-tab bar whose tabs share the one list below it.
GUI::TabController* SubTabs(engine::GameObject* parent, engine::Vector2 at) {
    auto* bar = GUI::BuildTabBar(parent, "CardTabs", at, {900, 110});
    bar->IsTabsLinkedToOneContent = true;
    return bar;
}

StashManager* BuildStashPanel(engine::GameObject* parent) {
    auto* root = ui::Child(parent, "StashPanel", {0, -600}, {1400, 900});
    ui::AddImage(root, {0.14f, 0.11f, 0.08f, 1});
    auto* stash = root->AddComponent<StashManager>();
    ui::AddText(ui::Child(root, "Title", {-350, 400}, {600, 70}), "Stash", 44);
    auto* zone = ui::Child(root, "StashList", {-330, -20}, {700, 760});
    stash->ContentPanel = Grid(zone, "ContentPanel", {200, 200});
    stash->stashIconPrefab = engine::Resources::Load("Armies/StashCardIcon");
    stash->CardPosition = ui::Child(root, "CardPosition", {370, 120}, {260, 360});
    stash->cardPrefab = engine::Resources::Load("Cards/CardFull_UI");
    stash->ButtonToReserve = LabelledButton(root, "ButtonToReserve", {230, -330}, "To reserve");
    stash->SellButton = LabelledButton(root, "SellButton", {550, -330}, "Sell");
    auto* money = IndicatingBar::Build(root, "Money", false);
    // The bar stays hidden after building; StashManager keeps the reference through which it can
    // be shown.
    money->gameObject()->SetActive(false);
    stash->Money = money;
    return stash;
}

engine::GameObject* BuildReserveContent(engine::GameObject* panel) {
    auto* content = ui::Child(panel, "ReserveContent", {0, -100}, {1440, 2200});
    auto* reserve = content->AddComponent<ReserveUI>();
    reserve->cardPrefab = engine::Resources::Load("Cards/CardFull_UI");
    reserve->tabs = SubTabs(content, {0, 1000});
    auto* zone = ui::Child(content, "ReserveList", {0, 400}, {1400, 1100});
    ui::AddImage(zone, {0.1f, 0.08f, 0.06f, 1});
    reserve->CardsScrollView = Grid(zone, "CardsScrollView", {260, 360});
    reserve->noCardsText = Note(content, "NoCardsText", {0, 400}, "No cards in the reserve");
    // As a child of the reserve content, the stash panel is shown and hidden together with the
    // reserve tab. The reserve list covers y from -150 to 950 (400 plus and minus 550) and this
    // panel from -1050 to -150 (-600 plus and minus 450), so they meet without overlapping.
    // Changing the height of one means moving the other.
    BuildStashPanel(content);
    return content;
}

engine::GameObject* BuildShardsContent(engine::GameObject* panel) {
    auto* content = ui::Child(panel, "ShardsContent", {0, -100}, {1440, 2200});
    auto* shards = content->AddComponent<ShardsManager>();
    shards->shardRowPrefab = engine::Resources::Load("Armies/ShardRow");
    shards->tabs = SubTabs(content, {0, 1000});
    auto* zone = ui::Child(content, "ShardList", {0, 50}, {1400, 1800});
    shards->ContentPanel = Grid(zone, "ContentPanel", {240, 300});
    shards->noShardsText = Note(content, "NoShardsText", {0, 600}, "No shards yet");
    return content;
}

engine::GameObject* BuildDisenchantContent(engine::GameObject* panel) {
    auto* content = ui::Child(panel, "DisenchantContent", {0, -100}, {1440, 2200});
    auto* mass = content->AddComponent<MassDisenchant>();
    // The drop zone holds the list, so a feeder dragged onto the list comes back to it.
    auto* zone = ui::Child(content, "StashDropZone", {0, 520}, {1400, 900});
    ui::AddImage(zone, {0.1f, 0.08f, 0.06f, 1});
    zone->AddComponent<DropOffHandler>();
    mass->CardsScrollView = Grid(zone, "CardsScrollView", {200, 200});
    mass->stashIconPrefab = engine::Resources::Load("Armies/StashCardIcon");
    auto* row = ui::Child(content, "Slots", {0, -130}, {1400, 260});
    // The slots stand 280 apart around the middle: x is -560, -280, 0, 280 and 560. With a width
    // of 240 the outer edges lie at -680 and 680, inside the row's 1400. Object names count from 1
    // but position counts from 0, so FeederSlot1 has position 0.
    for (int i = 0; i < 5; ++i) {
        auto* go = ui::Child(row, "FeederSlot" + std::to_string(i + 1), {-560.f + 280.f * i, 0}, {240, 240});
        ui::AddImage(go, {0.2f, 0.17f, 0.13f, 1});
        auto* mark = ui::Child(go, "Free", {0, 0}, {120, 120});
        ui::AddText(mark, "+", 60);
        auto* shine = ui::Child(go, "Shine", {0, 0}, {250, 250});
        ui::AddImage(shine, {1, 0.9f, 0.4f, 0.4f}, false);
        auto* slot = go->AddComponent<GUI::SlotContainer>();
        slot->Button = mark;
        slot->Shine = shine;
        slot->position = i;
        // Comes after Button and Shine are assigned, so that the slot already has its parts when
        // its state is set.
        slot->ActivateSlot(false);
        mass->slots.emplace_back(slot);
    }
    const auto parts = GUI::BuildAmountSlider(content, {0, -420});
    mass->slider = parts.slider;
    mass->plusButton = parts.PlusButton;
    mass->minusButton = parts.MinusButton;
    mass->sliderStart = parts.SliderStart;
    mass->sliderEnd = parts.SliderEnd;
    mass->sliderCurrent = parts.SliderCurrent;
    auto* rewards = ui::Child(content, "DustPreview", {0, -700}, {1400, 300});
    auto* line = rewards->AddComponent<engine::HorizontalLayoutGroup>();
    line->spacing = 20;
    // The row neither resizes nor stretches its children, so reward icons keep their own size and
    // stand as a centred group, however few there are.
    line->childControlWidth = line->childControlHeight = false;
    line->childForceExpandWidth = line->childForceExpandHeight = false;
    line->childAlignment = engine::TextAnchor::MiddleCenter;
    mass->rewardsScrollView = rewards;
    mass->dustIconPrefab = engine::Resources::Load("Widgets/ResourceIcon");
    mass->disenchantButton = LabelledButton(content, "DisenchantButton", {0, -960}, "Disenchant");
    engine::Ref<MassDisenchant> self(mass);
    // Added as a persistent listener, which clearing the runtime listeners, as ReplaceClick does,
    // leaves in place.
    mass->disenchantButton->onClick.AddPersistentListener([self] {
        if (self) self->OnDisenchantClick();
    });
    return content;
}

// One more tab of the scene's bar with its content (hidden until chosen). A refresh of the open
// tab (the card popups ask for one after a change) shows its content again.
TabWithIcon* AddTab(GUI::TabController* bar, const char* label, engine::GameObject* content, std::function<void()> reshow) {
    content->SetActive(false);
    engine::GameObject* tab = GUI::AddTemplateTab(bar, label);
    // Tab and content are appended together, so ContentTabs follows the order of the tabs on the
    // bar. The army tab's content must already be the first entry, which BarracksScene sees to
    // before it calls AddCardTabs.
    bar->ContentTabs.emplace_back(content);
    if (!tab) return nullptr;
    if (auto* button = tab->GetComponent<engine::Button>()) {
        engine::Ref<engine::GameObject> contentRef(content);
        // The reshow is tied to the content being active, so a click that leaves the panel hidden
        // does not refill it.
        button->onClick.AddPersistentListener([contentRef, reshow] {
            if (contentRef && contentRef->activeSelf()) reshow();
        });
    }
    // The result may be null, and so may the scene's tab reference made from it;
    // BarracksScene::CountBadges tests for that.
    return tab->GetComponent<TabWithIcon>();
}

}  // namespace

// The order of the AddTab calls is the order on the bar: reserve, shards, disenchant, after the
// army tab. A null argument leaves the bar unchanged.
void AddCardTabs(BarracksScene* scene, GUI::TabController* bar, engine::GameObject* panel) {
    if (!scene || !bar || !panel) return;
    auto* reserve = BuildReserveContent(panel);
    engine::Ref<ReserveUI> reserveUi(reserve->GetComponent<ReserveUI>());
    scene->reserveTab = AddTab(bar, "Reserve", reserve, [reserveUi] {
        if (reserveUi) reserveUi->ShowReserve();
    });
    auto* shards = BuildShardsContent(panel);
    engine::Ref<ShardsManager> shardsUi(shards->GetComponent<ShardsManager>());
    scene->shardsTab = AddTab(bar, "Shards", shards, [shardsUi] {
        if (shardsUi) shardsUi->ShowShards();
    });
    auto* disenchant = BuildDisenchantContent(panel);
    // The reshow is empty, so clicking the open disenchant tab again triggers no refill from here.
    scene->disenchantTab = AddTab(bar, "Disenchant", disenchant, [] {});
    // Four tabs fit beside the home button when narrower and moved right of it.
    if (auto* place = bar->gameObject()->rectTransform()) place->localPosition.x = 120;
    // Runs after the last tab is added, because a tab added later would keep its template width.
    // The four tabs then take 4 x 250 = 1000 plus the gaps between them.
    if (auto* row = bar->TabGridPanel.Get())
        for (int i = 0; i < row->childCount(); ++i)
            if (auto* tab = row->GetChild(i)->gameObject()->rectTransform()) tab->sizeDelta.x = 250;
}

void RegisterBarracksCardTabs() {
    // A stash card icon with the card's name under it, which also labels its button; its group
    // lets the drop zone beneath a dragged icon take the drop.
    engine::Resources::Register("Armies/StashCardIcon", [] {
        // Built without a parent; whoever makes an icon from the template places it.
        auto* icon = RewardIconUI::Build(nullptr, "StashCardIcon");
        icon->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* name = ui::Child(icon->gameObject(), "CardName", {0, -120}, {220, 40});
        ui::AddText(name, "", 26);
        name->transform()->SetAsFirstSibling();
        return icon->gameObject();
    });
    engine::Resources::Register("Armies/ShardRow", [] {
        auto* row = UI_ResourceIcon::Build(nullptr, "ShardRow");
        return row->gameObject();
    });
    // A hook set from here lets the card popups refresh the barracks without knowing its classes.
    // When neither a ReserveUI nor an ArmyManager is found, as in another scene, it does nothing.
    PopupFullCardInfo::ReloadReserveAndArmy = [] {
        if (auto* reserve = engine::FindObjectOfType<ReserveUI>())
            reserve->LoadReservCards(Player::Instance().cardsInReserv, {});
        if (auto* manager = engine::FindObjectOfType<ArmyManager>()) {
            // Switching the object off and on is the reload: it runs the enable and disable
            // handlers of the army tab and of the EditArmy beneath it, which clears its card list
            // and collects its views afresh.
            manager->gameObject()->SetActive(false);
            manager->gameObject()->SetActive(true);
        }
    };
}

}  // namespace Kestrune::BarracksTabs
