/*
 * Fills and builds the two popups that show an army outside the barracks. For the preview, every
 * `PopulateWithInfo` overload ends in `ShowArmy`, which hands the `army` member to the read-only
 * editor and then adds the combo rows, so `army` must be set before that call. The builders take
 * the editor from the "Armies/EditArmy" template, which has to be registered before a popup is
 * built.
 */
#include "armies/ArmyPreviewPopups.h"

#include <string>
#include <vector>

#include "cards/ComboSlotUI.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/player/Player.h"
#include "widgets/WidgetArt.h"

using Kestrune::Army;
using Orvenna_Main::Scripts::GUI::EditArmy;

void PopupEditArmy::PopulateWithInfo(std::shared_ptr<Army> army) {
    if (armyEditor) armyEditor->PopulateWithInfo(std::move(army), false);
}

void PopupArmyPreview::PopulateWithInfo(const Kestrune::OpponentData& data) {
    ShowAvatar(data.GraphicPartName);
    if (playerName) playerName->SetText(Kestrune::Player::Instance().config().Localised(data.Name));
    army = std::make_shared<Army>(data.Squads);
    ShowArmy();
}

// Converts the enemy to `OpponentData` and lets the overload above do the showing, so a change
// there applies to enemies too.
void PopupArmyPreview::PopulateWithInfo(const Kestrune::Enemy& enemy) {
    Kestrune::OpponentData data;
    data.Attack = enemy.Attack;
    data.Health = enemy.Health;
    data.ID = enemy.Id;
    data.Squads = enemy.Squads;
    data.Type = enemy.Type;
    data.GraphicPartName = enemy.Image;
    // Stored under the configured language, the same one the other overload asks for, so its
    // `Localised` lookup finds this name.
    data.Name.Set(Kestrune::Player::Instance().config().Localisation, enemy.Name);
    PopulateWithInfo(data);
}

void PopupArmyPreview::PopulateWithInfo(const OtherPlayer& other) {
    ShowAvatar(other.Avatar ? other.Avatar->graphicPartName : std::string());
    if (playerName) playerName->SetText(other.Name);
    // A profile without an army becomes an `Army` made from an empty squad list, never null, so
    // the log line below can dereference it.
    army = std::make_shared<Army>(other.Army ? other.Army->Squads : std::vector<Kestrune::BDataSquad>{});
    engine::Log::Write("We have army id = " + std::to_string(army->armyId) + "With Squads count " +
                       std::to_string(army->ArmySquads.size()));
    ShowArmy();
}

void PopupArmyPreview::ShowAvatar(const std::string& graphicPartName) {
    if (!playerAvatar) return;
    // Cleared first, so an empty picture name leaves no earlier avatar showing.
    playerAvatar->sprite = nullptr;
    if (!graphicPartName.empty()) Kestrune::WidgetArt::ShowIcon(playerAvatar.Get(), graphicPartName);
}

void PopupArmyPreview::ShowArmy() {
    if (armyEditor) armyEditor->PopulateWithInfo(army, true);
    LoadCombos();
}

void PopupArmyPreview::LoadCombos() {
    // Brings the layout up to date before the width is read below; a popup that has just been
    // opened may not have been laid out yet.
    engine::Canvas::ForceUpdateCanvases();
    if (!army || !combosFullContent) return;
    auto* own = gameObject()->rectTransform();
    const float width = own ? own->rect().width : 0;
    for (const auto& combo : army->Combos()) {
        auto* row = engine::Instantiate<ComboSlotUI>(comboSlotPrefab, combosFullContent->transform());
        if (!row) continue;
        if (auto* rect = row->gameObject()->rectTransform()) {
            // With both horizontal anchors at 0, `sizeDelta.x` is the row's actual width instead
            // of an offset from its parent's. The pivot at 0 makes the row grow rightwards from
            // its left edge, so a popup 1440 wide gives a row 1440 wide.
            rect->anchorMin.x = 0;
            rect->anchorMax.x = 0;
            rect->pivot.x = 0;
            rect->localPosition.x = 0;
            rect->sizeDelta.x = width;
        }
        row->PopulateWithInfo(combo, nullptr);
    }
}

namespace Kestrune {
namespace {

engine::Button* AddExit(Popup* popup, engine::GameObject* window, engine::Vector2 at) {
    auto* exit = UiBuild::Child(window, "ExitButton", at, {110, 110});
    UiBuild::AddImage(exit, {0.55f, 0.36f, 0.12f, 1});
    UiBuild::AddText(UiBuild::Child(exit, "Text", {0, 0}, {100, 100}), "X", 56);
    auto* button = exit->AddComponent<engine::Button>();
    engine::Ref<Popup> self(popup);
    button->onClick.AddListener([self] {
        // The `Ref` covers a popup that is already gone, and the `IsClosed` test keeps a second
        // press from closing it twice.
        if (self && !self->IsClosed()) self->Close();
    });
    return button;
}

engine::GameObject* BuildPopupEditArmy() {
    auto* root = engine::GameObject::CreateUI("PopupEditArmy");
    auto* popup = root->AddComponent<PopupEditArmy>();
    auto* window = PopupFrame::Build(popup, root, {1440, 2000});
    popup->armyEditor = engine::Instantiate<EditArmy>(engine::Resources::Load("Armies/EditArmy"), window->transform());
    // Centred at 660, 940 with a size of 110, the button reaches 715 and 995, just inside the
    // window's half size of 720 by 1000.
    AddExit(popup, window, {660, 940});
    return root;
}

engine::GameObject* BuildPopupArmyPreview() {
    auto* root = engine::GameObject::CreateUI("PopupArmyPreview");
    auto* popup = root->AddComponent<PopupArmyPreview>();
    auto* window = PopupFrame::Build(popup, root, {1440, 2000});
    popup->playerAvatar = UiBuild::AddImage(UiBuild::Child(window, "PlayerAvatar", {-560, 900}, {160, 160}),
                                            engine::Color::white(), false);
    popup->playerName = UiBuild::AddText(UiBuild::Child(window, "PlayerName", {0, 900}, {900, 90}), "", 52);
    auto* editor = engine::Instantiate<EditArmy>(engine::Resources::Load("Armies/EditArmy"), window->transform());
    // The editor may be null if its template could not be instantiated; the popup is then built
    // without one, and `ShowArmy` skips it.
    if (editor) {
        editor->transform()->localPosition = {0, -60, 0};
        // Read-only: no card list to add from.
        for (auto* part : editor->gameObject()->GetComponentsInChildren<engine::Transform>(true))
            if (part->gameObject()->name == "ReserveDropZone") part->gameObject()->SetActive(false);
    }
    popup->armyEditor = editor;
    auto* combos = UiBuild::Child(window, "CombosFullContent", {0, -500}, {1440, 800});
    auto* column = combos->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 10;
    // The column only positions its rows. If it controlled or expanded their width, it would
    // override the one `LoadCombos` sets.
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    popup->combosFullContent = combos;
    popup->comboSlotPrefab = engine::Resources::Load("Cards/ComboSlotUI");
    AddExit(popup, window, {660, 940});
    return root;
}

}  // namespace

void RegisterArmyPreviewPopupTemplates() {
    // Has to run before either popup is opened by name.
    engine::Resources::Register("_Popups/PopupEditArmy", BuildPopupEditArmy);
    engine::Resources::Register("_Popups/PopupArmyPreview", BuildPopupArmyPreview);
}

}  // namespace Kestrune
