/*
 * Fills the defender popup for one card and builds the object tree it runs on. PopulateWithInfo
 * stores the card and the stage before anything else, since the private steps read them from the
 * members. It runs again on the same popup once a pet has been created, so the steps replace what
 * an earlier fill left: tab actions, model, button listeners and combo rows. Callbacks hold an
 * engine::Ref to the popup and test it before use. The lower half assembles the template whose
 * fields the fill relies on.
 */
#include "cards/PopupDefender.h"

#include <string>

#include "cards/CardAlert.h"
#include "cards/PetCardParts.h"
#include "cards/PopupFindCard.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/media/RenderSettings.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "widgets/TabsController.h"

namespace Orvenna_Main::Scripts::Popups {

namespace parts = Kestrune::PetCardParts;
using Kestrune::CardRuntime;
using Kestrune::GUI::TabsButton;

namespace {

bool InGuildScene() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active && active->name() == "GuildScene";
}

engine::Template BossModel(const std::string& graphicPartName) {
    auto* controller = Kestrune::GameController::instance.get();
    auto* graphics = controller ? controller->graphics() : nullptr;
    return graphics ? graphics->GetBossSoloModel(graphicPartName) : engine::Template();
}

void Show(TabsButton* tab, bool shown) {
    if (tab) tab->gameObject()->SetActive(shown);
}

}  // namespace

// A card without its type is refused before anything changes, so fog, camera and an earlier fill
// stay as they are. The steps after this check use CardType() without testing it again.
void PopupDefender::PopulateWithInfo(std::shared_ptr<CardRuntime> card, bool inReserve, BossPlatform* bossPlatform) {
    if (!card || !card->CardType()) {
        engine::Log::Write("PopupDefender: no card type to show");
        return;
    }
    engine::RenderSettings::fog = true;
    _bossPlatform = bossPlatform;
    if (bossPlatform) bossPlatform->SetCamera(1);
    _card = std::move(card);
    parts::ShowHeader({_nameText.Get(), _fractionText.Get(), _fractionIcon.Get(), _abilityText.Get(), _starsPanel.Get()},
                      *_card);
    if (_mergingManager) _mergingManager->cardRuntime = _card;
    ShowTabs(inReserve);
    ShowModel();
    // Hidden on each fill, because only ShowNotOwned brings it back: the refill after a creation
    // comes with inReserve true and must not leave the first fill's buy section on show.
    if (auto* buy = _buyDefenderButton ? _buyDefenderButton->transform()->parent() : nullptr)
        buy->gameObject()->SetActive(false);
    if (!inReserve) ShowNotOwned();
    parts::ShowComboRows(_comboInfoContent.Get(), _abylityDescription, *_card, nullptr);
}

// Visibility follows ownership and room to grow, registration follows ownership alone: an owned
// card at its level cap still has its hidden upgrade tab registered. Reads _card, so the card must
// be stored first.
void PopupDefender::ShowTabs(bool inReserve) {
    const CardRuntime& card = *_card;
    const Kestrune::Evolution* tier = card.Evolution();
    Show(_infoTabButton.Get(), true);
    Show(_evolveTabButton.Get(), inReserve && card.EvolutionTier() < card.EvolutionMaxTier());
    // Without a tier record there is no cap to compare with, so the tab stays hidden. With a cap
    // of 20, level 19 shows it and level 20 hides it; a missing LEVEL stat counts as 0.
    Show(_upgradeTabButton.Get(), inReserve && tier && parts::Effective(card, "LEVEL", 0) < tier->MaxLevel);
    Show(_createTabButton.Get(), !inReserve);

    std::vector<TabsButton*> registered{_infoTabButton.Get()};
    if (inReserve) {
        registered.push_back(_upgradeTabButton.Get());
        registered.push_back(_evolveTabButton.Get());
    } else {
        registered.push_back(_createTabButton.Get());
    }
    for (TabsButton* tab : registered)
        if (tab) tab->RegistrButton();

    // A second fill (after a creation) replaces the earlier fill's tab actions.
    for (auto& [tab, handle] : tabActions_)
        if (tab) tab->TabActivated.RemoveListener(handle);
    tabActions_.clear();
    engine::Ref<PopupDefender> self(this);
    // Looks up the stage when a tab is chosen, so it follows a later fill and does nothing once
    // the popup or the stage is gone.
    auto toStage = [self] {
        if (self && self->_bossPlatform) self->_bossPlatform->SetCamera(2);
    };
    for (TabsButton* tab : {_infoTabButton.Get(), _evolveTabButton.Get(), _createTabButton.Get()})
        if (tab) tabActions_.emplace_back(tab, tab->TabActivated.AddListener(toStage));
    // Kept out of the loop above because this tab also fills its page. It reads _card at that
    // moment, so the page gets the card of the latest fill.
    if (TabsButton* upgrade = _upgradeTabButton.Get())
        tabActions_.emplace_back(upgrade, upgrade->TabActivated.AddListener([self, toStage] {
            toStage();
            if (self && self->_upgradeManager) self->_upgradeManager->PopulateWithInfo(self->_card, true);
        }));
}

