/*
 * Shows one arena with its counters, rewards and enemy rows, and runs the actions on it.
 * PopulateWithInfo draws the panel from Arena and listens to its PlayerState; when that state
 * reports a change, Call drops the listener and fills the panel again, so data updates reach the
 * view without a direct call. The berserk mode lives in the preferences and is sent to the enemy
 * rows through arenaModeChanged, which changes their cost and battle request. RefreshThen updates
 * arenas from the server before a popup opens. ArenaEnemyUI rows also show siege defenders, by a
 * second fill that makes no battle request.
 */
#include "arena/SingleArena.h"

#include <algorithm>

#include "arena/ArenaPopups.h"
#include "arena/ArenaScene.h"
#include "battle/BattleStarter.h"
#include "campaign/worlds/BossWidgets.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/login/AccountPopups.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupOneButton.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "model/arena/ArenaRuntime.h"
#include "model/config/GameConfiguration.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"
#include "model/player/TimerRuntime.h"
#include "social/ChatManager.h"
#include "widgets/PopupUseItem.h"
#include "widgets/RewardIconUI.h"

namespace Kestrune {
namespace {

GameController& Controller() { return GameController::Instance(); }

// Gives the object above this one, or null for a null argument or an object without a parent, so
// callers can test a single result.
engine::GameObject* GameObjectParentOf(const engine::Component* of) {
    auto* parent = of ? of->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}
engine::GameObject* GameObjectParentOf(const engine::GameObject* of) {
    auto* parent = of ? of->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

bool VipOpensBerserk() {
    const auto& vip = Player::Instance().currentVipLevel;
    return vip && vip->OpenArenaBerserk;
}

// Null means the player holds no entry under that key. The pointer is shared with the player's own
// store, so a popup or counter given it refers to the same object.
std::shared_ptr<ResourceRuntime> Owned(const std::string& key) {
    const auto* found = Player::Instance().namedResources.Find(key);
    return found ? *found : nullptr;
}

std::shared_ptr<TimerRuntime> PlayerTimer(const std::string& id) {
    for (const auto& timer : Player::Instance().Timers)
        if (timer && timer->ID == id) return timer;
    return nullptr;
}

// Leaves the image as it is when the name is empty or no picture is found, so a row keeps its
// earlier picture instead of turning blank. With card set the card pictures are searched,
// otherwise the icons.
void ShowIconArt(engine::Image* image, const std::string& artName, bool card) {
    auto* graphics = Controller().graphics();
    if (!image || !graphics || artName.empty()) return;
    ImageArt art = card ? graphics->GetCardImageUI(artName) : graphics->GetIconUI(artName);
    if (art.picture) image->sprite = art.picture;
}

// The bless or series-bonus icon takes its material while its timer runs; `handle` is the view's
// listener of the last fill, replaced so that refills do not pile listeners up.
void FollowBonus(engine::Image* icon, ::Orvenna_Main::TimerUI* view, const std::string& timerId, engine::MaterialPtr on,
                 engine::ListenerHandle& handle) {
    auto timer = PlayerTimer(timerId);
    if (!timer || !icon) return;
    icon->material = timer->TimeRemain() > 0 ? on : nullptr;
    if (!view) return;
    view->PopulateWithInfo(timer, true);
    view->onValueChangedDelegate.RemoveListener(handle);
    engine::Ref<engine::Image> shown(icon);
    // The listener reads the remaining time again at each change, so the material can go off
    // without a new fill: a remaining time of 5 gives the material, 0 gives none.
    handle = view->onValueChangedDelegate.AddListener([shown, timer, on] {
        if (shown) shown->material = timer->TimeRemain() > 0 ? on : nullptr;
    });
}

}  // namespace

// Binds the buttons whose action is the same whichever arena is shown. The rewards, place and
// berserk buttons are bound in PopulateWithInfo and CheckBonuses, which replace their listeners at
// a refill. Buttons left unset are skipped.
void SingleArenaManager::Start() {
    engine::Ref<SingleArenaManager> self(this);
    auto bind = [self](engine::Button* button, void (SingleArenaManager::*action)()) {
        if (button) button->onClick.AddListener([self, action] {
            if (self) (self.Get()->*action)();
        });
    };
    bind(homeButton.Get(), &SingleArenaManager::OnHomeClick);
    bind(refreshButton.Get(), &SingleArenaManager::OnRefreshClick);
    bind(blessButton.Get(), &SingleArenaManager::AddBlessButtonOnClick);
    bind(seriaBonusButton.Get(), &SingleArenaManager::AddSeriaBonusButtonOnClick);
    bind(restoreBonusButton.Get(), &SingleArenaManager::RestoreBonusButtonOnClick);
    bind(berserkInfoButton.Get(), &SingleArenaManager::BerserkInfoButtonOnClick);
}

void SingleArenaManager::OnEnable() {
    auto& chat = ChatManager::Instance();
    // The scene that last showed the chat (the city) is gone by now.
    if (!chat.scene) chat.scene = GameController::Instance().scene();
    chat.ShowChat(true);
}

void SingleArenaManager::OnDisable() {
    // Also runs while the scene goes away: no chat client is made for it then.
    if (auto* chat = ChatManager::Find()) chat->ShowChat(false);
}

bool SingleArenaManager::isBerserk() const { return Preferences::Current().GetInt("BerserkArenaMode") > 0; }

void SingleArenaManager::setIsBerserk(bool value) {
    // Berserk is stored as 1 if the VIP level opens it; otherwise -1 is stored, which isBerserk
    // reads as off because it asks for a value above zero. The write comes before the event, so
    // listeners that read the preference find it updated.
    Preferences::Current().SetInt("BerserkArenaMode", value && VipOpensBerserk() ? 1 : -1);
    arenaModeChanged.Invoke(value);
}

// Runs when the listened state reports a change. The listener is removed before the refill, which
// adds a new one to whatever state the arena holds by then.
void SingleArenaManager::Call() {
    if (listenedState_) listenedState_->StateChanged.RemoveListener(stateListener_);
    listenedState_ = nullptr;
    PopulateWithInfo(Arena);
}

// Redraws the panel for an arena, and may run many times for the same one, so lists are emptied
// and listeners replaced rather than piled up. The arena has to carry a PlayerState, with its
// Power set when there is a next reward. A null arena is stored and the widgets are left alone.
void SingleArenaManager::PopulateWithInfo(std::shared_ptr<ArenaRuntime> arena) {
    // Enemy rows of the last fill listen here and are destroyed further down; clearing first
    // leaves the event to the new rows.
    arenaModeChanged.RemoveAllListeners();
    Arena = std::move(arena);
    if (!Arena) return;
    if (arenaName) arenaName->SetText(Arena->ArenaName);
    if (arenaTimer) arenaTimer->PopulateWithInfo(Arena->RemainingTime, false);
    // One listener at a time, whichever arena was shown before.
    if (listenedState_) listenedState_->StateChanged.RemoveListener(stateListener_);
    listenedState_ = Arena->PlayerState;
    engine::Ref<SingleArenaManager> self(this);
    stateListener_ = listenedState_->StateChanged.AddListener([self] {
        if (self) self->Call();
    });

    const auto& nearest = Arena->PlayerState->NearestReward;
    if (nearestCount) nearestCount->SetText(nearest ? std::to_string(nearest->Count) : "");
    if (nearestItems)
        for (int i = 0; i < nearestItems->childCount(); ++i) engine::Object::Destroy(nearestItems->GetChild(i)->gameObject());
    CheckBonuses();
    if (nearest && nearestItems)
        for (const ResourceData& data : nearest->Rewards)
            if (auto* icon = RewardIconUI::Build(nearestItems->gameObject(), "NearestReward"))
                icon->PopulateWithInfo(std::make_shared<ResourceRuntime>(data));
    // Shown again whenever the power is below the next reward, so a later fill follows the standing.
    const bool reached = nearest && Arena->PlayerState->Power->EffectiveValue() >= nearest->Count;
    // With a next reward at 500, a power of 499 shows the reward icons and a power of 500 shows
    // the collected label. Without a next reward both are hidden.
    if (nearestItems) nearestItems->gameObject()->SetActive(nearest && !reached);
    if (nearestCollected) nearestCollected->SetActive(reached);

    ShowRewardMarker();
    if (allRewardsButton) {
        allRewardsButton->onClick.RemoveAllListeners();
        allRewardsButton->onClick.AddListener([self] {
            if (!self) return;
            // The popup opens after the server has answered, so it lists rewards from refreshed
            // data. The panel and its scene are tested again at that point, since they may be gone
            // by the time the answer comes.
            self->RefreshThen([self] {
                BaseScene* at = self ? self->scene.Get() : nullptr;
                if (!at) return;
                std::shared_ptr<ArenaRuntime> shown = self->Arena;
                at->OpenPopup<PopupArenaRewards>("PopupArenaRewards", [self, shown](PopupArenaRewards* popup) {
                    if (!popup) return;
                    popup->PopulateWithInfo(shown->Rewards.PowerRewards, shown);
                    if (popup->tabs && popup->tabs->currentTab)
                        popup->tabs->SetActiveWithSameContent(popup->tabs->currentTab->gameObject());
                    // Claims made in the popup can change HasClaimableReward, so the marker is
                    // read again on closing.
                    popup->onClosePopup.AddListener([self] {
                        if (self) self->ShowRewardMarker();
                    });
                });
            });
        });
    }

    if (enemyList) {
        for (ArenaEnemyUI* row : enemyList->gameObject()->GetComponentsInChildren<ArenaEnemyUI>(true))
            engine::Object::Destroy(row->gameObject());
        // Rows are 20 narrower than the list's parent: 1340 gives 1320. A width of 0 means there
        // is no rect to measure, and rows keep their template width.
        const float width = enemyList->parent() && enemyList->parent()->gameObject()->rectTransform()
                                ? enemyList->parent()->gameObject()->rectTransform()->sizeDelta.x - 20
                                : 0;
        const engine::Template row = enemyTemplate ? enemyTemplate : engine::Resources::Load(ArenaEnemyUI::kTemplate);
        const bool berserk = isBerserk();
        for (const Enemy& enemy : Arena->PlayerState->Enemies) {
            auto* view = engine::Instantiate<ArenaEnemyUI>(row, enemyList.Get());
            if (!view) break;
            if (auto* rect = view->gameObject()->rectTransform(); rect && width > 0) rect->sizeDelta.x = width;
            view->PopulateWithInfo(enemy, Arena, berserk, arenaModeChanged);
        }
    }

    if (powerCounter) powerCounter->PopulateWithCustomStatInfo(Arena->PlayerState->Power);
    if (placeCounter) placeCounter->PopulateWithCustomStatInfo(Arena->PlayerState->Place);
    if (winsCounter) winsCounter->PopulateWithCustomStatInfo(Arena->PlayerState->Wins);
    if (lossesCounter) lossesCounter->PopulateWithCustomStatInfo(Arena->PlayerState->Losses);
    if (placeCounter) {
        auto* button = placeCounter->gameObject()->GetComponent<engine::Button>();
        if (!button) button = placeCounter->gameObject()->AddComponent<engine::Button>();
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (!self) return;
            self->RefreshThen([self] {
                BaseScene* at = self ? self->scene.Get() : nullptr;
                if (!at) return;
                std::shared_ptr<ArenaRuntime> shown = self->Arena;
                at->OpenPopup<PopupLeadBoard>("PopupLeadBoard", [shown](PopupLeadBoard* popup) {
                    if (popup) popup->PopulateWithInfo(shown);
                });
            });
        });
    }
    if (itemCounter) {
        // Two different lookups: the config says whether the item type exists, the player's
        // resources whether there is an entry to count. The counter is shown when both succeed.
        const bool known = Player::Instance().config().FindItemType(Arena->BattleForItem) != nullptr;
        auto item = Owned(Arena->BattleForItem);
        itemCounter->gameObject()->SetActive(known && item);
        if (known && item) itemCounter->PopulateWithCustomResourceInfo(item);
    }
}

