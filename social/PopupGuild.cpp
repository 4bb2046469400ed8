/*
 * Fetches one guild from the server and shows it in a popup with two tabs that share one row list.
 * ShowGuild sends the request, converts the answer and opens the popup, whose PopulateWithInfo
 * keeps the guild and fills the heading, bars and tabs. PopulateMembers and PopulateRequests both
 * read the kept guild, clear the shared list and build their rows through AddRow. A refill goes
 * through PopulateWithInfo again, so that method must stay repeatable on the same popup.
 */
#include "social/PopupGuild.h"

#include <algorithm>

#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/login/AccountPopups.h"
#include "core/net/IOManager.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/player/Player.h"
#include "records/GuildRecords.h"
#include "social/ChatLine.h"
#include "social/GuildLinks.h"
#include "social/GuildMemberSlotUi.h"
#include "social/GuildUiBuild.h"

using Kestrune::GameController;
using Kestrune::Guild;
using Kestrune::GuildMember;

void PopupGuild::Start() {
    Popup::Start();
    if (!closeButton) return;
    closeButton->onClick.RemoveAllListeners();
    engine::Ref<PopupGuild> self(this);
    closeButton->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

// A null guild is kept as well: the texts and bars stay as they were, and a later tab click then
// finds no guild and leaves the list empty.
void PopupGuild::PopulateWithInfo(std::shared_ptr<Guild> guild) {
    _guild = std::move(guild);
    if (!_guild) return;
    if (guildNameText) guildNameText->SetText(Kestrune::ChatLine::EscapeMarkup(_guild->Name));
    if (tabs) {
        tabs->CreateListTabsWithoutContent();
        if (tabs->TabsList.size() >= 2) {
            engine::Ref<PopupGuild> self(this);
            // The two clicks are bound on the first fill; the flag keeps a refill from binding
            // them again.
            if (!tabsBound_) {
                tabsBound_ = true;
                tabs->SetSimpleClickEvent(tabs->TabsList[0].Get(), [self] { if (self) self->PopulateMembers(); });
                tabs->SetSimpleClickEvent(tabs->TabsList[1].Get(), [self] { if (self) self->PopulateRequests(); });
            }
            // Each fill goes back to the members, even when the applicants were listed before,
            // since the second tab may be about to disappear.
            tabs->SetActiveWithSameContent(tabs->TabsList[0].Get());
            PopulateMembers();
            if (auto* second = tabs->TabsList[1].Get()) second->SetActive(!_guild->Requests.empty());
        }
    }
    if (powerBar) powerBar->PopulateWithCustomStatInfo(_guild->Power);
    if (sizeBar) {
        sizeBar->gameObject()->SetActive(_guild->Size != nullptr);
        if (_guild->Size) sizeBar->PopulateWithCustomStatInfo(_guild->Size);
    }
    // Bar and text stand at the same place in the template, so just one of them is active: the
    // text when Size is null, the bar otherwise.
    if (sizeUnknown) sizeUnknown->gameObject()->SetActive(_guild->Size == nullptr);
    if (Level) {
        Level->prefix = GameController::Instance().GetTranslate("Level") + " - ";
        Level->gameObject()->SetActive(_guild->Level != nullptr);
        if (_guild->Level) Level->PopulateWithCustomStatInfo(_guild->Level);
    }
    if (guildExp) {
        guildExp->gameObject()->SetActive(_guild->Experience != nullptr);
        if (_guild->Experience) guildExp->PopulateWithCustomStatInfo(_guild->Experience);
    }
    Kestrune::GuildUi::ShowBadge(badge.Get(), _guild->GraphicPartName);
}

void PopupGuild::ClearContent() {
    if (!guildMembersContent) return;
    for (int i = 0; i < guildMembersContent->childCount(); ++i)
        engine::Object::Destroy(guildMembersContent->GetChild(i)->gameObject());
}

void PopupGuild::PopulateMembers() {
    ClearContent();
    if (!_guild) return;
    // Sorts the guild's own vector in place, lowest RankID first. The sort is stable, so members
    // of equal rank keep their order: ranks 2, 0, 2, 1 become 0, 1, 2, 2 with the two 2s as they
    // came.
    std::stable_sort(_guild->Members.begin(), _guild->Members.end(),
                     [](const auto& a, const auto& b) { return int(a->RankID) < int(b->RankID); });
    for (const auto& member : _guild->Members) AddRow(member, false);
}

void PopupGuild::PopulateRequests() {
    ClearContent();
    if (!_guild) return;
    for (const auto& applicant : _guild->Requests) AddRow(applicant, true);
}

void PopupGuild::AddRow(const std::shared_ptr<GuildMember>& member, bool applicant) {
    if (!guildMembersContent || !member) return;
    auto* row = engine::Instantiate<GuildMemberSlotUi>(
        rowTemplate ? rowTemplate : engine::Resources::Load(GuildMemberSlotUi::kTemplate), guildMembersContent.Get());
    if (!row) return;
    row->PopulateWithInfo(member);
    // Member rows take the popup's own width; applicant rows, and member rows when that width is
    // zero or less, keep the template's.
    if (!applicant)
        if (auto* own = gameObject()->rectTransform(); own && own->sizeDelta.x > 0)
            if (auto* rect = row->gameObject()->rectTransform()) rect->sizeDelta.x = own->sizeDelta.x;
    const bool notPlayer = member->PlayerID != Kestrune::Player::Instance().playerId;
    const bool canKick = member->CanBeKicked && notPlayer;
    // For an applicant the flag counts only when the row is not the player's own; for a member it
    // is passed on as the record has it. Kicking needs both the flag and another player, so the
    // player's own row cannot be kicked even with CanBeKicked set.
    const bool canAcceptOrReject = applicant ? notPlayer && member->CanBeAcceptedOrRejected : member->CanBeAcceptedOrRejected;
    engine::Ref<PopupGuild> self(this);
    auto* tap = row->gameObject()->AddComponent<engine::Button>();
    // The listener holds the member by shared pointer, so the record outlives a refill that
    // replaces _guild. The rights are those computed when the row was made.
    tap->onClick.AddListener([self, member, canKick, canAcceptOrReject, applicant] {
        if (applicant)
            engine::Log::Write(std::string(" CanBeAcceptedOrRejected = ") + (canAcceptOrReject ? "True" : "False"));
        Kestrune::GuildLinks::OpenMemberProfile(member, canKick, canAcceptOrReject, self.Get());
    });
}

void PopupGuild::ShowGuild(int guildID) {
    auto request = std::make_shared<Kestrune::GuildRequest>();
    request->guildID = guildID;
    Kestrune::IOManager::Instance().SendNewRequest<Kestrune::ShowGuildResponse>(
        "ShowGuildData.do", request, [](std::shared_ptr<Kestrune::ShowGuildResponse> answer) {
            if (!answer->Guild) return;
            auto guild = Guild::Create(*answer->Guild);
            if (!guild) {
                engine::Log::Write("PopupGuild: the guild of the answer does not read");
                return;
            }
            // The scene is asked for when the answer arrives, so the popup opens on the scene
            // current then, not on the one from which the request was sent.
            BaseScene* scene = GameController::Instance().scene();
            if (!scene) return;
            scene->OpenPopup<PopupGuild>("PopupGuild", [guild](PopupGuild* popup) {
                if (popup) popup->PopulateWithInfo(guild);
            });
        });
}

void PopupGuild::RegisterTemplate() {
    engine::Resources::Register("_Popups/PopupGuild", [] {
        namespace ui = Kestrune::UiBuild;
        using Kestrune::GuildUi::AddBar;
        auto* root = engine::GameObject::CreateUI("PopupGuild");
        auto* popup = root->AddComponent<PopupGuild>();
        auto* window = Kestrune::GuildUi::BuildWindow(popup, root, {1400, 2300}, "Guild");
        popup->closeButton = Kestrune::AccountPopups::AddButton(window, "closeButton", {600, 1050}, "X", {130, 130});
        popup->badge = ui::AddImage(ui::Child(window, "badge", {-500, 850}, {220, 220}), engine::Color::white(), false);
        popup->guildNameText = ui::AddText(ui::Child(window, "guildNameText", {100, 900}, {900, 90}), "", 54);
        popup->powerBar = AddBar(window, "powerBar", {-300, 780}, "Power ", false);
        popup->sizeBar = AddBar(window, "sizeBar", {300, 780}, "Members ", true);
        popup->sizeUnknown = ui::AddText(ui::Child(window, "sizeUnknown", {300, 780}, {460, 70}), "Members ? / ?", 36);
        popup->Level = AddBar(window, "Level", {-300, 690}, "Level - ", false);
        popup->guildExp = AddBar(window, "guildExp", {300, 690}, "Experience ", true);
        popup->tabs = Kestrune::GUI::BuildTabBar(window, "Tabs", {0, 580}, {1200, 120});
        popup->tabs->IsTabsLinkedToOneContent = true;  // both tabs refill the one list
        // The order matters: PopulateWithInfo takes index 0 as the members and index 1 as the
        // applicants, and fills no list with fewer than two tabs.
        Kestrune::GUI::AddTemplateTab(popup->tabs.Get(), "Members");
        Kestrune::GUI::AddTemplateTab(popup->tabs.Get(), "Applicants");
        auto* list = ui::Child(window, "guildMembersContent", {0, -300}, {1300, 1600});
        auto* column = list->AddComponent<engine::VerticalLayoutGroup>();
        column->spacing = 12;
        // The column places the rows but leaves their sizes alone, so the width set in AddRow
        // survives.
        column->childControlWidth = column->childControlHeight = false;
        column->childForceExpandWidth = column->childForceExpandHeight = false;
        popup->guildMembersContent = list->transform();
        popup->rowTemplate = engine::Resources::Load(GuildMemberSlotUi::kTemplate);
        return root;
    });
}
