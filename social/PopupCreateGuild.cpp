/*
 * Lets the player name a guild, pick its badge and see its cost, then creates it on the server.
 * Start builds the badge and cost tiles and enables the create button only if the costs are
 * covered. The tiles themselves hold the state: the selected one in Bages gives the badge, and the
 * stats of the cost bars feed ResourcesCheck. A tap goes through the name check, the creation
 * request, the admission policy request and a refresh of the player's state, after which the hall
 * is redrawn and the popup closes.
 */
#include "social/PopupCreateGuild.h"

#include <set>

#include "core/art/GraphicCollection.h"
#include "core/bundles/AssetBundle.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/login/AccountPopups.h"
#include "core/net/IOManager.h"
#include "core/popups/OneButtonAlert.h"
#include "core/popups/PopupOneButton.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "model/player/Player.h"
#include "records/GuildRecords.h"
#include "social/GuildScene.h"
#include "social/GuildUiBuild.h"

using Kestrune::GameController;
using Kestrune::IOManager;
using Kestrune::Player;

namespace {
constexpr const char* kTileTemplate = "Widgets/ResourceIcon";
}

void PopupCreateGuild::Start() {
    Popup::Start();
    engine::Ref<PopupCreateGuild> self(this);
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            if (self) self->Close();
        });
    MakeBadges();
    MakeCosts();
    if (createButton) {
        // Must follow MakeCosts, because the check reads the bars it creates; with none it would
        // find nothing lacking.
        createButton->interactable = ResourcesCheck();
        createButton->onClick.AddListener([self] {
            if (self) self->OnCreateClick();
        });
    }
}

UI_ResourceIcon* PopupCreateGuild::AddBadgeTile(const std::string& graphicName) {
    auto* tile = engine::Instantiate<UI_ResourceIcon>(tileTemplate ? tileTemplate : engine::Resources::Load(kTileTemplate),
                                                      contentGrid.Get());
    if (!tile) return nullptr;
    tile->gameObject()->name = graphicName.empty() ? "Badge" : graphicName;
    tile->transform()->localScale = {1.85f, 1.85f, 1};
    if (auto* bar = tile->indicator.Get()) {
        if (bar->NameText) bar->NameText->gameObject()->SetActive(false);
        if (bar->ProgressText) bar->ProgressText->gameObject()->SetActive(false);
        Kestrune::GuildUi::ShowBadge(bar->Icon.Get(), graphicName);
    }
    tile->ShowBackground(false);
    if (tile->Shine) tile->Shine->transform()->localScale = {0.65f, 0.55f, 1};
    engine::Ref<UI_ResourceIcon> ref(tile);
    if (tile->button)
        tile->button->onClick.AddListener([ref] {
            // Selecting the tile sets the state CreateNewGuild looks for; no badge name is stored
            // on the side.
            if (ref) ref->SetActive(true, false);
        });
    // The name is kept beside its tile because that pair is how the selected tile is turned back
    // into a badge name for the request.
    Bages.emplace_back(ref, graphicName);
    return tile;
}

void PopupCreateGuild::MakeBadges() {
    if (!contentGrid) return;
    auto* graphics = GameController::Instance().graphics();
    // Only a bundle already in memory is used; nothing is loaded here.
    auto bundle = graphics ? Kestrune::AssetBundle::FindLoaded(graphics->badgesBundle) : nullptr;
    if (bundle) {
        std::set<std::string> seen;
        // A name gets a tile if it loads as a sprite and has not appeared before, so other assets
        // in the bundle are passed over and repeats give one tile.
        for (const std::string& name : bundle->GetAllAssetNames())
            if (bundle->LoadSprite(name) && seen.insert(name).second) AddBadgeTile(name);
    }
    if (Bages.empty()) {
        // No badge art at hand: the built-in badge stands in and the server picks the badge.
        engine::Log::Write("PopupCreateGuild: the badge bundle is not loaded; a placeholder badge stands in");
        AddBadgeTile("");
    }
    // The first badge starts selected, so a player who taps none still sends a choice.
    if (auto* first = Bages.front().first.Get()) first->SetActive(true, false);
}

// Each bar holds the price as its value and the player's stock as its maximum, which is the
// comparison ResourcesCheck makes.
void PopupCreateGuild::MakeCosts() {
    if (!resourcesGrid) return;
    Player& player = Player::Instance();
    for (const Kestrune::ResourceData& cost : player.guild.NeedCost) {
        auto* tile = engine::Instantiate<UI_ResourceIcon>(
            tileTemplate ? tileTemplate : engine::Resources::Load(kTileTemplate), resourcesGrid.Get());
        if (!tile || !tile->indicator) continue;
        IndicatingBar* bar = tile->indicator.Get();
        tile->gameObject()->name = cost.Type;
        if (bar->NameText) bar->NameText->gameObject()->SetActive(false);
        auto stat = std::make_shared<Kestrune::Stat>(cost.Amount);
        // The price may be above the stock. If the value were held down to the maximum, a shortage
        // could not show.
        stat->mayExceed = true;
        bar->PopulateWithVirtualResourceInfo(std::make_shared<Kestrune::ResourceRuntime>(cost), stat);
        tile->ShowBackground(false);
        const auto* owned = player.namedResources.Find(cost.Type);
        // A resource the player has no entry for counts as 0 owned.
        stat->SetMaxValue(owned && *owned ? (*owned)->Amount() : 0);
    }
}

