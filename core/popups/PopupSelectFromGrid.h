#pragma once
// A plain grid choice ("_Popups/PopupSelectFromGrid"): a title, a description, a grid of tiles made
// from `prefab` and a select button. It has no behaviour of its own; its opener fills the grid and
// decides what the select button does. Main loop only.
#include "core/popups/Popup.h"
#include "engine/event/Hook.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "records/SocialRecords.h"

class PopupSelectFromGrid : public Popup {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::GameObject> contentGrid;  // the tiles' parent
    engine::Template prefab;                      // the tile: a resource icon ("Widgets/ResourceIcon")
    engine::Ref<engine::Button> selectButton;

    // A new last tile of the grid filled as the avatar's tile; null (with a log line) when the
    // template gives no tile the widgets can fill.
    engine::GameObject* AddAvatarTile(const Avatar& avatar);

    // Installed by the widgets: fills the tile's resource icon as an avatar tile; false when the
    // tile has none.
    static engine::Hook<bool(engine::GameObject* tile, const Avatar& avatar)> PopulateAvatarTile;
};

namespace Kestrune {
void RegisterPopupSelectFromGridTemplate();  // "_Popups/PopupSelectFromGrid"
}  // namespace Kestrune
