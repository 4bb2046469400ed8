/*
 * Builds the rewards template and reports how many rewards a fill was given. The close action is
 * bound in Start and not in the fill, so the button works even if no fill ever comes.
 */
#include "core/PopupReward.h"

#include <string>

#include "core/PopupFrame.h"
#include "core/UiBuild.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {

void ReportRewards(size_t count) {
    engine::Log::Write("PopupReward: reward icons are not built yet; would show " + std::to_string(count) +
                       " reward(s)");
}

}  // namespace

void PopupReward::Start() {
    // The override replaces the base version, so that one is called explicitly, and before the
    // early return so that it also runs without a button.
    Popup::Start();
    if (!OkButton) return;
    engine::Ref<PopupReward> self(this);
    OkButton->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

// Only the length of the list is used; an empty list is reported as 0.
void PopupReward::PopulateWithInfo(const std::vector<Kestrune::ResourceStringData>& rewards) {
    ReportRewards(rewards.size());
}

void PopupReward::PopulateWithInfo(const std::vector<Kestrune::ResourceData>& rewards) { ReportRewards(rewards.size()); }

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupReward() {
    auto* root = engine::GameObject::CreateUI("PopupReward");
    auto* popup = root->AddComponent<PopupReward>();
    auto* window = PopupFrame::Build(popup, root, {1200, 1000});
    UiBuild::AddText(UiBuild::Child(window, "Title", {0, 390}, {1100, 120}), "Rewards", 64);
    // Content is kept as a transform, the form a parent for icons is passed in.
    popup->Content = UiBuild::Child(window, "Content", {0, 40}, {1100, 500})->transform();
    popup->OkButton = PopupFrame::AddButton(window, "OkButton", {0, -380}, "OK");
    return root;
}

}  // namespace

void RegisterPopupRewardTemplate() { engine::Resources::Register("_Popups/PopupReward", BuildPopupReward); }

}  // namespace Kestrune
