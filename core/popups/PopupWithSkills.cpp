/*
 * Fills the level-up popup from the player's named stats, turns reward records into icons and
 * builds the template. OnEnable binds the two counters and the OK button, while ShowRewards and
 * ShowReset switch on blocks that the template keeps off. A click on OK picks a tag from the level
 * and passes it to the offer hooks, whose answer arrives in a callback that does not depend on the
 * popup.
 */
#include "core/popups/PopupWithSkills.h"

#include <string>

#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/hooks/OfferHooks.h"
#include "core/popups/PopupFrame.h"
#include "engine/resources/Resources.h"
#include "model/player/Player.h"
#include "records/ResourceRecords.h"

namespace {

std::shared_ptr<Kestrune::Stat> PlayerStat(const std::string& name) {
    auto* found = Kestrune::Player::Instance().namedStats.Find(name);
    // A missing name and a stored null both come back as null, which Level turns into 0.
    return found ? *found : nullptr;
}

int Level() {
    auto level = PlayerStat("LEVEL");
    return level ? level->BaseValue() : 0;
}

// The tuner's tag for an offer at this level; null when the level asks for none.
const char* OfferTag(int level) {
    // Levels 10, 15 and 20 match here, but 5 itself does not. The order matters at 40, which
    // divides by both 5 and 8 and gets "levelUpBooster"; 16, 24 and 32 reach the second test, and
    // 8 is too low for it.
    if (level > 5 && level % 5 == 0) return "levelUpBooster";
    if (level > 10 && level % 8 == 0) return "subscriptionPromo";
    return nullptr;
}

}  // namespace

void PopupWithSkills::OnEnable() {
    if (Endurance) {
        Endurance->PopulateWithDelegate(PlayerStat("ENDURANCE"));
        // Read after the binding, since ShowValue gives 0 without a stat. The template's counters
        // show the maximum, so that is what is kept here.
        Stamina = Endurance->ShowValue();
    }
    if (Fatigue) {
        Fatigue->PopulateWithDelegate(PlayerStat("FATIGUE"));
        Mana = Fatigue->ShowValue();
    }
    if (LvlText) LvlText->SetText(std::to_string(Level()));
    if (!okButton) return;
    // Cleared first so that enabling the popup again does not make one click ask twice. In the
    // template this is also CloseButton, so the opener must add its close action after this point
    // or lose it.
    okButton->onClick.RemoveAllListeners();
    okButton->onClick.AddListener([] { PopupWithSkills::AskLevelOffer(); });
}

void PopupWithSkills::AskLevelOffer() {
    const char* tag = OfferTag(Level());
    if (!tag) return;
    Kestrune::OfferHooks::AskOffer(tag, [](std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> offer) {
        // The scene is looked up when the answer comes, not at the click, because it may have
        // changed in between.
        BaseScene* scene = Kestrune::GameController::Instance().scene();
        if (offer && scene) Kestrune::OfferHooks::ShowOffer(*scene, offer);
    });
}

void PopupWithSkills::ShowRewards(const std::vector<Kestrune::ResourceStringData>& levelupRewards) {
    // Must come before the loop, because it empties the list that AddReward fills.
    ShowRewardsBlock();
    for (const auto& reward : levelupRewards) AddReward(std::make_shared<Kestrune::ResourceRuntime>(reward));
}

void PopupWithSkills::ShowRewards(const std::vector<Kestrune::ResourceData>& levelupRewards) {
    ShowRewardsBlock();
    for (const auto& reward : levelupRewards) AddReward(std::make_shared<Kestrune::ResourceRuntime>(reward));
}

void PopupWithSkills::ShowRewardsBlock() {
    LevelupRewards.clear();
    if (Rewards) Rewards->SetActive(true);
}

void PopupWithSkills::AddReward(std::shared_ptr<Kestrune::ResourceRuntime> resource) {
    // The factor applies to the scale the icon already has, so 0.5 becomes 0.7. A resource without
    // an icon is still listed in LevelupRewards.
    if (engine::GameObject* icon = Kestrune::PopupFrame::AddResourceIcon(RewardIcon, RewardTransform.Get(), resource))
        icon->transform()->localScale = icon->transform()->localScale * 1.4f;
    LevelupRewards.push_back(std::move(resource));
}

