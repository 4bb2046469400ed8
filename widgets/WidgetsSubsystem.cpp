/*
 * Connects the core's popups to the concrete widgets at startup. It registers the pool and the
 * templates, then installs hooks through which the core fills icons and avatar tiles or offers an
 * item. The fill hooks return false when the object they get lacks the expected icon, and true
 * once it is filled.
 */
#include "widgets/WidgetsSubsystem.h"

#include <memory>

#include "core/controller/BaseScene.h"
#include "core/controller/UiBuild.h"
#include "core/hooks/AnswerHooks.h"
#include "core/popups/PopupFrame.h"
#include "core/popups/PopupSelectFromGrid.h"
#include "engine/resources/Resources.h"
#include "widgets/Pool.h"
#include "widgets/PopupInventory.h"
#include "widgets/PopupUseItem.h"
#include "widgets/RewardIconUI.h"
#include "widgets/UI_ResourceIcon.h"
#include "widgets/ValueWidgetTemplates.h"

namespace Kestrune {
namespace {

// Both kinds of icon sit under one root and start switched off, so nothing shows until a fill hook
// turns on the one it needs.
engine::GameObject* BuildRewardIcon() {
    auto* root = UiBuild::Child(nullptr, "PopupRewardIcon", {0, 0}, {240, 300});
    UI_ResourceIcon::Build(root, "ResourceIcon")->gameObject()->SetActive(false);
    RewardIconUI::Build(root, "RewardIcon")->gameObject()->SetActive(false);
    return root;
}

// The icon of type T inside `go`, switched on; null when there is none.
template <class T>
T* SwitchedOn(engine::GameObject* go) {
    // The search has to reach inactive children, because the template's icons are built switched
    // off.
    T* icon = go ? go->GetComponentInChildren<T>(true) : nullptr;
    if (icon) icon->gameObject()->SetActive(true);
    return icon;
}

}  // namespace

void RegisterWidgets() {
    Pool::RegisterPool();
    RegisterValueWidgetTemplates();
    RegisterPopupUseItemTemplates();
    RegisterPopupInventoryTemplate();
    engine::Resources::Register(PopupFrame::kRewardIconPath, BuildRewardIcon);
    PopupFrame::FillResourceIcon.Install([](engine::GameObject* go, std::shared_ptr<ResourceRuntime> resource) {
        auto* icon = SwitchedOn<UI_ResourceIcon>(go);
        if (!icon) return false;
        icon->PopulateWithInfo(std::move(resource), false, false, true, true, true);
        // Must follow the fill, since filling a counter icon brings its background along.
        icon->ShowBackground(false);
        return true;
    });
    PopupSelectFromGrid::PopulateAvatarTile.Install([](engine::GameObject* tile, const Avatar& avatar) {
        // Looks on the tile itself, not its children, and leaves its active state alone.
        auto* icon = tile ? tile->GetComponent<UI_ResourceIcon>() : nullptr;
        if (!icon) return false;
        icon->PopulateWithAvatarInfo(avatar);
        return true;
    });
    PopupFrame::FillRewardIcon.Install([](engine::GameObject* go, std::shared_ptr<ResourceRuntime> resource, bool asItem) {
        auto* icon = SwitchedOn<RewardIconUI>(go);
        if (!icon) return false;
        if (asItem) icon->PopulateWithResourceInfo(std::move(resource));
        else icon->PopulateWithInfo(std::move(resource));
        return true;
    });
    AnswerHooks::OfferItem.Install([](BaseScene& scene, std::shared_ptr<ResourceRuntime> item, const std::string& message,
                                      const std::string& buttonText) {
        // The callback copies the item and both texts, so it doesn't depend on the hook's
        // reference parameters outliving the call.
        scene.OpenPopup<PopupUseItem>("PopUpUseItem", [item, message, buttonText](PopupUseItem* p) {
            if (p) p->PopulateWithInfo(item, message, buttonText, UseItemTypes::BUY_AND_USE);
        });
    });
}

}  // namespace Kestrune