void SingleArenaManager::ShowRewardMarker() {
    if (rewardBower) rewardBower->SetActive(Arena && Arena->HasClaimableReward());
}

// Asks the server for the current arena, applies the arenas in a successful answer and then runs
// the callback. A refused answer still runs it, so the popup opens with the data already held.
// Without an arena nothing is sent and the callback is dropped.
void SingleArenaManager::RefreshThen(std::function<void()> then) {
    if (!Arena) return;
    auto request = std::make_shared<ArenaRefreshRequest>();
    request->arenaID = Arena->ArenaID;
    request->isPast = Arena->isPast;
    IOManager::Instance().SendNewRequest<ShowArenasResponse>(
        "/api/ShowArenaSingle", request, [then](std::shared_ptr<ShowArenasResponse> answer) {
            if (IOManager::ReadBooleanText(answer->Success).value_or(false))
                for (const ArenaData& data : answer->Arenas)
                    if (auto arena = FindArena(data.ArenaID, data.IsPast)) arena->UpdateArenaData(data, data.IsPast);
            if (then) then();
        });
}

// Redraws both bonus icons and the berserk controls. It runs at a fill, after a mode switch and on
// a tap of the use button in an item popup, as these can change what the icons and the button
// should show.
void SingleArenaManager::CheckBonuses() {
    FollowBonus(blessIcon.Get(), blessTimer.Get(), "BLESSED_TIME", blessMaterial, blessListener_);
    FollowBonus(seriesBonusIcon.Get(), seriesBonusTimer.Get(), "ARENA_SERIES_BONUS_EXPIRED", seriesBonusMaterial,
                bonusListener_);
    const bool berserk = isBerserk();
    if (berserkButton) {
        berserkButton->interactable = VipOpensBerserk();
        if (auto* image = berserkButton->gameObject()->GetComponent<engine::Image>())
            image->material = berserk ? nullptr : berserkButtonMaterial;
        berserkButton->onClick.RemoveAllListeners();
        engine::Ref<SingleArenaManager> self(this);
        berserkButton->onClick.AddListener([self] {
            if (!self) return;
            // The mode is switched first, because CheckBonuses reads the stored mode. From off
            // with the VIP right, a tap stores 1, the rows get true and the label turns to
            // "Normal".
            self->setIsBerserk(!self->isBerserk());
            self->CheckBonuses();
        });
    }
    // The label names the mode a tap leads to, not the present one.
    if (modeText) modeText->SetText(Controller().GetTranslate(berserk ? "Normal" : "Berserk"));
    if (multiplierText && Arena) multiplierText->SetText("x" + std::to_string(Arena->BattleBerserkPowerMod));
}