// Without a stage nothing is placed and the upgrade and merge pages keep the animators they had.
void PopupDefender::ShowModel() {
    BossPlatform* stage = _bossPlatform.Get();
    if (!stage) return;
    // Only the model of the latest fill stays on the stage.
    if (model_) engine::Object::Destroy(model_.Get());
    engine::GameObject* copy = stage->PlaceModel(BossModel(_card->GraphicPartName()));
    if (!copy) return;
    model_ = copy;
    if (_upgradeManager) _upgradeManager->animator = stage->animator;
    if (_mergingManager) _mergingManager->animator = stage->animator;
    if (InGuildScene()) {
        if (_upgradeManager) _upgradeManager->WowEffect = stage->LvlUP;
        if (_mergingManager) _mergingManager->WowEffect = stage->Evolve;
    }
    // Each fill adds a closing action for its own copy. After a refill the older action finds its
    // reference empty, as that model was destroyed above, and does nothing.
    engine::Ref<engine::GameObject> copyRef(copy);
    onClosePopup.AddListener([copyRef] {
        if (copyRef) engine::Object::Destroy(copyRef.Get());
    });
}

void PopupDefender::ShowNotOwned() {
    const CardRuntime& card = *_card;
    if (_buyDefenderButton) {
        // Offered from rarity 4 up, and only while the reserve has no card of this type; a card
        // without the stat counts as 0. The button inside has a condition of its own, a purchase
        // source, so the section can show without it.
        if (auto* section = _buyDefenderButton->transform()->parent())
            section->gameObject()->SetActive(!parts::OwnsType(card.CardTypeId()) &&
                                             parts::Effective(card, "Rarity", 0) > 3);
        _buyDefenderButton->gameObject()->SetActive(card.source != nullptr);
        parts::WireBuy(_buyDefenderButton.Get(), _card, parentScene);
    }
    const bool enough = parts::ShowCreateRows(_shardsPlace.Get(), _shardRow, card);
    if (!_createDefenderButton) return;
    _createDefenderButton->interactable = enough;
    // A second fill would otherwise add a second listener, and one tap would send two requests.
    _createDefenderButton->onClick.RemoveAllListeners();
    engine::Ref<PopupDefender> self(this);
    _createDefenderButton->onClick.AddListener([self] {
        if (!self || !self->_card) return;
        // The popup may be gone before the server answers; the answer is then dropped, as is an
        // empty one.
        parts::SendCreate(*self->_card, [self](std::shared_ptr<Kestrune::UpgradeCardResponse> answer) {
            if (self && answer) self->OnCreated(answer);
        });
    });
}

void PopupDefender::OnCreated(const std::shared_ptr<Kestrune::UpgradeCardResponse>& answer) {
    if (Kestrune::IOManager::ReadBooleanText(answer->Success) != true) {
        Kestrune::CardAlert::Show("PopupOneButton", parts::Translate("IMPROVE_CARD_EXISTS"));
        return;
    }
    // The answer serves only for its id. The card shown is the reserve's own object, null when the
    // reserve has none with that id.
    std::shared_ptr<CardRuntime> created = answer->Card ? parts::ReserveCard(answer->Card->ID) : nullptr;
    // A pet is refilled in place as an owned card. Any other role is revealed in a popup of its
    // own and this one closes, even when there is no scene to open the reveal on.
    if (_card->CardType()->Role != "PET") {
        if (BaseScene* scene = parts::CurrentScene())
            scene->OpenPopup<PopupFindCard>("PopupFindCard", [created](PopupFindCard* found) {
                if (!found) return;
                if (created) found->LoadCardInfo(created);
                engine::Ref<PopupFindCard> foundRef(found);
                auto* button = found->gameObject()->AddComponent<engine::Button>();
                button->onClick.AddListener([foundRef] {
                    if (foundRef && !foundRef->IsClosed()) foundRef->Close();
                });
            });
        Close();
        return;
    }
    // Not in the refreshed reserve: the popup stays as it was.
    if (created) PopulateWithInfo(created, true, _bossPlatform.Get());
}

void PopupDefender::OnDisable() {
    if (_bossPlatform) _bossPlatform->SetCamera(0);
    engine::RenderSettings::fog = false;
}

}  // namespace Orvenna_Main::Scripts::Popups

