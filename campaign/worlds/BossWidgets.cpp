/*
 * Shows bosses and siege defenders and turns presses into battles. Each PopulateWithInfo copies
 * model values into the widgets that are present and wires the buttons; BossRequest then describes
 * the fight and Fight hands it to the controller's battle starter. The two list popups empty their
 * content before adding rows, and close after a row's fight is requested. The templates built at
 * the end supply the rows and popups, joined by their resource paths.
 */
#include "campaign/worlds/BossWidgets.h"

#include "battle/BattleStarter.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "campaign/worlds/WorldsLayout.h"
#include "model/campaign/BossRuntime.h"
#include "model/campaign/Location.h"
#include "model/player/Player.h"
#include "model/player/TimerRuntime.h"
#include "widgets/RewardIconUI.h"

namespace Kestrune {

// The result has three cases: no value means the row was not filled and the caller writes a plain
// line; a null button means it was filled but has no fight button; otherwise the button is the
// row's own.
engine::Hook<std::optional<engine::Button*>(engine::GameObject*, const Defender&)> SiegeHooks::PopulateDefenderRow(
    std::string("Siege: the defender row is not filled as an enemy row (not built yet: the arena)"));

namespace {

constexpr const char* kBossRowPath = "_graphic/Worlds/SingleBossPrefab";
constexpr const char* kDefenderRowPath = "_graphic/Worlds/DefenderRow";

// Goes from the last child to the first, so the remaining indexes hold even if a child leaves the
// parent at once. Each is switched off first, so that an old row is not seen beside the new ones
// should its removal come later.
void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        child->SetActive(false);
        engine::Object::Destroy(child);
    }
}

// Leaves the image as it is when no picture is found. A picture without a material keeps the
// material the image already had.
void ShowCardPicture(engine::Image* image, const std::string& name) {
    GraphicCollection* art = GameController::Instance().graphics();
    if (!image || !art) return;
    ImageArt found = art->GetCardImageUI(name);
    if (!found.picture) return;
    image->sprite = found.picture;
    if (found.material) image->material = found.material;
}

engine::Button* EnsureButton(engine::GameObject* go) {
    auto* button = go->GetComponent<engine::Button>();
    return button ? button : go->AddComponent<engine::Button>();
}

// Does nothing without a battle starter. The boss panel passes its full opponent data; the popup
// rows pass null, so their battle is prepared from the request alone.
void Fight(const BattleRequest& request, const OpponentData* opponent) {
    auto launcher = GameController::Instance().BattleStarter;
    if (!launcher) return;
    if (opponent) launcher->PrepareBattle(request, *opponent);
    else launcher->PrepareBattle(request);
}

engine::Text* Label(engine::GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size, float font) {
    return UiBuild::AddText(UiBuild::Child(parent, name, at, size), "", font);
}

}  // namespace

BattleRequest BossRequest(int enemyID, const std::string& enemyType) {
    BattleRequest request;
    // Without a default army the request keeps its initial armyIndex.
    if (auto army = Player::Instance().defaultArmy()) request.armyIndex = army->armyId;
    request.enemyID = enemyID;
    request.enemyType = enemyType;
    return request;
}

void SingleBossPrefab::PopulateWithInfo(std::shared_ptr<BossRuntime> boss) {
    if (!boss) return;
    if (Name) Name->SetText(boss->Name);
    if (Health) Health->SetText(std::to_string(boss->Health));
    if (ATK) ATK->SetText(std::to_string(boss->Attack));
    ShowCardPicture(Picture.Get(), boss->GraphicPartName);
    if (TimerUi) TimerUi->PopulateWithInfo(boss->Timer, false);
}

