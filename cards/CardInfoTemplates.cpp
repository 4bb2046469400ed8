// The built templates of the card info popup, its tab pages, the full-screen picture and the
// combo row and icon.
#include <string>

#include "cards/ComboSlotUI.h"
#include "cards/MergingManager.h"
#include "cards/PopupDisenchant.h"
#include "cards/PopupFullCardInfo.h"
#include "cards/TeamAbillityIcon.h"
#include "cards/UpgradeCard.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "widgets/AmountSlider.h"
#include "widgets/IndicatingBar.h"

namespace ui = Kestrune::UiBuild;

namespace {

// Lays the children of `go` out in a column or a row. Control and expansion are switched off on
// both axes, so the children keep the sizes they were built with and only their positions are set.
// A column fills from the top, while a row is centred.
engine::HorizontalOrVerticalLayoutGroup* Row(engine::GameObject* go, bool vertical, float spacing) {
    // Both arms of the conditional need a common type, so one is cast to the base class and the
    // other converts to it.
    engine::HorizontalOrVerticalLayoutGroup* layout = vertical
                                                          ? static_cast<engine::HorizontalOrVerticalLayoutGroup*>(
                                                                go->AddComponent<engine::VerticalLayoutGroup>())
                                                          : go->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->childAlignment = vertical ? engine::TextAnchor::UpperCenter : engine::TextAnchor::MiddleCenter;
    return layout;
}

}  // namespace

// Builds the page at the origin and leaves it active; the caller moves it into place and hides it.
// The texts start empty, and the fields set here are the page's only links to its children, so a
// new child needs its field set too.
UpgradeCard* UpgradeCard::Build(engine::GameObject* parent, const std::string& name) {
    auto* root = ui::Child(parent, name, {0, 0}, {1300, 1100});
    auto* page = root->AddComponent<UpgradeCard>();
    page->Levels = ui::AddText(ui::Child(root, "Levels", {-350, 480}, {500, 70}), "", 48);
    page->Exp = ui::AddText(ui::Child(root, "Exp", {350, 480}, {500, 70}), "", 48);
    Kestrune::GUI::AmountSliderParts slider = Kestrune::GUI::BuildAmountSlider(root, {0, 330});
    slider.slider->gameObject()->name = "LevelSlider";
    // Levels are whole, so the slider must not stop between two of them.
    slider.slider->SetWholeNumbers(true);
    page->LevelSlider = slider.slider;
    page->PlusButton = slider.PlusButton;
    page->MinusButton = slider.MinusButton;
    page->SliderStart = slider.SliderStart;
    page->SliderEnd = slider.SliderEnd;
    page->SliderCurrent = slider.SliderCurrent;
    auto* content = ui::Child(root, "ResourcesContent", {0, 0}, {1250, 320});
    Row(content, false, 20);
    page->ResourcesContent = content;
    // Only the template is stored here; no icon is created while the page is built.
    page->resourceIndicator = engine::Resources::Load("Widgets/ResourceIcon");
    page->UpgradeButton = Kestrune::PopupFrame::AddButton(root, "UpgradeButton", {0, -420}, "Upgrade");
    auto* effect = ui::Child(root, "WowEffect", {0, 0}, {800, 800});
    page->WowEffect = effect->AddComponent<engine::ParticleSystem>();
    // Without this the effect would play by itself as soon as the page is first shown.
    page->WowEffect->main.playOnAwake = false;
    return page;
}

namespace Orvenna_Main::Scripts::GUI {

// Lays out a comparison in two mirrored columns: the values before evolving at x = -350 and those
// after at x = 350, with each pair sharing its height. Like the upgrade page, it is built active
// at the origin, and its caller moves and hides it.
MergingManager* MergingManager::Build(engine::GameObject* parent, const std::string& name) {
    auto* root = ui::Child(parent, name, {0, 0}, {1300, 1100});
    auto* page = root->AddComponent<MergingManager>();
    page->maxLevelBefore = ui::AddText(ui::Child(root, "MaxLevelBefore", {-350, 450}, {500, 70}), "", 44);
    page->maxLevelAfter = ui::AddText(ui::Child(root, "MaxLevelAfter", {350, 450}, {500, 70}), "", 44);
    page->speedBefore = ui::AddText(ui::Child(root, "SpeedBefore", {-350, 360}, {500, 70}), "", 44);
    page->speedAfter = ui::AddText(ui::Child(root, "SpeedAfter", {350, 360}, {500, 70}), "", 44);
    page->evolutionBefore =
        ui::AddImage(ui::Child(root, "EvolutionBefore", {-350, 260}, {256, 48}), engine::Color::white(), false);
    page->evolutionAfter =
        ui::AddImage(ui::Child(root, "EvolutionAfter", {350, 260}, {256, 48}), engine::Color::white(), false);
    auto* slot = ui::Child(root, "Slot", {0, 40}, {1250, 320});
    Row(slot, false, 20);
    page->Slot = slot;
    page->resourceIcon = engine::Resources::Load("Widgets/ResourceIcon");
    auto* cost = ui::Child(root, "CostPanel", {0, -170}, {600, 70});
    page->Cost = ui::AddText(ui::Child(cost, "Cost", {0, 0}, {600, 70}), "", 40);
    // The page starts with the cost hidden and the notice below visible. The panel is switched off
    // as a whole, so its Cost text goes with it.
    cost->SetActive(false);
    auto* unavailable = ui::Child(root, "UnAvailableText", {0, -260}, {1200, 70});
    ui::AddText(unavailable, "Reach the level cap and gather the cost to evolve", 40);
    page->UnAvailableText = unavailable;
    page->UpgradeButton = Kestrune::PopupFrame::AddButton(root, "EvolveButton", {0, -420}, "Evolve");
    auto* effect = ui::Child(root, "WowEffect", {0, 0}, {800, 800});
    page->WowEffect = effect->AddComponent<engine::ParticleSystem>();
    page->WowEffect->main.playOnAwake = false;
    page->CardsScrollView = ui::Child(root, "CardsScrollView", {0, 0}, {10, 10});
    return page;
}

}  // namespace Orvenna_Main::Scripts::GUI