bool PopupCreateGuild::ResourcesCheck() const {
    if (!resourcesGrid) return true;
    // A price of 500 with 300 owned gives a maximum of 300 below a value of 500, so the check
    // fails; exactly 500 owned passes. Bars without a stat are skipped.
    for (auto* bar : resourcesGrid->gameObject()->GetComponentsInChildren<IndicatingBar>(true))
        if (bar->stat && bar->stat->MaxValue() < bar->stat->EffectiveValue()) return false;
    return true;
}

void PopupCreateGuild::OnCreateClick() {
    const std::string name = nameField ? nameField->text() : std::string();
    // A refused name sends nothing and leaves the popup open. Without a current scene the alert is
    // left out, but the name is refused all the same.
    if (!Kestrune::AccountPopups::IsNameAccepted(name)) {
        if (BaseScene* scene = GameController::Instance().scene())
            Kestrune::OpenOneButtonAlert(
                *scene, "PopupOneButton", {.message = Kestrune::AccountPopups::kNameRefused, .buttonText = "OK"},
                [](PopupOneButton& popup) { popup.Close(); }, {.translate = true});
        return;
    }
    engine::Ref<PopupCreateGuild> self(this);
    CreateNewGuild([self](bool ok) {
        if (!ok) return;  // the common handling has shown the server's refusal; the inputs stay
        // The hall draws from the player's guild, so the player's state has to be fetched before
        // the redraw.
        IOManager::Instance().UpdatePlayerState([self](bool) {
            // The player may have moved to another scene by now, so the cast picks out the hall
            // only if it is current. It is redrawn even when the popup is already gone.
            if (auto* hall = dynamic_cast<GuildScene*>(GameController::Instance().scene())) hall->PopulateWithInfo();
            if (self) self->Close();
        });
    });
}

// Sends two requests in turn with the same request object, which the first callback keeps alive
// for the second. isOk may be empty; otherwise an answer leads to one call, with false after a
// refused creation and true after the policy request is answered.
void PopupCreateGuild::CreateNewGuild(std::function<void(bool)> isOk) {
    auto request = std::make_shared<Kestrune::NewGuildRequest>();
    request->guildID = 0;
    request->newName = nameField ? nameField->text() : std::string();
    // The first selected tile decides. With none selected, graphicPartName keeps its initial
    // value.
    for (const auto& [tile, graphicName] : Bages)
        if (tile && tile->isSelected) {
            request->graphicPartName = graphicName;
            break;
        }
    request->freeJoin = false;
    request->onlyInvites = false;
    IOManager::Instance().SendNewRequest<Kestrune::ShowGuildResponse>(
        "/CreateNewGuild.do", request, [request, isOk](std::shared_ptr<Kestrune::ShowGuildResponse> created) {
            // A missing or unreadable Success is taken as a refusal.
            const bool ok = IOManager::ReadBooleanText(created->Success).value_or(false);
            // The policy belongs to a guild that exists: after a refusal there is none to set it on.
            if (!ok) {
                if (isOk) isOk(false);
                return;
            }
            IOManager::Instance().SendNewRequest<Kestrune::ShowGuildResponse>(
                "/ChangeGuildAdmissionPolicy.do", request, [isOk](std::shared_ptr<Kestrune::ShowGuildResponse>) {
                    // The guild exists by this point, so true is reported without reading this
                    // answer.
                    if (isOk) isOk(true);
                });
        });
}

void PopupCreateGuild::RegisterTemplate() {
    engine::Resources::Register("_Popups/PopupCreateGuild", [] {
        namespace ui = Kestrune::UiBuild;
        auto* root = engine::GameObject::CreateUI("PopupCreateGuild");
        auto* popup = root->AddComponent<PopupCreateGuild>();
        auto* window = Kestrune::GuildUi::BuildWindow(popup, root, {1400, 2000}, "Create Guild");
        popup->closeButton = Kestrune::AccountPopups::AddButton(window, "closeButton", {600, 900}, "X", {130, 130});
        popup->nameField = Kestrune::AccountPopups::AddInputField(window, "GuildName", {0, 700}, "Guild name");
        auto* badges = ui::Child(window, "contentGrid", {0, 150}, {1300, 900});
        auto* grid = badges->AddComponent<engine::GridLayoutGroup>();
        // Cells of the unscaled tile; the spacing makes room for its 1.85 scale.
        grid->cellSize = {130, 162};
        // A scaled tile is 130 * 1.85 = 240.5 wide and 162 * 1.85 = 299.7 high. Cells repeat every
        // 130 + 120 = 250 across and 162 + 140 = 302 down, so neighbours do not overlap. Changing
        // the scale in AddBadgeTile means changing this too.
        grid->spacing = {120, 140};
        popup->contentGrid = badges->transform();
        auto* costs = ui::Child(window, "resourcesGrid", {0, -500}, {1300, 320});
        auto* row = costs->AddComponent<engine::GridLayoutGroup>();
        // Five costs fit in one row: 5 * 240 + 4 * 20 = 1280 of the 1300 available.
        row->cellSize = {240, 300};
        row->spacing = {20, 0};
        popup->resourcesGrid = costs->transform();
        popup->tileTemplate = engine::Resources::Load(kTileTemplate);
        popup->createButton = Kestrune::AccountPopups::AddButton(window, "createButton", {0, -850}, "Create");
        return root;
    });
}
