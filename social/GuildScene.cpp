/*
 * Runs the guild hall: it shows the player's guild or an offer to create one, and sends the guild
 * list, leave and refresh requests. PopulateWithInfo redraws the hall from
 * Player::Instance().guild, so that record must be up to date before the call. The list and
 * refresh requests open a loading popup first and close it when they end. Scenes and popups can be
 * gone by the time an answer arrives, so callbacks hold them by ref and test them. ShowDefenders
 * swaps the hall for the shards panel.
 */
#include "social/GuildScene.h"

#include <string>
#include <vector>

#include "campaign/CityTargets.h"
#include "cards/BossPlatform.h"
#include "cards/DefenderShards.h"
#include "core/controller/GameController.h"
#include "core/controller/SceneBuild.h"
#include "core/controller/UiBuild.h"
#include "core/controller/UiFade.h"
#include "core/login/AccountPopups.h"
#include "core/net/IOManager.h"
#include "core/popups/OneButtonAlert.h"
#include "core/popups/PopupLoading.h"
#include "core/popups/PopupOneButton.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "model/player/Player.h"
#include "records/GuildRecords.h"
#include "social/ChatLine.h"
#include "social/GuildUiBuild.h"
#include "social/PopupCreateGuild.h"
#include "social/PopupGuild.h"
#include "social/PopupGuildList.h"
#include "social/profile/PopupPlayerInfo.h"

using Kestrune::GameController;
using Kestrune::IOManager;
using Kestrune::Player;

