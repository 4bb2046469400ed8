/*
 * Builds a popup with a grid of choices and adds avatar tiles to it. AddAvatarTile copies the tile
 * template into the grid and lets a hook fill the copy, so the drawing of an avatar stays outside
 * this class. The builder wires the close button but leaves the select button without an action,
 * which the opener has to attach.
 */
#include "core/popups/PopupSelectFromGrid.h"

#include <string>

#include "core/controller/BaseScene.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/GridLayoutGroup.h"

// The starting function answers false, so until another is installed AddAvatarTile destroys its
// new tile and returns null.
engine::Hook<bool(engine::GameObject*, const Avatar&)> PopupSelectFromGrid::PopulateAvatarTile{
    [](engine::GameObject*, const Avatar&) {
        engine::Log::Write("PopupSelectFromGrid: the widgets are not registered; the avatar tile stays empty");
        return false;
    }};

engine::GameObject* PopupSelectFromGrid::AddAvatarTile(const Avatar& avatar) {
    engine::GameObject* grid = contentGrid.Get();
    // A missing grid or an empty template ends in null before anything is created.
    engine::GameObject* tile = grid && prefab ? engine::Instantiate(prefab, grid->transform()) : nullptr;
    if (!tile) return nullptr;
    tile->transform()->SetAsLastSibling();
    // The tile takes the avatar's picture name as its object name; an avatar without one leaves
    // the template's name in place.
    tile->name = avatar.graphicPartName.empty() ? tile->name : avatar.graphicPartName;
    if (!PopulateAvatarTile(tile, avatar)) {
        engine::Log::Write("PopupSelectFromGrid: the tile template '" + prefab.path() + "' has no resource icon");
        // The tile is already a child of the grid, so it must go or it would take up an empty
        // cell.
        engine::Object::Destroy(tile);
        return nullptr;
    }
    return tile;
}

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupSelectFromGrid() {
    namespace ui = UiBuild;
    auto* root = engine::GameObject::CreateUI("PopupSelectFromGrid");
    auto* popup = root->AddComponent<PopupSelectFromGrid>();
    auto* window = PopupFrame::Build(popup, root, {1300, 1900});
    popup->title = ui::AddText(ui::Child(window, "Title", {0, 850}, {1100, 120}), "", 64);
    popup->description = ui::AddText(ui::Child(window, "Description", {0, 700}, {1150, 160}), "", 40);
    auto* grid = ui::Child(window, "ContentGrid", {0, -20}, {1150, 1200});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    // Four columns need 4 * 250 + 3 * 25 = 1075 units and fit the grid's width of 1150; a fifth
    // would need 1350. The height of 1200 likewise holds four rows.
    layout->cellSize = {250, 250};
    layout->spacing = {25, 25};
    popup->contentGrid = grid;
    popup->prefab = engine::Resources::Load("Widgets/ResourceIcon");
    popup->selectButton = PopupFrame::AddButton(window, "SelectButton", {0, -800}, "Select");
    auto* close = PopupFrame::AddButton(window, "CloseButton", {560, 860}, "X");
    engine::Ref<PopupSelectFromGrid> self(popup);
    close->onClick.AddPersistentListener([self] {
        if (self) self->Close();
    });
    return root;
}

}  // namespace

void RegisterPopupSelectFromGridTemplate() {
    engine::Resources::Register(std::string(BaseScene::POPUPSFOLDER) + "PopupSelectFromGrid",
                                [] { return BuildPopupSelectFromGrid(); });
}

}  // namespace Kestrune