void PopupAvailableBosses::PopulateWithInfo(const std::vector<std::shared_ptr<BossRuntime>>& bosses) {
    DestroyChildren(Content.Get());
    engine::Ref<PopupAvailableBosses> self(this);
    for (const auto& boss : bosses) {
        // A boss that is null or not present gets no row, and without a row template or a content
        // parent the list stays empty.
        if (!boss || !boss->IsPresent() || !rowPrefab || !Content) continue;
        auto* row = engine::Instantiate<SingleBossPrefab>(rowPrefab, Content.Get());
        if (!row) continue;
        row->transform()->SetAsLastSibling();
        row->transform()->localScale = {1.4f, 1.4f, 1.4f};
        row->PopulateWithInfo(boss);
        // The listener copies the id, so it does not keep the boss object alive.
        const int id = boss->ID;
        EnsureButton(row->gameObject())->onClick.AddListener([self, id] {
            Fight(BossRequest(id, "B"), nullptr);
            if (self) self->Close();
        });
    }
    if (CloseButton) {
        // Filling the popup again would otherwise add this listener a second time.
        CloseButton->onClick.RemoveAllListeners();
        CloseButton->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
}

void BossPanelUI::PopulateWithInfo(std::shared_ptr<BossRuntime> boss) {
    // Stored before the null test: a null boss clears the remembered one, while the texts and the
    // previous fight listener stay.
    bossRuntime = boss;
    if (!boss) return;
    if (Name) Name->SetText(boss->Name);
    if (Attack) Attack->SetText(std::to_string(boss->Attack));
    if (Health) Health->SetText(std::to_string(boss->Health));
    // Starts from empty data, so no field that is left unset below can carry over from the boss
    // shown before.
    _data = OpponentData{};
    _data.Attack = boss->Attack;
    _data.Health = boss->Health;
    _data.ID = boss->ID;
    _data.Squads = boss->data.Squads;
    _data.Type = boss->data.Type;
    _data.GraphicPartName = boss->GraphicPartName;
    // The boss has one plain name, which is filed under the configured language.
    _data.Name.Set(Player::Instance().config().Localisation, boss->Name);
    // The panel counts the boss's CooldownTimer, whereas the row in the boss list shows its Timer.
    if (timerUi) timerUi->PopulateWithInfo(boss->CooldownTimer, false);
    if (blocker) blocker->SetActive(!boss->Available);
    ShowCardPicture(Avatar.Get(), boss->GraphicPartName);
    request = BossRequest(boss->ID, boss->data.Type);
    if (ItemIcon) ItemIcon->gameObject()->SetActive(false);
    if (CostForFight) CostForFight->gameObject()->SetActive(false);
    engine::Ref<BossPanelUI> self(this);
    if (FightButton) {
        FightButton->onClick.RemoveAllListeners();
        // Reads request and _data at the moment of the press, so it fights the boss filled in
        // last. The pointer refers to the panel's own member, hence the test of self first.
        FightButton->onClick.AddListener([self] {
            if (self) Fight(self->request, &self->_data);
        });
    }
    if (infoButton) {
        infoButton->onClick.RemoveAllListeners();
        infoButton->onClick.AddListener([] {});
    }
}

void PopupSiege::PopulateWithInfo(std::shared_ptr<Location> location) {
    DestroyChildren(Content.Get());
    engine::Ref<PopupSiege> self(this);
    // A null location still has the old rows removed above and the close button wired below; the
    // list is simply empty.
    if (location && rowPrefab && Content)
        for (const Defender& defender : location->Defenders) {
            engine::GameObject* row = engine::Instantiate(rowPrefab, Content.Get());
            if (!row) continue;
            row->transform()->SetAsLastSibling();
            const std::optional<engine::Button*> enemyRow = SiegeHooks::PopulateDefenderRow(row, defender);
            // Puts name and strength into the row's first text: attack 5 and health 12 read as the
            // name followed by "5 / 12".
            if (!enemyRow)
                if (auto* name = row->GetComponentInChildren<engine::Text>())
                    name->SetText(Player::Instance().config().Localised(defender.Name) + "  " +
                                  std::to_string(defender.Attack) + " / " + std::to_string(defender.Health));
            const int id = defender.ID;
            // One closure serves both the row and its inner button. It requests the battle before
            // closing, and needs the popup only for the closing.
            auto fight = [self, id] {
                Fight(BossRequest(id, "D"), nullptr);
                if (self) self->Close();
            };
            EnsureButton(row)->onClick.AddListener(fight);
            // The enemy row's own fight button would take the press and do nothing: it fights too.
            if (enemyRow && *enemyRow) (*enemyRow)->onClick.AddListener(fight);
        }
    if (CloseButton) {
        CloseButton->onClick.RemoveAllListeners();
        CloseButton->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
}

void FinalBossUI::PopulateWithInfo(std::shared_ptr<BossRuntime> shown) {
    boss = std::move(shown);
    if (!boss) return;
    // An empty name is replaced by a fixed title, while an empty graphic name below keeps the
    // template's icon.
    if (Name) Name->SetText(boss->Name.empty() ? "SuperBoss" : boss->Name);
    if (!boss->GraphicPartName.empty() && BossIcon)
        if (GraphicCollection* art = GameController::Instance().graphics()) {
            ImageArt icon = art->GetIconUI(boss->GraphicPartName);
            if (icon.picture) BossIcon->sprite = icon.picture;
        }
    if (!cardsBar || !rewardPrefab) return;
    for (const auto& reward : boss->Reward) {
        engine::GameObject* copy = engine::Instantiate(rewardPrefab, cardsBar.Get(), false);
        if (!copy) continue;
        copy->transform()->localScale = {0.7f, 0.7f, 0.7f};
        // A copy without a RewardIconUI on its root stays as the template shows it.
        if (auto* icon = copy->GetComponent<RewardIconUI>()) icon->PopulateWithInfo(reward);
    }
}

namespace {

engine::GameObject* BuildBossRow() {
    auto* root = UiBuild::Child(nullptr, "SingleBossPrefab", {0, 0}, {900, 200});
    UiBuild::AddImage(root, UiBuild::kButton);
    auto* row = root->AddComponent<SingleBossPrefab>();
    row->Picture = UiBuild::AddImage(UiBuild::Child(root, "Picture", {-360, 0}, {160, 160}), engine::Color::white(), false);
    row->Name = Label(root, "Name", {0, 50}, {500, 70}, 44);
    row->ATK = Label(root, "ATK", {-100, -50}, {200, 60}, 36);
    row->Health = Label(root, "Health", {120, -50}, {200, 60}, 36);
    row->TimerUi = ::Orvenna_Main::TimerUI::Build(root, "Timer");
    // Moved after the build, because Build takes only the parent and the name here.
    row->TimerUi->transform()->localPosition = {340, 0, 0};
    return root;
}

engine::GameObject* BuildBossesPopup() {
    auto* root = engine::GameObject::CreateUI("PopupAvailableBosses");
    auto* popup = root->AddComponent<PopupAvailableBosses>();
    auto* window = PopupFrame::Build(popup, root, {1100, 1500});
    UiBuild::AddText(UiBuild::Child(window, "Title", {0, 650}, {1000, 100}), "Bosses", 60);
    popup->Content = UiBuild::Child(window, "Content", {0, 0}, {1000, 1100})->transform();
    WorldsLayout::Column(popup->Content->gameObject(), 40);
    // Loads the row template while the popup is being built, so that path must be registered by
    // then.
    popup->rowPrefab = engine::Resources::Load(kBossRowPath);
    popup->CloseButton = PopupFrame::AddButton(window, "CloseButton", {0, -650}, "Close");
    return root;
}

// Has a single label, since PopupSiege writes the name and both numbers as one line into the first
// text it finds.
engine::GameObject* BuildDefenderRow() {
    auto* root = UiBuild::Child(nullptr, "DefenderRow", {0, 0}, {900, 150});
    UiBuild::AddImage(root, UiBuild::kButton);
    Label(root, "Name", {0, 0}, {860, 120}, 40);
    return root;
}

engine::GameObject* BuildSiegePopup() {
    auto* root = engine::GameObject::CreateUI("PopupSiege");
    auto* popup = root->AddComponent<PopupSiege>();
    auto* window = PopupFrame::Build(popup, root, {1400, 1500});
    popup->Content = UiBuild::Child(window, "Content", {0, 0}, {1340, 1100})->transform();
    WorldsLayout::Column(popup->Content->gameObject(), 30);
    UiBuild::AddText(UiBuild::Child(window, "Title", {0, 650}, {1000, 100}), "Defenders", 60);
    // Decided when the popup is built: an enemy row registered after that is not picked up by this
    // popup, which keeps the plain defender row.
    const bool enemyRows = engine::Resources::IsRegistered(SiegeHooks::kEnemyRowPath);
    popup->rowPrefab = engine::Resources::Load(enemyRows ? SiegeHooks::kEnemyRowPath : kDefenderRowPath);
    popup->CloseButton = PopupFrame::AddButton(window, "CloseButton", {0, -650}, "Close");
    engine::Ref<PopupSiege> self(popup);
    popup->CloseButton->onClick.AddPersistentListener([self] {
        if (self) self->Close();
    });
    return root;
}

}  // namespace

// The row templates come before the popups that load them, so the order holds even if a popup were
// built as soon as it is registered.
void RegisterBossWidgetTemplates() {
    engine::Resources::Register(kBossRowPath, BuildBossRow);
    engine::Resources::Register(kDefenderRowPath, BuildDefenderRow);
    engine::Resources::Register("_Popups/PopupAvailableBosses", BuildBossesPopup);
    // No screen opens the defender list; its template name is ours.
    engine::Resources::Register("_Popups/PopupSiege", BuildSiegePopup);
}

}  // namespace Kestrune
