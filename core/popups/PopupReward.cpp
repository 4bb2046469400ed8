/*
 * Shows a list of rewards as a row of icons and closes on OK. The builder sets the row, the icon
 * template and the button, Start attaches the button's listener, and PopulateWithInfo turns the
 * records into icons through PopupFrame. Filling adds to the row without emptying it, so a second
 * fill would append its icons to the first.
 */
#include "core/popups/PopupReward.h"

#include <memory>

#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/resources/Resources.h"
#include "model/player/ResourceRuntime.h"

void PopupReward::Start() {
    Popup::Start();
    if (!OkButton) return;
    engine::Ref<PopupReward> self(this);
    OkButton->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

void PopupReward::PopulateWithInfo(const std::vector<Kestrune::ResourceStringData>& rewards) {
    for (const auto& reward : rewards)
        Kestrune::PopupFrame::AddResourceIcon(RewardPrefab, Content.Get(),
                                              std::make_shared<Kestrune::ResourceRuntime>(reward));
}

void PopupReward::PopulateWithInfo(const std::vector<Kestrune::ResourceData>& rewards) {
    for (const auto& reward : rewards) {
        engine::GameObject* icon = Kestrune::PopupFrame::AddResourceIcon(
            RewardPrefab, Content.Get(), std::make_shared<Kestrune::ResourceRuntime>(reward));
        // AddResourceIcon returns null for an icon it could not fill, and that reward is skipped.
        // The factor multiplies the template's own scale, so a template at 0.5 ends up at 0.7.
        if (icon) icon->transform()->localScale = icon->transform()->localScale * 1.4f;
    }
}

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupReward() {
    auto* root = engine::GameObject::CreateUI("PopupReward");
    auto* popup = root->AddComponent<PopupReward>();
    auto* window = PopupFrame::Build(popup, root, {1200, 1000});
    UiBuild::AddText(UiBuild::Child(window, "Title", {0, 390}, {1100, 120}), "Rewards", 64);
    popup->Content = PopupFrame::AddRewardRow(window, "Content", {0, 40}, {1100, 500});
    // If this gives an empty template, the popup still opens, but each reward then yields a log
    // line instead of an icon.
    popup->RewardPrefab = engine::Resources::Load(PopupFrame::kRewardIconPath);
    popup->OkButton = PopupFrame::AddButton(window, "OkButton", {0, -380}, "OK");
    return root;
}

}  // namespace

void RegisterPopupRewardTemplate() {
    engine::Resources::Register("_Popups/PopupReward", BuildPopupReward);
}

}  // namespace Kestrune
