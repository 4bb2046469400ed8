/*
 * Fills one icon tile from a resource or an avatar and handles its selection and clicks. A
 * resource appears either in the card frame or through the parts of the indicator, and each path
 * switches the other off, so a tile can be filled again with something else. Click listeners are
 * added once per icon and look up its state when they run. Build creates the object tree, while
 * the methods check most of the optional parts before using them.
 */
#include "widgets/UI_ResourceIcon.h"

#include <algorithm>
#include <cctype>

#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "model/player/Player.h"
#include "widgets/PopupUseItem.h"
#include "widgets/WidgetArt.h"

using Kestrune::ResourceRuntime;

namespace {

// The lambda takes unsigned char because tolower is undefined for negative values other than EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

void ShowObject(engine::Component* part, bool show) {
    if (part) part->gameObject()->SetActive(show);
}

}  // namespace

// Build puts a Button on the object before this component, and that one is taken; elsewhere one is
// added, so that the click actions have something to attach to.
void UI_ResourceIcon::Awake() {
    button = GetComponent<engine::Button>();
    if (!button) button = gameObject()->AddComponent<engine::Button>();
}

void UI_ResourceIcon::SetIsAvailable(bool value) {
    _available = value;
    if (button) button->interactable = value;
    if (canvasGroup) canvasGroup->alpha = value ? 1.0f : 0.5f;
}

void UI_ResourceIcon::PopulateWithInfo(std::shared_ptr<ResourceRuntime> resourceRuntime, bool showMaxValue,
                                       bool redIfLessThenMax, bool greenIfFull, bool showShort, bool openInfoOnClick) {
    resource = std::move(resourceRuntime);
    SetCounterFlags(showMaxValue, redIfLessThenMax, greenIfFull, showShort);
    // A card without a frame to show it in is treated like any other resource. A null resource
    // also takes the second branch and reaches the indicator as null.
    if (resource && resource->type == "Card" && cardFrame) {
        ShowCardFrame();
    } else {
        // Undoes an earlier card: the frame goes and the counter parts that ShowCardFrame hid come
        // back.
        ShowObject(cardFrame.Get(), false);
        if (indicator) indicator->PopulateWithCustomResourceInfo(resource);
        ShowCounterParts(true);
        ShowBackground(true);
    }
    if (openInfoOnClick) AddInfoAction();
}

void UI_ResourceIcon::PopulateOwnedResourceWithInfo(std::shared_ptr<ResourceRuntime> resourceRuntime,
                                                    bool showMaxValue, bool redIfLessThenMax, bool greenIfFull,
                                                    bool showShort, bool openInfoOnClick) {
    resource = std::move(resourceRuntime);
    SetCounterFlags(showMaxValue, redIfLessThenMax, greenIfFull, showShort);
    if (indicator && resource) {
        indicator->SourceName = resource->type;
        indicator->PopulateWithResourceInfo();
        // Assigned after the populate call, so the amount of this very resource is what stays in
        // stat.
        indicator->stat = resource->AmountStat();
    }
    if (openInfoOnClick) AddInfoAction();
}

void UI_ResourceIcon::PopulateWithAvatarInfo(const Avatar& avatar) {
    SetIsAvailable(avatar.available);
    if (auto* counter = indicator.Get()) {
        // With the component disabled, its texts and icon serve as plain parts written from here:
        // an empty name, "lvl 7" for level 7, and the avatar's picture.
        counter->SetEnabled(false);
        if (counter->NameText) counter->NameText->SetText("");
        if (counter->ProgressText) counter->ProgressText->SetText("lvl " + std::to_string(avatar.level));
        Kestrune::WidgetArt::ShowIcon(counter->Icon.Get(), avatar.graphicPartName);
    }
    // Populating again refreshes the tile but must not add a second listener.
    if (selectActionAdded_ || !button) return;
    selectActionAdded_ = true;
    engine::Ref<UI_ResourceIcon> self(this);
    button->onClick.AddListener([self] {
        if (auto* icon = self.Get()) icon->SetActive(true, false);
    });
}

void UI_ResourceIcon::ShowBackground(bool show) {
    if (background) background->SetEnabled(show);
    if (bacgroundUnderlayer) bacgroundUnderlayer->SetEnabled(show);
}

// Without multiSelect, the selected icons found under the parent are cleared first, this one
// included if it was selected, and then this one takes its new state. The inner call must pass
// multiSelect as true: isSelected changes at the very end, so with false the search would find the
// same icon still selected and recurse without end.
void UI_ResourceIcon::SetActive(bool enabled, bool multiSelect) {
    if (!multiSelect) {
        if (auto* parent = transform()->parent())
            for (auto* icon : parent->gameObject()->GetComponentsInChildren<UI_ResourceIcon>())
                if (icon->isSelected) icon->SetActive(false, true);
    }
    // Shadow and shine are opposites. Build leaves the shadow on and the shine disabled, which
    // matches an unselected icon.
    ShowObject(Shadow.Get(), !enabled);
    if (Shine) Shine->SetEnabled(enabled);
    isSelected = enabled;
}

