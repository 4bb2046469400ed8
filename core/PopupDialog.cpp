/*
 * Builds the dialog template and fills its instances. Both message forms are reduced to a name, a
 * text and a reward count, which Show writes into the widgets the builder stored on the popup.
 */
#include "core/PopupDialog.h"

#include <string>

#include "core/GameConfiguration.h"
#include "core/Player.h"
#include "core/PopupFrame.h"
#include "core/UiBuild.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

// This form carries keys: name and text both pass through the configuration's Localised before
// they are shown.
void PopupDialog::PopulateWithInfo(const DialogMessage& messege) {
    const Kestrune::GameConfiguration& config = *Kestrune::Player::_gameConfiguration;
    Show(config.Localised(messege.Name), config.Localised(messege.Text), messege.Rewards.size());
}

// This form is shown as it comes, without a lookup. The leading :: is needed because inside the
// class Message means the text field.
void PopupDialog::PopulateWithInfo(const ::Message& messege) {
    Show(messege.Name, messege.Text, messege.Reward.size());
}

// A label that is not set is skipped and the rest still happens. Every call adds another listener
// to the button, so a popup is filled only once.
void PopupDialog::Show(std::string name, std::string text, size_t rewardCount) {
    if (AvaName) AvaName->SetText(std::move(name));
    if (Message) Message->SetText(std::move(text));
    if (rewardCount > 0)
        engine::Log::Write("PopupDialog: reward icons are not built yet; would show " + std::to_string(rewardCount) +
                           " reward(s)");
    if (!SinglButton) return;
    // The click may come after the popup is gone; the Ref then tests false and nothing is called.
    engine::Ref<PopupDialog> self(this);
    SinglButton->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupDialog() {
    auto* root = engine::GameObject::CreateUI("PopupDialog");
    auto* popup = root->AddComponent<PopupDialog>();
    auto* window = PopupFrame::Build(popup, root, {1300, 1100});
    // The picture spans -600 to -240 across and the name -200 to 600, which leaves 40 between
    // them.
    auto* avatar = UiBuild::Child(window, "Avatar", {-420, 330}, {360, 360});
    popup->Avatar = UiBuild::AddImage(avatar, engine::Color::white(), false);
    popup->AvaName = UiBuild::AddText(UiBuild::Child(window, "AvaName", {200, 420}, {800, 120}), "", 56);
    popup->Message = UiBuild::AddText(UiBuild::Child(window, "Message", {0, 20}, {1200, 420}), "", 48);
    auto* zone = UiBuild::Child(window, "RewardZone", {0, -260}, {1200, 200});
    popup->RewardZone = zone;
    popup->RewardContent = UiBuild::Child(zone, "RewardContent", {0, 0}, {1200, 200})->transform();
    popup->SinglButton = PopupFrame::AddButton(window, "SinglButton", {0, -450}, "OK");
    return root;
}

}  // namespace

void RegisterPopupDialogTemplate() { engine::Resources::Register("_Popups/PopupDialog", BuildPopupDialog); }

}  // namespace Kestrune
