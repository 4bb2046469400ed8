/*
 * Fills one row of the guild list and lets the player apply from it. RegisterTemplate builds the
 * row's objects and wires its fields. PopulateWithInfo then sets their content, decides which of
 * them show and binds the button to Join. Join sends the request, and a confirmed answer marks the
 * guild record and swaps the button for the text through ShowApplied.
 */
#include "social/GuildSlotUi.h"

#include "core/controller/UiBuild.h"
#include "core/login/AccountPopups.h"
#include "core/net/IOManager.h"
#include "engine/resources/Resources.h"
#include "model/player/Player.h"
#include "records/GuildRecords.h"
#include "social/ChatLine.h"
#include "social/GuildUiBuild.h"

namespace Kestrune {

void GuildSlotUi::PopulateWithInfo(std::shared_ptr<Guild> shown) {
    guild = std::move(shown);
    if (!guild) return;
    GuildUi::ShowBadge(Icon.Get(), guild->GraphicPartName);
    // Escaped, so that markup typed into a guild's name shows as plain characters.
    if (nameText) nameText->SetText(ChatLine::EscapeMarkup(guild->Name));
    if (indicator) indicator->PopulateWithCustomStatInfo(guild->Power);
    if (membersCount) {
        // This counter and membersUnknown share one place in the row, so exactly one of them
        // shows, depending on whether Size is null.
        membersCount->gameObject()->SetActive(guild->Size != nullptr);
        if (guild->Size) membersCount->PopulateWithCustomStatInfo(guild->Size);
    }
    if (membersUnknown) membersUnknown->gameObject()->SetActive(guild->Size == nullptr);
    const bool own = Player::Instance().guild.Id == guild->id;
    if (Shine) Shine->gameObject()->SetActive(own);
    if (actionButton) {
        // A full guild the player has not applied to shows neither the button nor the text.
        actionButton->gameObject()->SetActive(!guild->isAlreadyApplicant && !guild->IsFull() && !own);
        // A row can be populated more than once. The flag keeps a single listener on the button,
        // as a second would send the request twice per tap. Join reads the guild at the time of
        // the tap, so a new guild needs no new binding.
        if (!joinBound_) {
            joinBound_ = true;
            engine::Ref<GuildSlotUi> self(this);
            actionButton->onClick.AddListener([self] {
                if (self) self->Join();
            });
        }
    }
    if (afterActionText) afterActionText->SetActive(guild->isAlreadyApplicant);
}

void GuildSlotUi::SetSelected(bool enabled) {
    if (Shine) Shine->gameObject()->SetActive(enabled);
}

void GuildSlotUi::ShowApplied(bool applied) {
    if (actionButton) actionButton->gameObject()->SetActive(!applied);
    if (afterActionText) afterActionText->SetActive(applied);
}

void GuildSlotUi::Join() {
    if (!guild) return;
    auto request = std::make_shared<GuildRequest>();
    request->guildID = guild->id;
    engine::Ref<GuildSlotUi> self(this);
    IOManager::Instance().SendNewRequest<EmptyResponse>("JoinToGuild.do", request, [self](std::shared_ptr<EmptyResponse> answer) {
        // The row may be destroyed before the answer comes. A Success that is missing or
        // unreadable counts as a refusal and leaves the button in place.
        if (!self || !IOManager::ReadBooleanText(answer->Success).value_or(false)) return;
        // Kept on the record as well, so populating from it again still shows the player as
        // applied.
        if (self->guild) self->guild->isAlreadyApplicant = true;
        self->ShowApplied(true);
    });
}

void GuildSlotUi::RegisterTemplate() {
    engine::Resources::Register(kTemplate, [] {
        namespace ui = UiBuild;
        auto* root = ui::Child(nullptr, "GuildSlotUi", {0, 0}, {1300, 220});
        ui::AddImage(root, {0.22f, 0.18f, 0.14f, 1});
        auto* row = root->AddComponent<GuildSlotUi>();
        auto* shine = ui::Child(root, "Shine", {0, 0}, {1300, 220});
        row->Shine = ui::AddImage(shine, {1, 0.9f, 0.4f, 0.25f}, false);
        shine->SetActive(false);
        row->Icon = ui::AddImage(ui::Child(root, "Icon", {-560, 0}, {170, 170}), engine::Color::white(), false);
        row->nameText = ui::AddText(ui::Child(root, "nameText", {-230, 60}, {520, 70}), "", 42);
        row->indicator = GuildUi::AddBar(root, "Power", {-200, -40}, "Power ", false);
        row->membersCount = GuildUi::AddBar(root, "Members", {200, -40}, "Members ", true);
        row->membersUnknown = ui::AddText(ui::Child(root, "MembersUnknown", {200, -40}, {300, 60}), "? / ?", 36);
        row->membersUnknown->gameObject()->SetActive(false);
        row->actionButton = AccountPopups::AddButton(root, "Join", {500, 20}, "Join", {240, 120});
        auto* applied = ui::Child(root, "afterActionText", {500, 20}, {260, 120});
        ui::AddText(applied, "Applied", 36);
        applied->SetActive(false);
        row->afterActionText = applied;
        row->Place = ui::AddText(ui::Child(root, "Place", {-640, 80}, {60, 50}), "", 30);
        return root;
    });
}

}  // namespace Kestrune
