/*
 * Builds the level-up template, which holds both a level and a VIP picture, two counters and a
 * hidden rewards block. ShowRewards has one form for each record type, and both pass only the
 * count to ShowRewardsBlock, which makes the block visible. Closing is left to the opener.
 */
#include "core/PopupWithSkills.h"

#include <string>

#include "core/PopupFrame.h"
#include "core/UiBuild.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

void PopupWithSkills::ShowRewards(const std::vector<Kestrune::ResourceStringData>& levelupRewards) {
    ShowRewardsBlock(levelupRewards.size());
}

void PopupWithSkills::ShowRewards(const std::vector<Kestrune::ResourceData>& levelupRewards) {
    ShowRewardsBlock(levelupRewards.size());
}

void PopupWithSkills::ShowRewardsBlock(size_t count) {
    // The block is switched on for a count of 0 too, so an opener with no rewards that wants it
    // hidden must not call ShowRewards.
    if (Rewards) Rewards->SetActive(true);
    engine::Log::Write("PopupWithSkills: reward icons are not built yet; would show " + std::to_string(count) +
                       " reward(s)");
}

namespace Kestrune {
namespace {

// The text child starts empty, and the counter component sits on its parent, which is what the
// popup keeps.
StatCounterWithDelegate* AddCounter(engine::GameObject* parent, std::string name, engine::Vector2 position) {
    auto* go = UiBuild::Child(parent, std::move(name), position, {500, 120});
    UiBuild::AddText(UiBuild::Child(go, "ValueTextField", {0, 0}, {480, 110}), "", 48);
    return go->AddComponent<StatCounterWithDelegate>();
}

engine::GameObject* BuildPopupWithSkills() {
    auto* root = engine::GameObject::CreateUI("PopupWithSkills");
    auto* popup = root->AddComponent<PopupWithSkills>();
    auto* window = PopupFrame::Build(popup, root, {1200, 1300});
    auto* level = UiBuild::Child(window, "LevelIcon", {0, 450}, {300, 300});
    UiBuild::AddImage(level, {0.9f, 0.75f, 0.3f, 1}, false);
    UiBuild::AddText(UiBuild::Child(level, "Text", {0, 0}, {280, 120}), "Level up!", 48);
    popup->LevelIcon = level;
    // It has the same place and size as LevelIcon, so an opener that turns it on must turn the
    // other off or the two overlap.
    auto* vip = UiBuild::Child(window, "VipIcon", {0, 450}, {300, 300});
    UiBuild::AddImage(vip, {0.7f, 0.4f, 0.9f, 1}, false);
    UiBuild::AddText(UiBuild::Child(vip, "Text", {0, 0}, {280, 120}), "VIP up!", 48);
    vip->SetActive(false);
    popup->VipIcon = vip;
    // Each counter is 500 wide, so they cover -530 to -30 and 30 to 530, with 60 between them.
    popup->Endurance = AddCounter(window, "Endurance", {-280, 150});
    popup->Fatigue = AddCounter(window, "Fatigue", {280, 150});
    auto* rewards = UiBuild::Child(window, "Rewards", {0, -150}, {1100, 300});
    rewards->SetActive(false);
    popup->Rewards = rewards;
    popup->CloseButton = PopupFrame::AddButton(window, "CloseButton", {0, -520}, "OK");
    return root;
}

}  // namespace

void RegisterPopupWithSkillsTemplate() {
    engine::Resources::Register("_Popups/PopupWithSkills", BuildPopupWithSkills);
}

}  // namespace Kestrune