void SingleArenaManager::OnHomeClick() { Controller().LoadScene("City"); }

// Opens the buy-and-use popup for an item of the player; without an entry under the key or without
// a scene nothing happens. A tap on use runs CheckBonuses if there is a timer to follow or the
// caller asks for it with alwaysRecheck.
void SingleArenaManager::OpenItemPopup(const std::string& key, ::Orvenna_Main::TimerUI* timerView, bool alwaysRecheck) {
    auto item = Owned(key);
    BaseScene* at = scene.Get();
    if (!item || !at) return;
    std::shared_ptr<TimerRuntime> timer = timerView ? timerView->Timer : nullptr;
    engine::Ref<SingleArenaManager> self(this);
    at->OpenPopup<PopupUseItem>("PopupUseItem", [item, timer, alwaysRecheck, self](PopupUseItem* popup) {
        if (!popup) return;
        popup->PopulateWithInfo(item, item->description, "", UseItemTypes::BUY_AND_USE);
        if (popup->Message)
            popup->Message->SetText(item->description + "<br>" + Controller().GetTranslate("Use it to activate Bonus!"));
        if (timer && popup->Timer) popup->Timer->PopulateWithInfo(timer, true);
        if ((timer || alwaysRecheck) && popup->UseButton)
            popup->UseButton->onClick.AddListener([self] {
                if (self) self->CheckBonuses();
            });
    });
}

