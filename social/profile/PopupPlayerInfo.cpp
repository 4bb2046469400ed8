/*
 * Shows another player's profile: stats, guild, trophies, cards and army, with buttons to write to
 * the player and to manage guild membership. OpenOtherPlayerProfile asks the server for the player
 * and, once the answer is in, opens the popup and passes the data to PopulateForGuild. That method
 * keeps a copy in player, which the mail and guild buttons read later. Guild actions go through
 * SendGuildAction, which reports success through the AfterGuildAction hook. The last part builds
 * the popup's template, whose nesting the populate methods rely on.
 */
#include "social/profile/PopupPlayerInfo.h"

#include "cards/CardFull_UI.h"
#include "cards/PopupFullCardInfo.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/login/AccountPopups.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupOneButton.h"
#include "core/popups/PopupFrame.h"
#include "records/GuildRecords.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/cards/CardRuntime.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/Stat.h"
#include "model/social/GuildMember.h"
#include "social/ChatLine.h"
#include "social/GuildLinks.h"
#include "social/PopupGuild.h"
#include "social/mail/PopupWriteNewMail.h"
#include "widgets/PopupUseItem.h"
#include "widgets/UI_ResourceIcon.h"

using Kestrune::ChatLine::EscapeMarkup;

// SendGuildAction calls this with the popup after the server has confirmed a kick, an acceptance
// or a rejection. Going through a hook lets the guild screens react without being called directly
// from here.
engine::Hook<void(PopupPlayerInfo&)> PopupPlayerInfo::AfterGuildAction(
    "PopupPlayerInfo: no guild screens are registered; the guild is not refreshed");

namespace {

constexpr const char* kPlaceholder = "-";

Kestrune::GameController& Controller() { return Kestrune::GameController::Instance(); }

// Fills a bar from a stat the server may have left out. A missing bar is skipped, so a template
// need not have every one.
void ShowStat(IndicatingBar* bar, const std::optional<IncomingStat>& stat) {
    if (!bar) return;
    if (stat) {
        bar->PopulateWithCustomStatInfo(std::make_shared<Kestrune::Stat>(*stat));
        return;
    }
    bar->stat = nullptr;  // the server sent none: a placeholder, not a 0 the player does not have
    if (bar->ProgressText) bar->ProgressText->text = kPlaceholder;
}

// The text for the interface language, else the English one, else nothing.
std::string ByLanguage(const Kestrune::LocalizedText& texts) {
    // If the interface language is "DE" and the texts hold just "EN" and "FR", the first lookup
    // fails and the second returns the English text.
    for (const std::string& language : {Kestrune::Player::Instance().config().Localisation, std::string("EN")})
        if (const std::string* t = texts.Find(language)) return *t;
    return {};
}

}  // namespace

// Wires the buttons, replacing earlier listeners. It reads player to decide on the mail button, so
// the data has to be in place by then for that button to appear.
void PopupPlayerInfo::Start() {
    Popup::Start();
    engine::Ref<PopupPlayerInfo> self(this);
    if (closeButton) {
        closeButton->onClick.RemoveAllListeners();
        // A second tap while the popup is already closed must not close it again.
        closeButton->onClick.AddListener([self] { if (self && !self->IsClosed()) self->Close(); });
    }
    if (sendMailButton) {
        // Hidden on the player's own profile, and also when no player has been set.
        const bool other = player && player->PlayerId != Kestrune::Player::Instance().playerId;
        sendMailButton->gameObject()->SetActive(other);
        sendMailButton->onClick.RemoveAllListeners();
        sendMailButton->onClick.AddListener([self] {
            if (!self || !self->player) return;
            BaseScene* scene = Controller().scene();
            if (!scene) return;
            // Copied out here, because the write popup's callback below must not depend on this
            // profile still being open. Passing the id as well makes the mail go by id, not by
            // name.
            const std::string name = self->player->Name, id = std::to_string(self->player->PlayerId);
            scene->OpenPopup<PopupWriteNewMail>("PopupWriteNewMail", [name, id](PopupWriteNewMail* popup) {
                if (popup) popup->GetMailData(name, "", "", id);
            });
        });
    }
    // Shared wiring for the guild buttons: it skips a button the template lacks, drops old
    // listeners, and runs the action just when the popup still exists at the tap. The action gets
    // the popup as its argument, so it need not capture it.
    auto bind = [self](engine::Button* button, std::function<void(PopupPlayerInfo&)> action) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, action] { if (self) action(*self); });
    };
    // Kicking asks for confirmation first; accepting and rejecting send their request at once.
    bind(kickFromGuild.Get(), [](PopupPlayerInfo& p) { p.Kick(); });
    bind(ConfirmButton.Get(), [](PopupPlayerInfo& p) { p.SendGuildAction("AcceptApplication.do"); });
    bind(CancelButton.Get(), [](PopupPlayerInfo& p) { p.SendGuildAction("CancelApplication.do"); });
}