void PopupWithSkills::ShowReset() {
    if (Reset) Reset->SetActive(true);
    Kestrune::ResourceStringData record;
    // Without a held "Reset params" the record keeps its defaults, and the icon is still
    // requested.
    auto* held = Kestrune::Player::Instance().namedResources.Find("Reset params");
    if (held && *held) {
        record.Type = (*held)->type;
        record.Name = (*held)->name;
        if (auto amount = (*held)->AmountStat()) record.Count = std::to_string(amount->BaseValue());
    }
    engine::Transform* place = Reset ? Reset->transform() : RewardTransform.Get();
    Kestrune::PopupFrame::AddRewardIcon(RewardIcon, place, std::make_shared<Kestrune::ResourceRuntime>(record), true);
}

void PopupWithSkills::SaveButtonClick() { Close(); }

namespace Kestrune {
namespace {

engine::GameObject* AddIcon(engine::GameObject* window, const char* name, engine::Color color, const char* text) {
    auto* icon = UiBuild::Child(window, name, {0, 500}, {300, 240});
    UiBuild::AddImage(icon, color, false);
    UiBuild::AddText(UiBuild::Child(icon, "Text", {0, 0}, {280, 120}), text, 48);
    return icon;
}

StatCounterWithDelegate* AddCounter(engine::GameObject* stats, const char* name, const char* label, float x) {
    UiBuild::AddText(UiBuild::Child(stats, std::string(name) + "Label", {x, 80}, {500, 70}), label, 40);
    auto* counter = StatCounterWithDelegate::Build(stats, name, {x, -20});
    counter->ShowValueFrom = StatCounterWithDelegate::maxValue;  // the new maximum of the level
    // PlusMinusButtons stays false on these counters, so the buttons would get no listeners; they
    // are hidden.
    counter->PlusButon->gameObject()->SetActive(false);
    counter->MinusButon->gameObject()->SetActive(false);
    return counter;
}

void BuildResetBlock(PopupWithSkills* popup, engine::GameObject* window) {
    auto* reset = UiBuild::Child(window, "Reset", {0, -150}, {1100, 300});
    // Reset shares its centre with the Rewards block, so the two overlap if both are switched on.
    reset->SetActive(false);
    popup->Reset = reset;
    popup->SaveButton = PopupFrame::AddButton(reset, "SaveButton", {300, 0}, "Save");
    engine::Ref<PopupWithSkills> self(popup);
    popup->SaveButton->onClick.AddPersistentListener([self] {
        if (self) self->SaveButtonClick();
    });
}

engine::GameObject* BuildPopupWithSkills() {
    auto* root = engine::GameObject::CreateUI("PopupWithSkills");
    auto* popup = root->AddComponent<PopupWithSkills>();
    auto* window = PopupFrame::Build(popup, root, {1200, 1400});
    popup->LevelIcon = AddIcon(window, "LevelIcon", {0.9f, 0.75f, 0.3f, 1}, "Level up!");
    auto* vip = AddIcon(window, "VipIcon", {0.7f, 0.4f, 0.9f, 1}, "VIP up!");
    // Both icons stand at the same place, so whoever shows this one has to hide LevelIcon.
    vip->SetActive(false);
    popup->VipIcon = vip;
    popup->LvlText = UiBuild::AddText(UiBuild::Child(window, "LvlText", {0, 330}, {600, 110}), "", 72);
    auto* stats = UiBuild::Child(window, "Stats", {0, 150}, {1100, 220});
    popup->Stats = stats;
    popup->Endurance = AddCounter(stats, "Endurance", "Energy", -280);
    popup->Fatigue = AddCounter(stats, "Fatigue", "Mana", 280);
    auto* rewards = UiBuild::Child(window, "Rewards", {0, -150}, {1100, 360});
    rewards->SetActive(false);
    popup->Rewards = rewards;
    popup->RewardTransform = PopupFrame::AddRewardRow(rewards, "RewardTransform", {0, 0}, {1100, 360});
    popup->RewardIcon = engine::Resources::Load(PopupFrame::kRewardIconPath);
    BuildResetBlock(popup, window);
    popup->CloseButton = PopupFrame::AddButton(window, "CloseButton", {0, -570}, "OK");
    popup->okButton = popup->CloseButton;
    return root;
}

}  // namespace

void RegisterPopupWithSkillsTemplate() {
    engine::Resources::Register("_Popups/PopupWithSkills", BuildPopupWithSkills);
}

}  // namespace Kestrune