void SingleArenaManager::AddBlessButtonOnClick() {
    engine::Log::Write("Arena: player timers " + std::to_string(Player::Instance().Timers.size()));
    OpenItemPopup("Bless", blessTimer.Get(), false);
}
void SingleArenaManager::AddSeriaBonusButtonOnClick() { OpenItemPopup("Seria bonus", seriesBonusTimer.Get(), false); }
// No timer view is passed for this item, so alwaysRecheck is true; with false the bonus icons
// would not be redrawn on use.
void SingleArenaManager::RestoreBonusButtonOnClick() { OpenItemPopup("Restore seria bonus", nullptr, true); }

void SingleArenaManager::BerserkInfoButtonOnClick() {
    BaseScene* at = scene.Get();
    if (!at) return;
    at->OpenPopup<PopupOneButton>("PopupWithMascote", [](PopupOneButton* popup) {
        if (!popup) return;
        if (popup->Title) popup->Title->SetText(Controller().GetTranslate("Berserk Mode on Arena"));
        if (popup->Message) popup->Message->SetText(Controller().GetTranslate("BerserkHelp"));
        // The popup may be closed or destroyed in another way before the tap, so both are tested
        // and Close is not called twice.
        engine::Ref<PopupOneButton> shown(popup);
        if (popup->button)
            popup->button->onClickEvent.AddListener([shown] {
                if (shown && !shown->IsClosed()) shown->Close();
            });
    });
}