// Needs a resource and a card frame; PopulateWithInfo checks both. A resource without a card type
// still gets a frame, with rarity 0, an empty name and an empty fraction in the sprite path.
void UI_ResourceIcon::ShowCardFrame() {
    auto* frame = cardFrame.Get();
    frame->gameObject()->SetActive(true);
    auto& config = Kestrune::Player::Instance().config();
    const auto& type = resource->cardType;
    const int rarity = type ? type->Rarity : 0;
    Kestrune::CardFrameLook look;
    // Rarity 6 and up takes the epic color, exactly 5 the rare one, and 4 or less the common one,
    // which covers the 0 of a missing type.
    look.color = rarity >= 6 ? config.EpicColor : rarity == 5 ? config.RareColor : config.CommonColor;
    look.name = type ? config.Localised(type->Name) : std::string();
    look.fractionIcon = engine::Resources::LoadSprite(std::string(COMPONENTSFOLDER) + FRACTIONFOLDER +
                                                      Lower(type ? type->Fraction : std::string()));
    auto icon = Kestrune::WidgetArt::FindIcon(resource->graphicPartName);
    look.icon = std::move(icon.picture);
    look.iconMaterial = std::move(icon.material);
    frame->ShowCard(look);
    ShowCounterParts(false);
}

void UI_ResourceIcon::ShowCounterParts(bool show) {
    auto* counter = indicator.Get();
    if (!counter) return;
    ShowObject(counter->Icon.Get(), show);
    ShowObject(counter->ProgressText.Get(), show);
    ShowObject(counter->NameText.Get(), show);
}

// Callers run this before they populate the indicator, so the flags are already in place during
// that call.
void UI_ResourceIcon::SetCounterFlags(bool showMaxValue, bool redIfLessThenMax, bool greenIfFull, bool showShort) {
    auto* counter = indicator.Get();
    if (!counter) return;
    counter->showMaxValue = showMaxValue;
    counter->redIfLessThenMax = redIfLessThenMax;
    counter->GreenIfFull = greenIfFull;
    counter->showShort = showShort;
}

// The listener reads the resource at the click: a tile filled with one item and later with another
// opens the later one. A further call with openInfoOnClick false doesn't take the action away.
void UI_ResourceIcon::AddInfoAction() {
    if (infoActionAdded_ || !button) return;
    infoActionAdded_ = true;
    engine::Ref<UI_ResourceIcon> self(this);
    button->onClick.AddListener([self] {
        if (auto* icon = self.Get()) OpenItemInfo(icon->resource);
    });
}

// The popup callback captures the shared_ptr itself, so the item lives until it runs, even if the
// icon has been destroyed or refilled. Without a controller or a scene nothing opens.
void UI_ResourceIcon::OpenItemInfo(std::shared_ptr<ResourceRuntime> item) {
    auto* controller = Kestrune::GameController::instance.get();
    BaseScene* scene = controller ? controller->scene() : nullptr;
    if (!scene) return;
    scene->OpenPopup<PopupUseItem>("PopupUSeItem", [item](PopupUseItem* popup) {
        if (!popup) return;
        popup->PopulateWithInfo(item, item ? item->description : std::string(), "OK", UseItemTypes::BUY_AND_USE);
        if (!popup->UseButton) return;
        engine::Ref<PopupUseItem> shown(popup);
        // The order matters: clearing after PopulateWithInfo also drops whatever that call
        // attached, and clearing before the next line keeps the close action. The button then just
        // closes the popup, through a Ref that skips one already gone.
        popup->UseButton->onClick.RemoveAllListeners();
        popup->UseButton->onClick.AddListener([shown] {
            if (shown) shown->Close();
        });
    });
}

UI_ResourceIcon* UI_ResourceIcon::Build(engine::GameObject* parent, const std::string& name) {
    namespace ui = Kestrune::UiBuild;
    auto* root = ui::Child(parent, name, {0, 0}, {240, 300});
    ui::AddImage(root, engine::Color::clear());  // takes the clicks
    root->AddComponent<engine::Button>();
    auto* icon = root->AddComponent<UI_ResourceIcon>();
    icon->canvasGroup = root->AddComponent<engine::CanvasGroup>();
    icon->bacgroundUnderlayer =
        ui::AddImage(ui::Child(root, "BacgroundUnderlayer", {0, 30}, {230, 230}), {0.12f, 0.1f, 0.08f, 1}, false);
    icon->background = ui::AddImage(ui::Child(root, "Background", {0, 30}, {210, 210}), {0.3f, 0.25f, 0.2f, 1}, false);
    icon->Shadow = ui::AddImage(ui::Child(root, "Shadow", {0, 30}, {240, 240}), {0, 0, 0, 0.4f}, false);
    icon->Shine = ui::AddImage(ui::Child(root, "Shine", {0, 30}, {250, 250}), {1, 0.9f, 0.4f, 0.8f}, false);
    icon->Shine->SetEnabled(false);
    auto* counterObject = ui::Stretched(root, "Indicator");
    auto* counter = counterObject->AddComponent<IndicatingBar>();
    counter->Icon = ui::AddImage(ui::Child(counterObject, "Icon", {0, 30}, {180, 180}), engine::Color::white(), false);
    counter->NameText = ui::AddText(ui::Child(counterObject, "NameText", {0, 130}, {240, 40}), "", 28);
    counter->ProgressText = ui::AddText(ui::Child(counterObject, "ProgressText", {0, -110}, {240, 60}), "", 36);
    icon->indicator = counter;
    auto* bower = ui::Child(root, "Bower", {95, 125}, {60, 60});
    ui::AddImage(bower, {0.9f, 0.1f, 0.1f, 1}, false);
    bower->SetActive(false);
    icon->bower = bower;
    // The builder is optional. When it is not set, cardFrame stays empty and PopulateWithInfo
    // shows cards through the indicator.
    if (Kestrune::CardLinks::BuildCardFrame) icon->cardFrame = Kestrune::CardLinks::BuildCardFrame(root);
    return icon;
}
