// The template "_Popups/PopupEditSquad": four squad slots (drop places) over the squad's attack and
// health, the combo row and the reserve list, which takes cards dragged out of the squad.
#include "armies/DropAndSwithHandler.h"
#include "armies/DropOffHandler.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/resources/Resources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "legacy/popups/PopupEditSquad.h"

namespace ui = Kestrune::UiBuild;

// Builds the popup's tree in code and stores the parts the editor works on in its fields. Each
// slot is a drop place with a shine and a free mark, whose tap goes to the slot; the reserve panel
// takes the drops, while the list inside it holds the cards. The slots join saveSlots from left to
// right, and UpdateSlotsState relies on that order when it puts card i into slot i.
engine::GameObject* PopupEditSquad::Build() {
    auto* root = engine::GameObject::CreateUI("PopupEditSquad");
    auto* popup = root->AddComponent<PopupEditSquad>();
    auto* window = Kestrune::PopupFrame::Build(popup, root, {1400, 2200});
    popup->closeButton = Kestrune::PopupFrame::AddButton(window, "CloseButton", {600, 1020}, "X");
    engine::Ref<PopupEditSquad> self(popup);
    popup->closeButton->onClick.AddPersistentListener([self] {
        if (self) self->Close();
    });
    auto* row = ui::Child(window, "SaveSlots", {0, 700}, {1300, 360});
    for (int i = 0; i < 4; ++i) {
        // Centres lie 320 apart at -480, -160, 160 and 480, so slots 280 wide have gaps of 40 and
        // reach from -620 to 620, inside the row's 1300.
        auto* go = ui::Child(row, "SaveSlot" + std::to_string(i + 1), {-480.f + 320.f * i, 0}, {280, 340});
        ui::AddImage(go, {0.2f, 0.17f, 0.13f, 1});
        go->AddComponent<Kestrune::DropAndSwithHandler>();
        auto* mark = ui::Child(go, "Free", {0, 0}, {200, 200});
        ui::AddImage(mark, {0.3f, 0.25f, 0.2f, 1});
        ui::AddText(ui::Child(mark, "Text", {0, 0}, {200, 200}), "+", 60);
        auto* button = mark->AddComponent<engine::Button>();
        auto* shine = ui::Child(go, "Shine", {0, 0}, {300, 360});
        ui::AddImage(shine, {1, 0.9f, 0.4f, 0.4f}, false);
        auto* slot = go->AddComponent<Kestrune::GUI::SlotContainer>();
        slot->Button = mark;
        slot->Shine = shine;
        // Equals the slot's index in saveSlots, as both follow the loop.
        slot->position = i;
        engine::Ref<Kestrune::GUI::SlotContainer> slotRef(slot);
        button->onClick.AddPersistentListener([slotRef] {
            if (slotRef) slotRef->onButtonClick();
        });
        // Slots start closed; UpdateSlotsState opens the one after the last card once a squad is
        // loaded.
        slot->ActivateSlot(false);
        popup->saveSlots.emplace_back(slot);
    }
    popup->attackText = ui::AddText(ui::Child(window, "AttackText", {-300, 460}, {400, 80}), "0", 48);
    popup->healthText = ui::AddText(ui::Child(window, "HealthText", {300, 460}, {400, 80}), "0", 48);
    popup->AbilitiesPanel = ui::Child(window, "AbilitiesPanel", {0, 330}, {1300, 140})->transform();
    auto* reserve = ui::Child(window, "Reserve", {0, -400}, {1300, 1300});
    ui::AddImage(reserve, {0.1f, 0.08f, 0.06f, 1});
    reserve->AddComponent<Kestrune::DropOffHandler>();
    auto* list = ui::Child(reserve, "CardsScrollView", {0, 0}, {1300, 1300});
    auto* grid = list->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {240, 320};
    popup->CardsScrollView = list->transform();
    popup->CardPrefab = engine::Resources::Load("Cards/CardFull_UI");
    popup->AbilityIconPrefab = engine::Resources::Load("Cards/TeamAbillityIcon");
    return root;
}