void SingleArenaManager::OnRefreshClick() {
    BaseScene* at = scene.Get();
    if (!at || !Arena) return;
    engine::Ref<SingleArenaManager> self(this);
    const int price = Arena->RefreshCost;
    at->OpenPopup<PopupUseItem>("PopupUseItem", [self, price](PopupUseItem* popup) {
        if (!popup) return;
        popup->PopulateWithInfoForCustomBuy(
            Controller().GetTranslate("You will receive 3 new enemies and at least 1 from them will be Arena Defender."), price);
        engine::Ref<PopupUseItem> confirm(popup);
        if (!popup->UseButton) return;
        popup->UseButton->onClick.AddListener([self, confirm] {
            if (!self || !self->Arena) return;
            auto request = std::make_shared<ArenaRefreshRequest>();
            request->arenaID = self->Arena->ArenaID;
            // The answer is applied to the arena the tap was made for, even if the panel shows
            // another one when it arrives.
            std::shared_ptr<ArenaRuntime> shown = self->Arena;
            IOManager::Instance().SendNewRequest<ArenaRefreshRespone>(
                "/api/RefreshArena", request, [shown, confirm](std::shared_ptr<ArenaRefreshRespone> answer) {
                    if (answer->Arena) shown->UpdateArenaData(*answer->Arena, false);
                    if (confirm && !confirm->IsClosed()) confirm->Close();
                });
        });
    });
}

// ---- ArenaEnemyUI

void ArenaEnemyUI::ShowTexts() {
    if (nameText) nameText->SetText(enemy.Name);
    if (powerForWinText) powerForWinText->SetText("+" + std::to_string(enemy.powerForWin));
    if (attackText) attackText->SetText(std::to_string(enemy.Attack));
    if (healthText) healthText->SetText(std::to_string(enemy.Health));
}

