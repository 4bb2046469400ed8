#pragma once
// The inventory (template "PopupInventory"): every item the player holds, with a preview and the
// description of the chosen one, and "Open" for a box, which hands over to the box-opening popup.
// The list is made once per fill and does not follow later changes. Main loop only.
#include <functional>
#include <memory>
#include <vector>

#include "core/controller/BaseScene.h"
#include "core/popups/Popup.h"
#include "engine/event/Hook.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/player/ResourceRuntime.h"
#include "widgets/UI_ResourceIcon.h"

class PopupInventory : public Popup {
public:
    engine::Ref<engine::GameObject> Content;  // the grid of rows
    engine::Template ItemPrefab;              // a UI_ResourceIcon
    engine::Ref<engine::GameObject> PreviewTransform;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> UseButton;  // "Open", for boxes only
    std::vector<std::shared_ptr<Kestrune::ResourceRuntime>> _inventoryItems;
    std::vector<engine::Ref<UI_ResourceIcon>> _iconUis;

    // Lists the held items, one selectable row each; nothing is chosen yet.
    void PopulateWithInfo();
    // Appends every resource of the player, in the player's order, that is not hidden and whose
    // "Amount" base is above 0.
    void CheckAllTypesOfItems();
    // Chooses row i: the preview, the description and, for a box, "Open". Nothing when already
    // chosen or out of range.
    void Select(size_t index);

    // The preview under PreviewTransform (null before a choice).
    UI_ResourceIcon* preview() const { return preview_.Get(); }

    // Installed by the shop: opens the box-opening popup on the scene for that box; it calls
    // afterOpen(true) once an opening succeeded.
    static engine::Hook<void(BaseScene& scene, std::shared_ptr<Kestrune::ResourceRuntime> box,
                             std::function<void(bool)> afterOpen)>
        OpenBox;

private:
    void OpenChosenBox(std::shared_ptr<Kestrune::ResourceRuntime> box);

    engine::Ref<UI_ResourceIcon> preview_;
};

namespace Kestrune {
void RegisterPopupInventoryTemplate();
}  // namespace Kestrune