// Fills the whole profile. Call it once for each popup: trophies and cards are added to their rows
// without clearing what is there, so a second call would show them twice. The two flags decide
// which guild buttons the viewer sees.
void PopupPlayerInfo::PopulateForGuild(const OtherPlayer& otherPlayer, bool CanBeKicked, bool CanBeAcceptedOrRejected,
                                       Popup* popupGuild) {
    guildPopup = popupGuild;
    // A copy of its own, so the button handlers can use it long after the caller's object is gone.
    player = std::make_shared<OtherPlayer>(otherPlayer);
    // The army view is filled now but kept hidden, so SwitchToArmy merely has to show it.
    if (auto* army = ArmyInfo.Get()) {
        army->PopulateWithInfo(otherPlayer, false);
        army->gameObject()->SetActive(false);
    }
    if (playerName) playerName->text = EscapeMarkup(otherPlayer.Name);
    for (auto* b : {ConfirmButton.Get(), CancelButton.Get()})
        if (b) b->gameObject()->SetActive(CanBeAcceptedOrRejected);
    if (bottomText) bottomText->SetActive(CanBeAcceptedOrRejected);
    if (kickFromGuild) kickFromGuild->gameObject()->SetActive(CanBeKicked);
    ShowTrophies(otherPlayer.Trophies);
    ShowCards(otherPlayer.Cards);
    ShowStat(level.Get(), otherPlayer.Level);
    ShowStat(vipLevel.Get(), otherPlayer.Vip);
    ShowStat(powerForGuilds.Get(), otherPlayer.PowerForGuilds);
    if (!otherPlayer.Guild) return;  // the block keeps the template's state
    const GuildShort& guild = *otherPlayer.Guild;
    if (guildName) {
        // The name's parent is the block that also holds the badge and rank, so all three appear
        // or vanish together. An Id of 0 or less hides it.
        if (engine::Transform* block = guildName->transform()->parent()) block->gameObject()->SetActive(guild.Id > 0);
        guildName->text = EscapeMarkup(guild.Name);
    }
    // The language is picked first and the result escaped after, so markup in the chosen text is
    // shown as typed.
    if (guildRank) guildRank->text = EscapeMarkup(ByLanguage(guild.Rank));
    if (guildBadge)
        if (auto* graphics = Controller().graphics()) {
            // A guild without a badge name gets badge "1". Picture and material come as a pair and
            // are set together below.
            Kestrune::ImageArt art = graphics->GetBadgeIcon(guild.GraphicPartName.empty() ? "1" : guild.GraphicPartName);
            guildBadge->sprite = art.picture;
            guildBadge->material = art.material;
        }
}

// Fills just the army view and hides the guild buttons. It does not set player, so on a popup that
// has none the mail button is hidden by Start and SendGuildAction returns without sending.
void PopupPlayerInfo::PopulateForArena(const OtherPlayer& otherPlayer) {
    if (auto* army = ArmyInfo.Get()) army->PopulateWithInfo(otherPlayer, false);
    for (auto* b : {ConfirmButton.Get(), CancelButton.Get(), kickFromGuild.Get()})
        if (b) b->gameObject()->SetActive(false);
}

void PopupPlayerInfo::SwitchToArmy() {
    if (auto* army = ArmyInfo.Get()) army->gameObject()->SetActive(true);
}

void PopupPlayerInfo::SwitchToMain() {
    if (auto* army = ArmyInfo.Get()) army->gameObject()->SetActive(false);
    for (auto* b : {ConfirmButton.Get(), CancelButton.Get()})
        if (b) b->gameObject()->SetActive(false);
}