// Turns an enemy into row texts, an opponent for the battle and a request naming it. The row just
// subscribes to berserkMode and does not unsubscribe, so the event's owner clears it before the
// next fill.
void ArenaEnemyUI::PopulateWithInfo(const Enemy& shown, std::shared_ptr<ArenaRuntime> shownArena, bool isBerserk,
                                    engine::Event<bool>& berserkMode) {
    enemy = shown;
    arena = std::move(shownArena);
    ShowTexts();
    opponent_ = OpponentData{};
    opponent_.Attack = enemy.Attack;
    opponent_.Health = enemy.Health;
    opponent_.ID = enemy.Id;
    opponent_.Squads = enemy.Squads;
    opponent_.Type = enemy.Type;
    opponent_.GraphicPartName = enemy.Image;
    opponent_.Name[Player::Instance().config().Localisation] = enemy.Name;
    if (itemIcon && arena) {
        const ResourceStatic* type = Player::Instance().config().FindItemType(arena->BattleForItem);
        itemIcon->gameObject()->SetActive(type != nullptr);
        if (type) ShowIconArt(itemIcon.Get(), type->GraphicPartName, false);
    }
    if (enemy.State != EnemyState::NEW) {
        const bool won = enemy.State == EnemyState::WIN;
        if (fightButton) fightButton->gameObject()->SetActive(false);
        if (Win) Win->SetActive(won);
        if (Loose) Loose->SetActive(!won);
        // The template hides the holder of both labels, so turning on a label is not enough to
        // make it visible.
        if (GameObjectParentOf(won ? Win.Get() : Loose.Get())) GameObjectParentOf(won ? Win.Get() : Loose.Get())->SetActive(true);
    }
    ShowIconArt(avatar.Get(), enemy.Image, true);

    request = std::make_shared<ArenaBattleRequest>();
    if (auto army = Player::Instance().defaultArmy()) request->armyIndex = army->armyId;
    request->enemyType = enemy.Type;
    request->enemyID = enemy.Id;
    request->arenaID = arena ? arena->ArenaID : 0;
    request->arenaBerserk = berserk_;
    request->arenaEnemyRank = enemy.Rank;
    engine::Ref<ArenaEnemyUI> self(this);
    if (fightButton) {
        fightButton->onClick.RemoveAllListeners();
        fightButton->onClick.AddListener([self] {
            if (!self) return;
            auto starter = std::dynamic_pointer_cast<BattleStarter>(Controller().BattleStarter);
            if (!starter) {
                engine::Log::Write("Arena: no battle launcher; the fight does not start");
                return;
            }
            // The request is read at the tap, so a mode switch made after the fill is included.
            starter->StartArenaBattle(*self->request, self->opponent_);
        });
    }
    if (infoButton) infoButton->onClick.RemoveAllListeners();
    // Has to follow the request, which was built with the earlier berserk_: this writes the passed
    // mode into it and sets the cost and the row picture.
    UpdateMode(isBerserk);
    berserkMode.AddListener([self](bool mode) {
        if (self) self->UpdateMode(mode);
    });
}

// Fills the row for a defender by way of an Enemy, so the same texts are shown. No request, arena
// or fight listener is set here; the siege hook hands the button to its caller instead.
void ArenaEnemyUI::PopulateWithInfo(const Defender& defender) {
    enemy = Enemy{};
    enemy.Attack = defender.Attack;
    enemy.Health = defender.Health;
    enemy.Id = defender.ID;
    enemy.Image = defender.GraphicPartName;
    const auto* name = defender.Name.Find(Player::Instance().config().Localisation);
    enemy.Name = name ? *name : "";
    enemy.State = defender.Defeated ? EnemyState::WIN : EnemyState::NEW;
    enemy.Type = "D";
    ShowTexts();
    if (powerForWinText) powerForWinText->SetText("+0");
    if (itemIcon) itemIcon->gameObject()->SetActive(false);
    if (enemy.State == EnemyState::WIN) {
        if (auto* holder = GameObjectParentOf(fightButton.Get())) holder->SetActive(false);
        if (Win) Win->SetActive(true);
        if (Loose) Loose->SetActive(false);
        if (auto* holder = GameObjectParentOf(Win.Get())) holder->SetActive(true);
    }
    auto* graphics = Controller().graphics();
    if (avatar && graphics) avatar->sprite = graphics->GetCardImage(enemy.Image, false).picture;
}

