/*
 * Shows what a summon gave as a row of icons that appear one after another. PopulateWithInfo
 * starts the Reveal task, which first builds an invisible icon for each reward and then fades them
 * in at fixed steps, so the row's layout is settled before anything is seen. The builder at the
 * bottom creates the window, its content row and the OK button, and is registered under the
 * popup's template path.
 */
#include "cards/PopupSummonReward.h"

#include <memory>

#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "widgets/UI_ResourceIcon.h"

void PopupSummonReward::PopulateWithInfo(std::vector<Kestrune::ResourceData> rewards) {
    StartCoroutine(Reveal(std::move(rewards)));
}

// Owns its copy of the rewards, because the task outlives the call that started it. Three rewards
// start fading at 0, 0.3 and 0.6 s, so the last one is fully visible after 1.5 s.
engine::Task PopupSummonReward::Reveal(std::vector<Kestrune::ResourceData> rewards) {
    std::vector<engine::Ref<engine::CanvasGroup>> groups;
    for (const auto& reward : rewards) {
        if (!Content) break;
        auto* icon = engine::Instantiate<UI_ResourceIcon>(rewardIcon, Content->transform());
        if (!icon) continue;
        auto* group = icon->GetComponent<engine::CanvasGroup>();
        if (!group) group = icon->gameObject()->AddComponent<engine::CanvasGroup>();
        group->alpha = 0;
        icon->transform()->localScale = {1.4f, 1.4f, 1.4f};
        icon->PopulateWithInfo(std::make_shared<Kestrune::ResourceRuntime>(reward), false, false, true, true, true);
        icon->ShowBackground(false);
        groups.emplace_back(group);
    }
    for (const auto& group : groups) {
        // The group is tested again because the popup can be closed, and its icons destroyed,
        // during a wait.
        if (group) engine::Tweens::Fade(group.Get(), 1, kFade);
        co_await engine::WaitSeconds{kStep};
    }
}

void PopupSummonReward::Start() {
    Popup::Start();
    if (!OkButton) return;
    engine::Ref<PopupSummonReward> self(this);
    OkButton->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupSummonReward() {
    auto* root = engine::GameObject::CreateUI("PopupSummonReward");
    auto* popup = root->AddComponent<PopupSummonReward>();
    auto* window = PopupFrame::Build(popup, root, {1300, 1000});
    UiBuild::AddText(UiBuild::Child(window, "Title", {0, 400}, {1100, 120}), "You summoned", 64);
    popup->Content = UiBuild::Child(window, "Content", {0, 50}, {1200, 400});
    popup->Content->AddComponent<engine::HorizontalLayoutGroup>();
    popup->rewardIcon = engine::Resources::Load("Widgets/ResourceIcon");
    popup->OkButton = PopupFrame::AddButton(window, "OkButton", {0, -380}, "OK");
    return root;
}

}  // namespace

void RegisterPopupSummonRewardTemplate() {
    engine::Resources::Register("_Popups/PopupSummonReward", BuildPopupSummonReward);
}

}  // namespace Kestrune
