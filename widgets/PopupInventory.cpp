#include "widgets/PopupInventory.h"

#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "model/player/Player.h"
#include "widgets/UI_ResourceIcon.h"

using Kestrune::ResourceRuntime;

engine::Hook<void(BaseScene&, std::shared_ptr<ResourceRuntime>, std::function<void(bool)>)> PopupInventory::OpenBox(
    std::string("PopupInventory: the box-opening popup is not built yet"));

void PopupInventory::CheckAllTypesOfItems() {
    for (const auto& entry : Kestrune::Player::Instance().namedResources) {
        const std::shared_ptr<ResourceRuntime>& item = entry.second;
        if (!item || item->Hidden) continue;
        auto amount = item->AmountStat();
        if (amount && amount->BaseValue() > 0) _inventoryItems.push_back(item);
    }
}

void PopupInventory::PopulateWithInfo() {
    CheckAllTypesOfItems();
    if (descriptionText) descriptionText->SetText("");
    if (!Content || !ItemPrefab) return;
    engine::Ref<PopupInventory> self(this);
    for (size_t i = 0; i < _inventoryItems.size(); ++i) {
        auto* row = engine::Instantiate<UI_ResourceIcon>(ItemPrefab, Content->transform());
        if (!row) continue;
        row->transform()->localPosition = {0, 0, 0};
        row->transform()->localScale = {1, 1, 1};
        row->PopulateWithInfo(_inventoryItems[i], false, false, true, true, true);
        _iconUis.push_back(row);
        if (!row->button) continue;
        // Here a press chooses the item instead of opening its description.
        row->button->onClick.RemoveAllListeners();
        row->button->onClick.AddListener([self, i] {
            if (self) self->Select(i);
        });
    }
}

void PopupInventory::Select(size_t index) {
    if (index >= _iconUis.size() || index >= _inventoryItems.size()) return;
    UI_ResourceIcon* row = _iconUis[index].Get();
    if (!row || row->isSelected) return;
    for (const auto& other : _iconUis)
        if (other && other->isSelected) other->SetActive(false, false);
    row->SetActive(true, false);
    const std::shared_ptr<ResourceRuntime>& item = _inventoryItems[index];
    if (auto* old = preview_.Get()) engine::Object::Destroy(old->gameObject());
    preview_ = nullptr;
    if (PreviewTransform && ItemPrefab) {
        auto* preview = engine::Instantiate<UI_ResourceIcon>(ItemPrefab, PreviewTransform->transform());
        if (preview) {
            preview->transform()->localPosition = {0, 0, 0};
            preview->transform()->localScale = {1.5f, 1.5f, 1.5f};
            preview->PopulateOwnedResourceWithInfo(item, false, false, true, true, true);
        }
        preview_ = preview;
    }
    if (descriptionText) descriptionText->SetText(item->description);
    if (!UseButton) return;
    UseButton->gameObject()->SetActive(item->ResourceType == Kestrune::ResourceType::BOX);
    if (auto* label = UseButton->GetComponentInChildren<engine::Text>())
        if (auto* controller = Kestrune::GameController::instance.get()) label->SetText(controller->GetTranslate("Open"));
    UseButton->onClick.RemoveAllListeners();
    engine::Ref<PopupInventory> self(this);
    UseButton->onClick.AddListener([self, item] {
        if (self) self->OpenChosenBox(item);
    });
}

void PopupInventory::OpenChosenBox(std::shared_ptr<ResourceRuntime> box) {
    auto* controller = Kestrune::GameController::instance.get();
    BaseScene* scene = controller ? controller->scene() : nullptr;
    if (!scene) return;
    if (!OpenBox.Installed()) {
        // Without the box popup the inventory stays, so the press is not lost in a closed popup.
        OpenBox(*scene, box, nullptr);
        return;
    }
    Close();
    OpenBox(*scene, std::move(box), [](bool) {
        auto* controller = Kestrune::GameController::instance.get();
        BaseScene* current = controller ? controller->scene() : nullptr;
        if (!current) return;
        current->OpenPopupUsingQue<PopupInventory>("PopupInventory", [](PopupInventory* fresh) {
            if (fresh) fresh->PopulateWithInfo();
        });
    });
}

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupInventory() {
    auto* root = engine::GameObject::CreateUI("PopupInventory");
    auto* popup = root->AddComponent<PopupInventory>();
    auto* window = PopupFrame::Build(popup, root, {1500, 1100});
    popup->ItemPrefab = engine::Resources::Load("Widgets/ResourceIcon");
    UiBuild::AddText(UiBuild::Child(window, "Title", {0, 480}, {1400, 90}), "Inventory", 60);
    auto* content = UiBuild::Child(window, "Content", {-250, 0}, {900, 800});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {240, 300};
    grid->spacing = {20, 20};
    popup->Content = content;
    popup->PreviewTransform = UiBuild::Child(window, "PreviewTransform", {500, 200}, {400, 450});
    popup->descriptionText =
        UiBuild::AddText(UiBuild::Child(window, "DescriptionText", {500, -170}, {440, 260}), "", 36);
    popup->UseButton = PopupFrame::AddButton(window, "UseButton", {500, -400}, "Open");
    popup->UseButton->gameObject()->SetActive(false);
    auto* exit = UiBuild::Child(window, "ExitButton", {680, 480}, {110, 110});
    UiBuild::AddImage(exit, {0.55f, 0.36f, 0.12f, 1});
    UiBuild::AddText(UiBuild::Child(exit, "Text", {0, 0}, {100, 100}), "X", 56);
    engine::Ref<PopupInventory> self(popup);
    exit->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (self && !self->IsClosed()) self->Close();
    });
    return root;
}

}  // namespace

void RegisterPopupInventoryTemplate() { engine::Resources::Register("_Popups/PopupInventory", BuildPopupInventory); }

}  // namespace Kestrune