// Adds one tile for each trophy and hides the section when there are none. Each tile opens a
// window describing its trophy.
void PopupPlayerInfo::ShowTrophies(const std::vector<Kestrune::ResourceData>& trophies) {
    if (!trophiesContent) return;
    engine::Transform* section = trophiesContent.Get();
    // Climbs from the row to the section that holds the title too. In the template built below
    // that is Content, Viewport, Scroll, Trophies: three steps up. With fewer ancestors it stops
    // at the topmost one, so changing the nesting changes what gets hidden.
    for (int i = 0; i < 3 && section && section->parent(); ++i) section = section->parent();
    if (section) section->gameObject()->SetActive(!trophies.empty());
    for (const auto& t : trophies) {
        auto* tile = engine::Instantiate<UI_ResourceIcon>(trophyTile, trophiesContent.Get());
        if (!tile) continue;
        tile->transform()->localScale = {1.2f, 1.2f, 1.2f};
        // Held jointly by the bar and the tap handler, so the description is still there when the
        // tile is tapped later.
        auto resource = std::make_shared<Kestrune::ResourceRuntime>(t);
        tile->ShowBackground(false);
        if (IndicatingBar* bar = tile->indicator.Get()) {
            if (bar->NameText) bar->NameText->gameObject()->SetActive(false);
            // Trophies show a plain amount: the name label is off and no maximum is displayed.
            bar->showMaxValue = false;
            bar->PopulateWithCustomResourceInfo(resource);
        }
        if (!tile->button) continue;
        tile->button->onClick.RemoveAllListeners();
        tile->button->onClick.AddListener([resource] {
            BaseScene* scene = Controller().scene();
            if (!scene) return;
            scene->OpenPopup<PopupUseItem>("PopupUSeItem", [resource](PopupUseItem* popup) {
                if (!popup) return;
                popup->PopulateWithInfo(resource, resource->description, "OK", UseItemTypes::BUY_AND_USE);
                if (!popup->UseButton) return;
                engine::Ref<PopupUseItem> use(popup);
                // Has to come after PopulateWithInfo. Any listener attached to the button by then
                // is dropped, so OK just closes the window and does not use or buy the trophy.
                popup->UseButton->onClick.RemoveAllListeners();
                popup->UseButton->onClick.AddListener([use] { if (use) use->Close(); });
            });
        });
    }
}

// Adds one scaled-down view for each card. A tap opens the full card window with the same card
// object the tile was filled from.
void PopupPlayerInfo::ShowCards(const std::vector<Kestrune::UniqueCardData>& cards) {
    if (!cardsContent) return;
    for (const auto& c : cards) {
        auto* view = engine::Instantiate<CardFull_UI>(cardTile, cardsContent.Get());
        if (!view) continue;
        view->transform()->localScale = {0.9f, 0.9f, 0.9f};
        auto card = std::make_shared<Kestrune::CardRuntime>(c);
        view->PopulateWithInfo(card, false);
        // The card view may come without a button, so one is added when needed; otherwise the
        // existing one is reused and its listeners replaced.
        auto* button = view->gameObject()->GetComponent<engine::Button>();
        if (!button) button = view->gameObject()->AddComponent<engine::Button>();
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([card] {
            if (BaseScene* scene = Controller().scene())
                scene->OpenPopup<PopupFullCardInfo>("PopUpCardInfo", [card](PopupFullCardInfo* popup) {
                    if (popup) popup->PopulateWithCardInfo(card);
                });
        });
    }
}

// Opens a warning and sends the kick request just when its button is pressed. Leaving the warning
// another way sends nothing.
void PopupPlayerInfo::Kick() {
    BaseScene* scene = Controller().scene();
    if (!scene) return;
    engine::Ref<PopupPlayerInfo> self(this);
    scene->OpenPopup<PopupOneButton>("PopupOneButton", [self](PopupOneButton* popup) {
        if (!popup) return;
        if (popup->ExitButton) popup->ExitButton->gameObject()->SetActive(true);
        if (popup->buttonText) popup->buttonText->text = Controller().GetTranslate("Continue");
        if (popup->Message)
            popup->Message->text = "<color=red>" +
                                   Controller().GetTranslate("This player will be kicked from Gild. Want to continue?") +
                                   "</color>";
        if (!popup->button) return;
        // Two separate references are needed: the warning closes itself, while the profile behind
        // it may have gone in the meantime, in which case no request is sent.
        engine::Ref<PopupOneButton> alert(popup);
        popup->button->onClickEvent.AddListener([self, alert] {
            if (alert) alert->Close();
            if (self) self->SendGuildAction("KickGuildMember.do");
        });
    });
}

