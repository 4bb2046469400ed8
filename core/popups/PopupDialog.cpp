/*
 * Shows a speaker's message with optional rewards and one button that closes it. The builder at
 * the end assembles the template and wires the fields; once the popup is opened, one of the two
 * PopulateWithInfo overloads fills in speaker, text and reward icons and connects the button. Both
 * share ShowSpeaker and AddCloseListener, and differ in whether texts are localised and which icon
 * helper they use.
 */
#include "core/popups/PopupDialog.h"

#include <memory>
#include <string>

#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/controller/UiFade.h"
#include "core/popups/PopupFrame.h"
#include "engine/resources/Resources.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"

void PopupDialog::OnEnable() {
    if (!canvasGroup) return;
    // Reset first, so that enabling the popup again also fades in from fully transparent over half
    // a second.
    canvasGroup->alpha = 0;
    Kestrune::FadeGroup(canvasGroup.Get(), 1, 0.5f);
}

// Name and Text are looked up through the configuration, so Player::_gameConfiguration must be set
// before this runs. Fill each popup once: close listeners add up, and RewardZone is only switched
// off here, not on again.
void PopupDialog::PopulateWithInfo(const DialogMessage& messege) {
    const Kestrune::GameConfiguration& config = *Kestrune::Player::_gameConfiguration;
    ShowSpeaker(messege.Image, config.Localised(messege.Name), config.Localised(messege.Text));
    for (const auto& reward : messege.Rewards)
        Kestrune::PopupFrame::AddResourceIcon(RewardPrefab, RewardContent.Get(),
                                              std::make_shared<Kestrune::ResourceRuntime>(reward));
    if (messege.Rewards.empty() && RewardZone) RewardZone->SetActive(false);
    AddCloseListener();
}

// Takes the name and text as they stand, with no lookup, so this overload does not need the game
// configuration.
void PopupDialog::PopulateWithInfo(const ::Message& messege) {
    ShowSpeaker(messege.Image, messege.Name, messege.Text);
    for (const auto& reward : messege.Reward)
        Kestrune::PopupFrame::AddRewardIcon(RewardPrefab, RewardContent.Get(),
                                            std::make_shared<Kestrune::ResourceRuntime>(reward));
    if (messege.Reward.empty() && RewardZone) RewardZone->SetActive(false);
    AddCloseListener();
}

void PopupDialog::ShowSpeaker(const std::string& image, std::string name, std::string text) {
    if (Avatar) {
        // An image equal to kNoImage hides the whole avatar object. With any other name the avatar
        // is shown, and it keeps its present sprite when there is no controller, no graphics
        // collection or no picture of that name.
        const bool shown = image != kNoImage;
        Avatar->gameObject()->SetActive(shown);
        // A lookup among the built-in pictures: the name goes in as it stands.
        const auto& controller = Kestrune::GameController::instance;
        auto* graphics = controller ? controller->graphics() : nullptr;
        if (shown && graphics)
            if (auto sprite = engine::Resources::LoadSprite(graphics->speakersCollection + image))
                Avatar->sprite = sprite;
    }
    if (AvaName) AvaName->SetText(std::move(name));
    if (Message) Message->SetText(std::move(text));
}

void PopupDialog::AddCloseListener() {
    if (!SinglButton) return;
    // The button's listener checks this Ref on each click, so it does not call Close on a popup
    // that is gone.
    engine::Ref<PopupDialog> self(this);
    SinglButton->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

namespace Kestrune {
namespace {

// Creates the hierarchy in code and stores each part in the popup's fields. The texts start empty,
// since PopulateWithInfo supplies them later.
engine::GameObject* BuildPopupDialog() {
    auto* root = engine::GameObject::CreateUI("PopupDialog");
    auto* popup = root->AddComponent<PopupDialog>();
    auto* window = PopupFrame::Build(popup, root, {1300, 1100});
    auto* avatar = UiBuild::Child(window, "Avatar", {-420, 330}, {360, 360});
    popup->Avatar = UiBuild::AddImage(avatar, engine::Color::white(), false);
    popup->AvaName = UiBuild::AddText(UiBuild::Child(window, "AvaName", {200, 420}, {800, 120}), "", 56);
    popup->Message = UiBuild::AddText(UiBuild::Child(window, "Message", {0, 20}, {1200, 420}), "", 48);
    auto* zone = UiBuild::Child(window, "RewardZone", {0, -260}, {1200, 300});
    popup->RewardZone = zone;
    popup->RewardContent = PopupFrame::AddRewardRow(zone, "RewardContent", {0, 0}, {1200, 300});
    // Loaded once per built popup and then reused for each reward icon that PopulateWithInfo adds
    // to RewardContent.
    popup->RewardPrefab = engine::Resources::Load(PopupFrame::kRewardIconPath);
    auto* buttons = UiBuild::Child(window, "ButtonsPanel", {0, -450}, {1200, 180});
    popup->ButtonsPanel = buttons;
    popup->SinglButton = PopupFrame::AddButton(buttons, "SinglButton", {0, 0}, "OK");
    return root;
}

}  // namespace

void RegisterPopupDialogTemplate() {
    // Hands over the builder function, not a finished object. The path is "_Popups/" plus the
    // template name, so openers ask for "PopupDialog".
    engine::Resources::Register("_Popups/PopupDialog", BuildPopupDialog);
}

}  // namespace Kestrune
