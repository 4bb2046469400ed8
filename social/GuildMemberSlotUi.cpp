/*
 * Fills one guild row from a GuildMember and builds the row's template. PopulateWithInfo can run
 * again on the same row with another member, and widgets that are not set are skipped. The mail
 * button keeps a single listener that looks up the row's current player when clicked.
 */
#include "social/GuildMemberSlotUi.h"

#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/login/AccountPopups.h"
#include "engine/resources/Resources.h"
#include "model/player/Player.h"
#include "social/ChatLine.h"
#include "social/GuildLinks.h"
#include "social/GuildUiBuild.h"

using Kestrune::GameController;

// Shows the two largest useful units and drops the rest; a negative time counts as 0. So 93784
// seconds end in "1D : 2H", 3725 in "1H : 2M" and 65 in "1M : 5", without zero padding.
std::string GuildMemberSlotUi::LastEntranceText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const int64_t days = seconds / 86400, hours = seconds % 86400 / 3600, minutes = seconds % 3600 / 60,
                  rest = seconds % 60;
    const std::string t = GameController::Instance().GetTranslate("Last entrance:") + " ";
    if (days > 0) return t + std::to_string(days) + "D : " + std::to_string(hours) + "H";
    if (hours > 0) return t + std::to_string(hours) + "H : " + std::to_string(minutes) + "M";
    return t + std::to_string(minutes) + "M : " + std::to_string(rest);
}

void GuildMemberSlotUi::PopulateWithInfo(std::shared_ptr<Kestrune::GuildMember> guildMember) {
    player = std::move(guildMember);
    // A null member clears player but leaves the old texts in place; a mail click then does
    // nothing.
    if (!player) return;
    if (nameText) nameText->SetText(Kestrune::ChatLine::EscapeMarkup(player->Name));
    if (rankText) rankText->SetText(Kestrune::ChatLine::EscapeMarkup(player->Rank));
    if (lastEntrance) lastEntrance->SetText(LastEntranceText(player->LastEneringTimeElapsed));
    if (power) power->PopulateWithCustomStatInfo(player->PowerForGuild);
    if (avatar)
        if (auto* graphics = GameController::Instance().graphics()) avatar->sprite = graphics->GetIconUI(player->GraphicPartName).picture;
    if (!sendMessegeButton) return;
    // Hides the mail button on the player's own row, which is recognised by name.
    sendMessegeButton->gameObject()->SetActive(player->Name != Kestrune::Player::Instance().playerName());
    // Without this flag each refill would add another listener, and one click would start several
    // mails.
    if (mailBound_) return;
    mailBound_ = true;
    engine::Ref<GuildMemberSlotUi> self(this);
    sendMessegeButton->onClick.AddListener([self] {
        if (self && self->player) Kestrune::GuildLinks::WriteMailTo(self->player->Name);
    });
}

void GuildMemberSlotUi::RegisterTemplate() {
    engine::Resources::Register(kTemplate, [] {
        namespace ui = Kestrune::UiBuild;
        auto* root = ui::Child(nullptr, "GuildMemberSlotUi", {0, 0}, {1200, 200});
        ui::AddImage(root, {0.22f, 0.18f, 0.14f, 1});
        auto* row = root->AddComponent<GuildMemberSlotUi>();
        row->avatar = ui::AddImage(ui::Child(root, "avatar", {-520, 0}, {150, 150}), engine::Color::white(), false);
        row->nameText = ui::AddText(ui::Child(root, "nameText", {-200, 50}, {460, 60}), "", 40);
        row->rankText = ui::AddText(ui::Child(root, "rankText", {200, 50}, {300, 60}), "", 34);
        row->lastEntrance = ui::AddText(ui::Child(root, "lastEntrance", {-200, -40}, {460, 60}), "", 30);
        row->power = Kestrune::GuildUi::AddBar(root, "power", {200, -40}, "Power ", false);
        row->sendMessegeButton = Kestrune::AccountPopups::AddButton(root, "Mail", {500, 0}, "Mail", {160, 120});
        return root;
    });
}