namespace Kestrune {
namespace {

namespace ui = UiBuild;
using Orvenna_Main::Scripts::Popups::PopupDefender;

// Rows keep the size they were built with, since the layout neither controls nor expands them; it
// stacks them from the top, 12 apart.
engine::GameObject* Column(engine::GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size) {
    auto* go = ui::Child(parent, name, at, size);
    auto* layout = go->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 12;
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    return go;
}

GUI::TabsButton* Tab(engine::GameObject* bar, GUI::TabsController* group, const char* name, engine::Vector2 at,
                     const char* label, engine::GameObject* content) {
    auto* go = ui::Child(bar, name, at, {300, 120});
    ui::AddImage(ui::Stretched(go, "Background"), ui::kButton);
    ui::AddText(go, label, 44);
    auto* tab = go->AddComponent<GUI::TabsButton>();
    tab->_tabsController = group;
    tab->_contentTab = content;
    return tab;
}

engine::GameObject* Page(engine::GameObject* parent, const char* name) {
    return ui::Child(parent, name, {0, -560}, {1300, 1100});
}

// The pages are made before the tab bar because each tab takes its page as an argument.
engine::GameObject* BuildPopupDefender() {
    auto* root = engine::GameObject::CreateUI("PopupDefender");
    auto* popup = root->AddComponent<PopupDefender>();
    // The stage lies behind: the window keeps to the lower part of the screen.
    popup->canvasGroup = root->AddComponent<engine::CanvasGroup>();
    root->rectTransform()->Stretch();
    auto* window = ui::Child(root, "Window", {0, -300}, {1400, 1900});
    ui::AddImage(window, {0.16f, 0.13f, 0.11f, 0.85f});

    popup->_nameText = ui::AddText(ui::Child(window, "NameText", {0, 880}, {1000, 90}), "", 56);
    popup->_fractionIcon = ui::AddImage(ui::Child(window, "FractionIcon", {-300, 790}, {90, 90}), engine::Color::white(), false);
    popup->_fractionText = ui::AddText(ui::Child(window, "FractionText", {0, 790}, {460, 80}), "", 44);
    auto* stars = ui::Child(window, "StarsPanel", {0, 700}, {640, 70});
    auto* row = stars->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 8;
    row->childControlWidth = row->childControlHeight = false;
    // Seven is the most stars the header can show, as child i is on for i below the rarity: rarity
    // 4 leaves the last three off. They take 7 x 70 + 6 x 8 = 538 of the panel's 640.
    for (int i = 0; i < 7; ++i)
        ui::AddImage(ui::Child(stars, "Star" + std::to_string(i + 1), {0, 0}, {70, 70}), {1, 0.85f, 0.2f, 1}, false);
    popup->_starsPanel = stars;
    // The button needs this parent of its own: the fill switches the button's parent on and off,
    // and directly under the window that would hide the whole window.
    auto* buy = ui::Child(window, "BuySection", {450, 700}, {400, 160});
    popup->_buyDefenderButton = PopupFrame::AddButton(buy, "BuyDefenderButton", {0, 0}, "Buy");

    auto* info = Page(window, "InfoTab");
    popup->_abilityText = ui::AddText(ui::Child(info, "AbilityText", {0, 440}, {1250, 200}), "", 38);
    popup->_comboInfoContent = Column(info, "ComboInfoContent", {0, -100}, {1250, 800});
    popup->_abylityDescription = engine::Resources::Load("Cards/ComboSlotUI");
    popup->_infoTab = info;
    auto* create = Page(window, "CreateTab");
    ui::AddText(ui::Child(create, "Title", {0, 450}, {1200, 70}), "Create from shards", 44);
    popup->_shardsPlace = Column(create, "ShardsPlace", {0, 100}, {1200, 600});
    popup->_shardRow = engine::Resources::Load("Widgets/ResourceIcon");
    popup->_createDefenderButton = PopupFrame::AddButton(create, "CreateDefenderButton", {0, -380}, "Create");
    popup->_createTab = create;
    auto* upgrade = UpgradeCard::Build(window, "UpgradeTab");
    upgrade->transform()->localPosition = {0, -560, 0};
    popup->_upgradeManager = upgrade;
    auto* merge = Orvenna_Main::Scripts::GUI::MergingManager::Build(window, "EvolveTab");
    merge->transform()->localPosition = {0, -560, 0};
    popup->_mergingManager = merge;

    // Each tab's content shows once its tab is chosen.
    for (engine::GameObject* page : {info, create, upgrade->gameObject(), merge->gameObject()}) page->SetActive(false);
    // Tabs have fixed places 340 apart, 300 wide with gaps of 40, from -660 to 660 within the
    // bar's 1380. A hidden tab leaves its place empty.
    auto* bar = ui::Child(window, "TabBar", {0, 560}, {1380, 130});
    auto* group = bar->AddComponent<GUI::TabsController>();
    popup->_infoTabButton = Tab(bar, group, "InfoTabButton", {-510, 0}, "Info", info);
    popup->_upgradeTabButton = Tab(bar, group, "UpgradeTabButton", {-170, 0}, "Level up", upgrade->gameObject());
    popup->_evolveTabButton = Tab(bar, group, "EvolveTabButton", {170, 0}, "Evolve", merge->gameObject());
    popup->_createTabButton = Tab(bar, group, "CreateTabButton", {510, 0}, "Create", create);

    auto* close = PopupFrame::AddButton(window, "CloseButton", {560, 900}, "Close");
    engine::Ref<PopupDefender> self(popup);
    close->onClick.AddPersistentListener([self] {
        if (self && !self->IsClosed()) self->Close();
    });
    return root;
}

}  // namespace

void RegisterPopupDefenderTemplate() {
    engine::Resources::Register(std::string(BaseScene::POPUPSFOLDER) + "PopupDefender", [] { return BuildPopupDefender(); });
}

}  // namespace Kestrune