// Posts one guild action about the shown player; the endpoint alone tells a kick from an
// acceptance or a rejection, as the request carries just the member's id. Without a player there
// is nobody to act on, so it returns.
void PopupPlayerInfo::SendGuildAction(const std::string& endpoint) {
    if (!player) return;
    auto request = std::make_shared<Kestrune::GuildMemberRequest>();
    request->memberID = player->PlayerId;
    // If the popup is closed before the answer comes, the action has still been sent, but the hook
    // is not called. The same holds when Success is false or unreadable.
    engine::Ref<PopupPlayerInfo> self(this);
    Kestrune::IOManager::Instance().SendNewRequest<EmptyResponse>(
        endpoint, request, [self](std::shared_ptr<EmptyResponse> answer) {
            if (self && Kestrune::IOManager::ReadBooleanText(answer->Success).value_or(false)) AfterGuildAction(*self);
        });
}

namespace Kestrune {

// Nothing opens until the server has answered, so a profile does not appear with empty fields
// first. The options travel along to decide which guild buttons are shown.
void OpenOtherPlayerProfile(int playerID, const std::string& playerName, ProfileGuildOptions options) {
    auto request = std::make_shared<EnemyArmyRequestData>();
    request->playerID = playerID;
    request->playerName = playerName;
    // The guild popup may be closed before the answer arrives. Wrapped in a Ref now, it reaches
    // PopulateForGuild as null in that case, which the raw pointer inside options could not do.
    engine::Ref<Popup> guild(options.popupGuild);
    IOManager::Instance().SendNewRequest<OtherPlayerResponse>(
        "api/ShowOtherPlayer", request, [options, guild](std::shared_ptr<OtherPlayerResponse> answer) {
            // An answer without player data opens nothing. With onlyOnSuccess the answer must also
            // report success; otherwise the data alone is enough.
            if (!answer->Other) return;
            if (options.onlyOnSuccess && !IOManager::ReadBooleanText(answer->Success).value_or(false)) return;
            // Asked for now, not when the request was sent, since the scene may have changed while
            // waiting.
            BaseScene* scene = GameController::Instance().scene();
            if (!scene) return;
            std::shared_ptr<OtherPlayer> other = answer->Other;
            scene->OpenPopup<PopupPlayerInfo>("PopupPlayerInfo", [other, options, guild](PopupPlayerInfo* popup) {
                if (popup)
                    popup->PopulateForGuild(*other, options.canBeKicked, options.canBeAcceptedOrRejected, guild.Get());
            });
        });
}

namespace {

namespace ui = UiBuild;

// Places a label and its bar on one line around a common point. For Level at {0, 760} the label
// lands at x -330 and the bar at x 120, both at y 760.
IndicatingBar* StatBar(engine::GameObject* parent, const char* name, const char* label, engine::Vector2 at) {
    AccountPopups::AddLabel(parent, (std::string(name) + "Label").c_str(), {at.x - 330, at.y}, {300, 70}, label, 38);
    auto* bar = IndicatingBar::Build(parent, name, false);
    bar->transform()->localPosition = {at.x + 120, at.y, 0};
    return bar;
}

// A horizontal strip whose tiles keep their own size, 12 units apart. Trophies and cards are both
// laid out this way.
engine::Transform* Row(engine::GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size) {
    auto* go = ui::Child(parent, name, at, size);
    auto* row = go->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 12;
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    return go->transform();
}

// Builds the popup's object tree without player data; texts stay empty until PopulateForGuild
// fills them.
engine::GameObject* BuildPopupPlayerInfo() {
    auto* root = engine::GameObject::CreateUI("PopupPlayerInfo");
    auto* popup = root->AddComponent<PopupPlayerInfo>();
    engine::Button* close = nullptr;
    auto* window = AccountPopups::BuildWindow(popup, root, {1400, 2300}, "Player", &close);
    popup->closeButton = close;
    popup->playerName = AccountPopups::AddLabel(window, "PlayerName", {0, 900}, {1200, 90}, "", 56);
    popup->level = StatBar(window, "Level", "Level", {0, 760});
    popup->vipLevel = StatBar(window, "Vip", "VIP", {0, 660});
    popup->powerForGuilds = StatBar(window, "PowerForGuilds", "Power", {0, 560});

    // Badge, name and rank must stay direct children of this object, because PopulateForGuild
    // shows or hides the name's parent as the whole guild block.
    auto* guild = ui::Child(window, "Guild", {0, 400}, {1300, 200});
    popup->guildBadge = ui::AddImage(ui::Child(guild, "GuildBadge", {-520, 0}, {150, 150}), engine::Color::white(), false);
    popup->guildName = AccountPopups::AddLabel(guild, "GuildName", {100, 40}, {900, 70}, "", 44);
    popup->guildRank = AccountPopups::AddLabel(guild, "GuildRank", {100, -40}, {900, 60}, "", 36);

    // trophiesContent's third ancestor is the whole section.
    auto* trophies = ui::Child(window, "Trophies", {0, 130}, {1300, 280});
    AccountPopups::AddLabel(trophies, "TrophiesTitle", {0, 110}, {1200, 60}, "Trophies", 40);
    auto* scroll = ui::Child(trophies, "Scroll", {0, -30}, {1300, 200});
    auto* viewport = ui::Child(scroll, "Viewport", {0, 0}, {1300, 200});
    popup->trophiesContent = Row(viewport, "Content", {0, 0}, {1300, 200});
    popup->trophyTile = engine::Resources::Load("Widgets/ResourceIcon");

    AccountPopups::AddLabel(window, "CardsTitle", {0, -80}, {1200, 60}, "Cards", 40);
    popup->cardsContent = Row(window, "Cards", {0, -400}, {1300, 560});
    popup->cardTile = engine::Resources::Load("Cards/CardFull_UI");

    popup->sendMailButton = AccountPopups::AddButton(window, "SendMail", {-420, -850}, "Write", {380, 140});
    popup->kickFromGuild = AccountPopups::AddButton(window, "Kick", {0, -850}, "Kick", {380, 140});
    popup->ConfirmButton = AccountPopups::AddButton(window, "Accept", {-220, -1000}, "Accept", {380, 120});
    popup->CancelButton = AccountPopups::AddButton(window, "Reject", {220, -1000}, "Reject", {380, 120});
    auto* note = AccountPopups::AddLabel(window, "BottomText", {0, -700}, {1200, 70}, "Wants to join your guild", 36);
    popup->bottomText = note->gameObject();
    // The guild controls start hidden, so a profile offers them just when PopulateForGuild is told
    // the viewer may use them.
    for (auto* go : {popup->kickFromGuild->gameObject(), popup->ConfirmButton->gameObject(),
                     popup->CancelButton->gameObject(), popup->bottomText.Get()})
        go->SetActive(false);

    // The army view covers the main view; each view has the button that switches to the other.
    engine::Ref<PopupPlayerInfo> self(popup);
    AccountPopups::AddButton(window, "ShowArmy", {420, -850}, "Army", {380, 140})
        ->onClick.AddPersistentListener([self] { if (self) self->SwitchToArmy(); });
    popup->ArmyInfo = ::Orvenna_Main::Scripts::GUI::ArmyInfo::Build(window, "ArmyInfo");
    // Gives the army view a background of its own, as it lies over the main view.
    ui::AddImage(popup->ArmyInfo->gameObject(), ui::kWindow);
    AccountPopups::AddButton(popup->ArmyInfo->gameObject(), "ShowMain", {0, -980}, "Back", {380, 120})
        ->onClick.AddPersistentListener([self] { if (self) self->SwitchToMain(); });
    popup->ArmyInfo->gameObject()->SetActive(false);
    return root;
}

}  // namespace

// Makes the popup loadable by name and lets the guild screens open a member's profile through the
// hook, passing on what the viewer may do with that member.
void RegisterPopupPlayerInfoTemplate() {
    engine::Resources::Register("_Popups/PopupPlayerInfo", BuildPopupPlayerInfo);
    GuildLinks::OpenMemberProfile.Install(
        [](std::shared_ptr<GuildMember> member, bool canKick, bool canAcceptOrReject, PopupGuild* guildPopup) {
            if (!member) return;
            // The options are filled by position: kick, accept or reject, guild popup. Reordering
            // the fields of ProfileGuildOptions would change which permission is granted.
            OpenOtherPlayerProfile(member->PlayerID, member->Name,
                                   {canKick, canAcceptOrReject, guildPopup});
        });
}

}  // namespace Kestrune