namespace {

// Accepts a null button and returns null when there is no text below it, so callers test the
// result.
engine::Text* LabelOf(engine::Button* button) {
    return button ? button->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void Bind(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace

void GuildScene::Awake() {
    BaseScene::Awake();
    // Keeps the button's own picture, because PopulateWithInfo overwrites it with the guild's
    // badge and needs it back once the player has no guild.
    if (_createButton)
        if (auto* image = _createButton->gameObject()->GetComponent<engine::Image>()) createSprite_ = image->sprite;
}

// Wires the Home, leave, list and defenders buttons, whose actions stay the same. The create
// button is left to PopulateWithInfo, since its action depends on the guild.
void GuildScene::Start() {
    engine::Ref<GuildScene> self(this);
    Bind(HomeButton.Get(), [] { GameController::Instance().LoadScene("City"); });
    Bind(_leaveGuildButton.Get(), [self] { if (self) self->ConfirmLeave(); });
    Bind(_allGuilds.Get(), [self] { if (self) self->ShowAllGuilds(); });
    Bind(_defenders.Get(), [self] { if (self) self->ShowDefenders(); });
    PopulateWithInfo();
}

void GuildScene::PopulateWithInfo() {
    HideDefenders();
    const GuildShort& guild = Player::Instance().guild;
    const int id = guild.Id;
    if (_leaveGuildButton) _leaveGuildButton->gameObject()->SetActive(id > 0);
    if (!_createButton) return;
    if (engine::Text* label = LabelOf(_createButton.Get()))
        label->SetText(id <= 0 ? GameController::Instance().GetTranslate("Create Guild") : Kestrune::ChatLine::EscapeMarkup(guild.Name));
    auto* image = _createButton->gameObject()->GetComponent<engine::Image>();
    if (id > 0) Kestrune::GuildUi::ShowBadge(image, guild.GraphicPartName);
    else if (image) image->sprite = createSprite_;
    // The listener captures the id by value, so it is replaced on each call. After leaving guild 7
    // the id is 0 and a click must open PopupCreateGuild; the old listener, if kept, would open
    // guild 7 as well.
    _createButton->onClick.RemoveAllListeners();
    engine::Ref<GuildScene> self(this);
    _createButton->onClick.AddListener([self, id] {
        if (!self) return;
        if (id <= 0) self->OpenPopup<PopupCreateGuild>("PopupCreateGuild");
        else PopupGuild::ShowGuild(id);
    });
}

// updatedGuild runs only when the answer holds a guild that Guild::Create accepts. Otherwise the
// loading popup closes and the caller hears nothing.
void GuildScene::UpdateMyGuild(std::function<void(std::shared_ptr<Kestrune::Guild>)> updatedGuild) {
    OpenPopup<PopupLoading>("PopupLoading", [updatedGuild](PopupLoading* loading) {
        engine::Ref<PopupLoading> shown(loading);
        auto request = std::make_shared<Kestrune::GuildRequest>();
        request->guildID = Player::Instance().guild.Id;
        IOManager::Instance().SendNewRequest<Kestrune::ShowGuildResponse>(
            "ShowGuildData.do", request, [shown, updatedGuild](std::shared_ptr<Kestrune::ShowGuildResponse> answer) {
                // Closed before the answer is examined, so an answer without a guild cannot leave
                // the loading popup up.
                if (shown && !shown->IsClosed()) shown->Close();
                if (!answer->Guild) return;
                auto guild = Kestrune::Guild::Create(*answer->Guild);
                if (guild && updatedGuild) updatedGuild(guild);
            },
            false,
            [shown] {
                if (shown && !shown->IsClosed()) shown->Close();
            });
    });
}

void GuildScene::ShowAllGuilds() {
    engine::Ref<GuildScene> self(this);
    OpenPopup<PopupLoading>("PopupLoading", [self](PopupLoading* loading) {
        engine::Ref<PopupLoading> shown(loading);
        IOManager::Instance().SendNewRequest<Kestrune::ShowGuildsResponse>(
            "/ShowGuilds.do", std::make_shared<SimpleData>(), [self, shown](std::shared_ptr<Kestrune::ShowGuildsResponse> answer) {
                if (shown && !shown->IsClosed()) shown->Close();
                if (!self || !answer->Guilds) return;
                // The answer is captured as a shared pointer, which keeps the list's data alive
                // until the popup has opened.
                self->OpenPopup<PopupGuildList>("PopupGuildList", [answer](PopupGuildList* list) {
                    if (list) list->PopulateWithInfo(answer);
                });
            },
            false,
            [shown] {
                if (shown && !shown->IsClosed()) shown->Close();
            });
    });
}

void GuildScene::ShowGuildShop() {
    std::vector<std::string> shops{"guildShop"};
    // A player in a guild gets both lists, guildShop and guildFee; one without gets guildShop
    // alone.
    if (Player::Instance().guild.Id > 0) shops.push_back("guildFee");
    if (!engine::Resources::IsRegistered(std::string(POPUPSFOLDER) + "PopupShop")) {
        engine::Log::Write("Guild: the guild shop is not shown (not built yet: the shop)");
        return;
    }
    OpenPopup<Popup>("PopupShop", [shops](Popup* shop) {
        if (shop) Kestrune::CityHooks::PopulateWithShopByList(shop, shops, "");
    });
}

void GuildScene::ShowDefenders() {
    if (_UICanvas) {
        engine::Ref<GuildScene> self(this);
        // The hall and its background are switched off only when the fade has finished, or the
        // fade would not be seen.
        Kestrune::FadeGroup(_UICanvas.Get(), 0, 0.35f).OnComplete([self] {
            if (!self) return;
            if (self->_UICanvas) self->_UICanvas->gameObject()->SetActive(false);
            if (self->_background) self->_background->SetActive(false);
        });
        // Input stops at once, so a button of the fading hall cannot be pressed.
        _UICanvas->interactable = false;
        _UICanvas->blocksRaycasts = false;
    }
    if (_shardsPanel) _shardsPanel->SetActive(true);
    if (_shardsCanvas) {
        Kestrune::FadeGroup(_shardsCanvas.Get(), 1, 0.35f);
        _shardsCanvas->interactable = true;
        _shardsCanvas->blocksRaycasts = true;
    }
    if (!_shardsClose) return;
    engine::Ref<GuildScene> self(this);
    _shardsClose->onClick.AddListener([self] {
        if (!self) return;
        // The finished opening fade left the hall object inactive, so it is activated before it
        // fades back in.
        if (auto* ui = self->_UICanvas.Get()) {
            ui->gameObject()->SetActive(true);
            Kestrune::FadeGroup(ui, 1, 0.5f);
            ui->interactable = true;
            ui->blocksRaycasts = true;
        }
        if (auto* shards = self->_shardsCanvas.Get()) {
            Kestrune::FadeGroup(shards, 0, 0.5f);
            shards->interactable = false;
            shards->blocksRaycasts = false;
        }
        if (self->_background) self->_background->SetActive(true);
        if (self->_shardsPanel) self->_shardsPanel->SetActive(false);
    });
}

void GuildScene::HideDefenders() {
    if (_shardsPanel) _shardsPanel->SetActive(false);
}

// The request goes out only from the alert's callback, with the player's own id as memberID.
void GuildScene::ConfirmLeave() {
    engine::Ref<GuildScene> self(this);
    auto& controller = GameController::Instance();
    Kestrune::OpenOneButtonAlert(
        *this, "PopupOneButton",
        {.message = "<color=red>" +
                    controller.GetTranslate("Please confirm that you want to leave your Guild. Want to continue?") +
                    "</color>",
         .buttonText = controller.GetTranslate("Continue")},
        [self](PopupOneButton& popup) {
            popup.Close();
            auto request = std::make_shared<Kestrune::GuildMemberRequest>();
            request->memberID = Player::Instance().playerId;
            IOManager::Instance().SendNewRequest<EmptyResponse>("LeaveGuild.do", request, [self](std::shared_ptr<EmptyResponse> answer) {
                // Success arrives as text; one that does not read as a boolean counts as a
                // refusal, and the hall stays unchanged.
                if (!IOManager::ReadBooleanText(answer->Success).value_or(false)) return;
                // The player's state is fetched first, since PopulateWithInfo reads the guild from
                // it; drawn straight away, the hall would still show the guild just left. The flag
                // passed back is ignored, so the hall is redrawn whatever its value.
                IOManager::Instance().UpdatePlayerState([self](bool) {
                    if (self) self->PopulateWithInfo();
                });
            });
        });
}

void GuildScene::RegisterScene() {
    // A kick, accept or reject done from the hall shows at once: the guild is fetched again, its
    // popup refilled, and the profile closes. Elsewhere the profile stays as it is.
    PopupPlayerInfo::AfterGuildAction.Install([](PopupPlayerInfo& profile) {
        auto* hall = dynamic_cast<GuildScene*>(profile.parentScene.Get());
        if (!hall) return;
        // The fetch outlives this call, so the profile is held by ref. If no guild comes back, the
        // popup is not refilled and the profile stays open.
        engine::Ref<PopupPlayerInfo> shown(&profile);
        hall->UpdateMyGuild([shown](std::shared_ptr<Kestrune::Guild> guild) {
            if (!shown) return;
            // The guild popup may be gone by now; the cast then gives null and only the profile
            // closes.
            if (auto* guildPopup = dynamic_cast<PopupGuild*>(shown->guildPopup.Get())) guildPopup->PopulateWithInfo(guild);
            if (!shown->IsClosed()) shown->Close();
        });
    });
    // The builder creates the hall in code and stores its parts in the scene's fields, which
    // Start, PopulateWithInfo and ShowDefenders work through.
    engine::SceneManager::Register("GuildScene", [](engine::Scene&) {
        namespace ui = Kestrune::UiBuild;
        using Kestrune::AccountPopups::AddButton;
        Kestrune::SceneBuild::Frame frame;
        auto* scene = Kestrune::SceneBuild::BuildScene<GuildScene>("GuildScene", &frame);
        auto* background = ui::Stretched(frame.panel, "Background");
        ui::AddImage(background, {0.1f, 0.09f, 0.12f, 1}, false);
        scene->_background = background;

        auto* hall = ui::Stretched(frame.panel, "Hall");
        scene->_UICanvas = hall->AddComponent<engine::CanvasGroup>();
        ui::AddText(ui::Child(hall, "Title", {0, 1100}, {900, 120}), "Guild Hall", 70);
        scene->HomeButton = AddButton(hall, "HomeButton", {-560, 1180}, "Home", {240, 120});
        scene->_createButton = AddButton(hall, "_createButton", {0, 500}, "Create Guild", {700, 400});
        scene->_leaveGuildButton = AddButton(hall, "_leaveGuildButton", {0, 100}, "Leave Guild");
        scene->_allGuilds = AddButton(hall, "_allGuilds", {0, -150}, "All Guilds");
        scene->_guildShop = AddButton(hall, "_guildShop", {0, -400}, "Guild Shop");
        scene->_defenders = AddButton(hall, "_defenders", {0, -650}, "Defenders");
        engine::Ref<GuildScene> self(scene);
        scene->_guildShop->onClick.AddPersistentListener([self] {
            if (self) self->ShowGuildShop();
        });

        // The stage of the defender popup: camera 0 is the hall's view.
        auto* stage = BossPlatform::Build(scene->gameObject(), "BossPlatform", 3);
        stage->SetCamera(0);
        auto* shards = DefenderShards::Build(frame.panel, "DefenderShards");
        shards->BossPlatform = stage;
        // ShowDefenders fades, closes and switches the shards panel through these three fields, so
        // the scene keeps them although DefenderShards builds the parts.
        scene->_shardsCanvas = shards->shardsPanelCanvas;
        scene->_shardsClose = shards->closeButton;
        scene->_shardsPanel = shards->gameObject();
        // The hall is shown first; ShowDefenders activates this object when it is wanted.
        shards->gameObject()->SetActive(false);
    });
}