// The mode is stored even before a request exists. For a BattleCost of 1 and a BattleBerserkCost
// of 3, true shows 3 and false shows 1; the request is changed too, so the price shown and the
// battle sent agree.
void ArenaEnemyUI::UpdateMode(bool isBerserk) {
    berserk_ = isBerserk;
    if (request) request->arenaBerserk = isBerserk;
    if (costText && arena) costText->SetText(std::to_string(isBerserk ? arena->BattleBerserkCost : arena->BattleCost));
    if (rowImage) rowImage->sprite = isBerserk ? berserkPicture : normalPicture;
}

// An empty optional says the row has no ArenaEnemyUI; a null button inside a filled optional says
// the row was drawn but has no button. The caller can tell the two apart.
void ArenaEnemyUI::InstallSiegeRows() {
    SiegeHooks::PopulateDefenderRow.Install(
        [](engine::GameObject* row, const Defender& defender) -> std::optional<engine::Button*> {
            auto* view = row ? row->GetComponent<ArenaEnemyUI>() : nullptr;
            if (!view) return std::nullopt;
            view->PopulateWithInfo(defender);
            return view->fightButton.Get();
        });
}

void ArenaEnemyUI::RegisterTemplate() {
    engine::Resources::Register(kTemplate, [] {
        namespace ui = UiBuild;
        auto* root = ui::Child(nullptr, "ArenaEnemyUI", {0, 0}, {1300, 230});
        auto* row = root->AddComponent<ArenaEnemyUI>();
        row->rowImage = ui::AddImage(root, {0.24f, 0.17f, 0.13f, 1});
        row->avatar = ui::AddImage(ui::Child(root, "avatar", {-560, 0}, {170, 200}), engine::Color::white(), false);
        row->nameText = ui::AddText(ui::Child(root, "nameText", {-250, 55}, {420, 70}), "", 42);
        row->powerForWinText = ui::AddText(ui::Child(root, "powerForWin", {30, 55}, {140, 70}), "", 40);
        row->attackText = ui::AddText(ui::Child(root, "attack", {-330, -50}, {160, 60}), "", 36);
        row->healthText = ui::AddText(ui::Child(root, "health", {-150, -50}, {160, 60}), "", 36);
        row->itemIcon = ui::AddImage(ui::Child(root, "itemIcon", {60, -50}, {60, 60}), engine::Color::white(), false);
        row->costText = ui::AddText(ui::Child(root, "cost", {150, -50}, {120, 60}), "", 36);
        // FightArea and Result lie on the same spot and hold the button and the labels. The fills
        // reach these holders through GameObjectParentOf, so the button and the labels must stay
        // directly below them.
        auto* fightArea = ui::Child(root, "FightArea", {480, 0}, {300, 200});
        row->fightButton = AccountPopups::AddButton(fightArea, "Fight", {0, 0}, "Fight", {260, 130});
        auto* result = ui::Child(root, "Result", {480, 0}, {300, 200});
        auto* win = ui::Child(result, "Win", {0, 0}, {280, 100});
        ui::AddText(win, "Win", 44);
        auto* lose = ui::Child(result, "Loose", {0, 0}, {280, 100});
        ui::AddText(lose, "Lost", 44);
        win->SetActive(false);
        lose->SetActive(false);
        result->SetActive(false);
        row->Win = win;
        row->Loose = lose;
        row->infoButton = AccountPopups::AddButton(root, "Info", {280, 55}, "i", {80, 80});
        return root;
    });
}

}  // namespace Kestrune