namespace Kestrune {
namespace {

// Creates a tab page that is already hidden and in its place in the window. Pages with a Build of
// their own do not pass through here and are given the same offset and state by hand.
engine::GameObject* Page(engine::GameObject* parent, const std::string& name) {
    auto* page = ui::Child(parent, name, {0, -560}, {1300, 1100});
    page->SetActive(false);
    return page;
}

// Assembles the whole popup: card place and texts on top, then the tab bar, the five tab pages,
// the effect and the close button. The name is a parameter because the same popup is registered
// under two names.
engine::GameObject* BuildPopupFullCardInfo(const std::string& name) {
    auto* root = engine::GameObject::CreateUI(name);
    auto* popup = root->AddComponent<PopupFullCardInfo>();
    // The popup component has to exist before this call, which takes it as an argument. The
    // content goes under the returned window, not under the root.
    auto* window = PopupFrame::Build(popup, root, {1400, 2450});
    auto* place = ui::Child(window, "CardPosition", {-330, 640}, {675, 975});
    // Scaled to three quarters, the 675 by 975 place takes up about 506 by 731 units of the
    // window.
    place->transform()->localScale = {0.75f, 0.75f, 1};
    popup->CardPosition = place;
    popup->cardTemplate = engine::Resources::Load("Cards/CardView");
    popup->nameText = ui::AddText(ui::Child(window, "NameText", {360, 1080}, {640, 90}), "", 56);
    popup->fractionIcon = ui::AddImage(ui::Child(window, "FractionIcon", {120, 980}, {90, 90}), engine::Color::white(), false);
    popup->fractionText = ui::AddText(ui::Child(window, "FractionText", {400, 980}, {460, 80}), "", 44);
    auto* stars = ui::Child(window, "StarsPanel", {360, 890}, {640, 70});
    Row(stars, false, 8);
    // All seven stars are built up front. With the row's spacing they need 7 * 70 + 6 * 8 = 538
    // units, which fits the panel's 640.
    for (int i = 0; i < 7; ++i)
        ui::AddImage(ui::Child(stars, "Star" + std::to_string(i + 1), {0, 0}, {70, 70}), {1, 0.85f, 0.2f, 1}, false);
    popup->starsPanel = stars;
    popup->skillName = ui::AddText(ui::Child(window, "SkillName", {360, 780}, {640, 80}), "", 44);
    popup->skillText = ui::AddText(ui::Child(window, "SkillText", {360, 640}, {640, 200}), "", 36);
    popup->buyCardButton = PopupFrame::AddButton(window, "BuyCardButton", {360, 420}, "Buy");

    auto* tabs = GUI::BuildTabBar(window, "Tabs", {0, 40}, {1380, 150});
    popup->tabController = tabs;
    // The order of these labels has to match the order of ContentTabs below: the second label,
    // "Combos", belongs to the second page, `combos`. A tab added or moved here needs the same
    // change there.
    for (const char* label : {"Info", "Combos", "Level up", "Evolve", "Disenchant"}) GUI::AddTemplateTab(tabs, label);

    auto* info = Page(window, "InfoPage");
    // Page returns it hidden; this is the one page that starts visible, matching the first tab.
    info->SetActive(true);
    popup->descriptionText = ui::AddText(ui::Child(info, "DescriptionText", {0, 420}, {1250, 200}), "", 40);
    // A child of the info page, so it disappears with that page when another tab is chosen.
    auto* create = ui::Child(info, "AbilitiesPanel", {0, -80}, {1250, 700});
    ui::AddText(ui::Child(create, "Title", {0, 300}, {1200, 70}), "Create from shards", 44);
    auto* shards = ui::Child(create, "ShardsForCreate", {0, 40}, {1200, 400});
    Row(shards, true, 12);
    popup->shardsForCreateTransform = shards;
    popup->shardBar = engine::Resources::Load("Widgets/IndicatingBar");
    popup->createCardButton = PopupFrame::AddButton(create, "CreateCardButton", {0, -280}, "Create");
    popup->AbilitiesPanel = create;
    popup->Info = info;

    auto* combos = Page(window, "ComboPage");
    auto* rows = ui::Child(combos, "AbilityInfoContent", {0, 0}, {1250, 1050});
    Row(rows, true, 16);
    popup->AbilityInfoContent = rows;
    // Stored as the template for the combo rows; the column above starts empty.
    popup->comboRow = engine::Resources::Load("Cards/ComboSlotUI");

    auto* upgrade = UpgradeCard::Build(window, "UpgradePage");
    // UpgradeCard::Build leaves its root active at the origin, so the offset and the hidden state
    // that Page gives are repeated here, and again for the next two pages.
    upgrade->transform()->localPosition = {0, -560, 0};
    upgrade->gameObject()->SetActive(false);
    popup->Upgrade = upgrade;
    // The full name is needed: inside this namespace a plain GUI means Kestrune::GUI, where this
    // class does not live.
    auto* merge = Orvenna_Main::Scripts::GUI::MergingManager::Build(window, "EvolvePage");
    merge->transform()->localPosition = {0, -560, 0};
    merge->gameObject()->SetActive(false);
    popup->Merge = merge;
    auto* disenchant = PopupDisenchant::Build(window, "DisenchantPage");
    disenchant->transform()->localPosition = {0, -560, 0};
    disenchant->gameObject()->SetActive(false);
    // Same order as the tab labels. The disenchant page is handed over only here, as no field of
    // the popup is set to it.
    tabs->ContentTabs = {info, combos, upgrade->gameObject(), merge->gameObject(), disenchant->gameObject()};

    // Placed at the same point as CardPosition, so the effect plays over the card; move both
    // together.
    auto* effect = ui::Child(window, "WowEffect", {-330, 640}, {800, 800});
    popup->WowEffect = effect->AddComponent<engine::ParticleSystem>();
    popup->WowEffect->main.playOnAwake = false;
    popup->CloseButton = PopupFrame::AddButton(window, "CloseButton", {560, 1130}, "Close");
    // The listener holds a Ref and tests it before use, so a click that comes after the popup is
    // gone does nothing.
    engine::Ref<PopupFullCardInfo> self(popup);
    popup->CloseButton->onClick.AddPersistentListener([self] {
        if (self) self->Close();
    });
    return root;
}

engine::GameObject* BuildFullscreenCardPopup() {
    auto* root = engine::GameObject::CreateUI("PopUpFullscreenCard");
    auto* popup = root->AddComponent<FullscreenCardPopup>();
    // The returned window is not used: shadow, picture and tap area are children of the root
    // instead.
    PopupFrame::Build(popup, root, {1440, 2560});
    popup->ShadowImage = ui::AddImage(ui::Stretched(root, "ShadowImage"), {0, 0, 0, 0.8f}, false);
    popup->pictureImage = ui::AddImage(ui::Child(root, "PictureImage", {0, 0}, {1400, 2000}), engine::Color::white(), false);
    // A tap anywhere closes it.
    auto* tap = ui::Stretched(root, "Tap");
    // Fully transparent, it gives the button a surface that can receive the tap.
    ui::AddImage(tap, engine::Color::clear());
    auto* button = tap->AddComponent<engine::Button>();
    engine::Ref<FullscreenCardPopup> self(popup);
    button->onClick.AddPersistentListener([self] {
        if (self) self->Close();
    });
    return root;
}

}  // namespace

// Registers the builders by path and runs none of them here; each one runs when its template is
// asked for. It has to be called before the first use of these paths, and a path changed here must
// change wherever it is loaded or opened, as with "Cards/ComboSlotUI" above.
void RegisterPopupFullCardInfoTemplates() {
    engine::Resources::Register("Cards/TeamAbillityIcon",
                                [] { return GUI::TeamAbillityIcon::Build(nullptr, "TeamAbillityIcon")->gameObject(); });
    engine::Resources::Register("Cards/ComboSlotUI", [] { return ComboSlotUI::Build(nullptr, "ComboSlotUI")->gameObject(); });
    // The two names differ only in the case of one letter, and both lead to the same builder. The
    // lambda copies the pointer to a string literal, which stays valid after the loop ends.
    for (const char* name : {"PopUpCardInfo", "PopupCardInfo"})
        engine::Resources::Register(std::string("_Popups/") + name, [name] { return BuildPopupFullCardInfo(name); });
    engine::Resources::Register("_Popups/PopUpFullscreenCard", BuildFullscreenCardPopup);
}

}  // namespace Kestrune
