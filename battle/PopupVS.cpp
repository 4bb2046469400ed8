/*
 * Runs the popup shown before a fight. PopulateWithInfo writes the opponent's texts at once, hides
 * the fight button and starts two downloads: one for the portrait, one for the cards and any boss
 * model. When the second ends, the army bar is built and the fight button appears. Pressing an
 * army goes through OnArmyPressed, which sets the player's default army and rewires the edit
 * button. OnFight and CloseLoading share loading_ and awaitingStart_ to keep the loading popup in
 * step with this one. Callbacks hold a Ref, because the popup may be gone when they run.
 */
#include "battle/PopupVS.h"

#include <string>
#include <vector>

#include "armies/ArmyPreviewPopups.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "core/popups/PopupLoading.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "model/player/Player.h"
#include "widgets/NumberFormat.h"

using Kestrune::GameController;
using Kestrune::Player;

namespace {

// Null for an index outside the list: with three armies, 2 gives the last one, while 3 and -1 give
// null. The sign is tested before the cast to size_t, which would turn -1 into a huge number.
std::shared_ptr<Kestrune::Army> ArmyAt(int index) {
    const auto& armies = Player::Instance().Armies;
    return index >= 0 && index < int(armies.size()) ? armies[size_t(index)] : nullptr;
}

}  // namespace

void PopupVS::Awake() {
    Popup::Awake();
    armyButtons.clear();
}

void PopupVS::PopulateWithInfo(const Kestrune::OpponentData& data) {
    Kestrune::NumberFormat numbers;
    numbers.groupSeparator = " ";
    if (OpponentName && !data.Name.empty()) {
        // A name with no entry for the player's language clears the text, while a record with no
        // names at all leaves the text as it was.
        const std::string* name = data.Name.Find(Player::Instance().config().Localisation);
        OpponentName->SetText(name ? *name : std::string());
    }
    // The black tint shows the portrait as a silhouette until its art arrives; the download
    // callback fades it to white over one second.
    if (OpponentAvatar) OpponentAvatar->color = engine::Color::black();
    if (fightButton) fightButton->gameObject()->SetActive(false);
    if (OpponentAttack) OpponentAttack->SetText(numbers.Format(data.Attack));
    if (OpponentLife) OpponentLife->SetText(numbers.Format(data.Health));

    auto* graphics = GameController::Instance().graphics();
    // With no graphics collection there is nothing to download, so the armies and the fight button
    // show straight away and the portrait stays black.
    if (!graphics) {
        ActivateArmiesButtons();
        if (fightButton) fightButton->gameObject()->SetActive(true);
        return;
    }
    engine::Ref<PopupVS> self(this);
    // Copied because data is only a reference and may no longer exist when the download ends.
    const std::string picture = data.GraphicPartName;
    graphics->UpdateBundles(graphics->cardsImagesBundle + picture, [self, picture](bool) {
        PopupVS* popup = self.Get();
        // Looked up again instead of capturing the earlier pointer, which may be out of date by
        // the time this runs.
        auto* art = GameController::Instance().graphics();
        if (!popup || !popup->OpponentAvatar || !art) return;
        auto image = art->GetCardImageUI(picture);
        if (image.picture) {
            popup->OpponentAvatar->sprite = image.picture;
            popup->OpponentAvatar->material = image.material;
        }
        engine::Tweens::ColorTo(popup->OpponentAvatar.Get(), engine::Color::white(), 1.0f);
    });
    // The record's runtime type decides whether a boss model is needed, so a BossData must arrive
    // here by reference and not sliced into a plain OpponentData.
    DownloadFightArt(data, dynamic_cast<const Kestrune::BossData*>(&data) != nullptr);
}

// Uses the graphics collection without a null test, so it may be called only after the check in
// PopulateWithInfo.
void PopupVS::DownloadFightArt(const Kestrune::OpponentData& data, bool isBoss) {
    auto* graphics = GameController::Instance().graphics();
    std::vector<std::string> bundles;
    if (auto army = Player::Instance().defaultArmy())
        for (const auto& card : army->Cards()) {
            const std::string name = graphics->cardsImagesBundle + card->GraphicPartName();
            // Cards whose bundle the manifest does not list are left out of the request; with no
            // manifest, every card is.
            if (graphics->Manifest && graphics->Manifest->Contains(name)) bundles.push_back(name);
        }
    if (isBoss) bundles.push_back(graphics->bossesPrefabsBundle + data.GraphicPartName);
    engine::Ref<PopupVS> self(this);
    // The result flag is ignored: a failed download still opens the way to the fight.
    graphics->UpdateBundles(bundles, [self](bool) {
        PopupVS* popup = self.Get();
        if (!popup) return;
        popup->ActivateArmiesButtons();
        if (popup->fightButton) popup->fightButton->gameObject()->SetActive(true);
    });
}

void PopupVS::ActivateArmiesButtons() {
    armyButtons.clear();
    const Player& player = Player::Instance();
    auto preferred = player.defaultArmy();
    // The army id doubles as a place on the bar and is compared with the loop index below; without
    // a default army, place 0 is used.
    const int remembered = preferred ? preferred->armyId : 0;
    auto* bar = playerArmiesSwitchBar.Get();
    if (!bar) return;
    bar->ClearBar();
    engine::Ref<PopupVS> self(this);
    // With MaxArmies 5 and ArmiesAmount 3, places 0 to 2 get working buttons labelled 1 to 3, and
    // places 3 and 4 get locked ones that never enter armyButtons.
    for (int i = 0; i < player.MaxArmies; ++i) {
        const std::string label = std::to_string(i + 1);
        if (i >= player.ArmiesAmount) {
            bar->AddButton(label, true, {});
            continue;
        }
        engine::Button* button = bar->AddButton(label, false, [self, i, remembered] {
            if (PopupVS* popup = self.Get()) popup->OnArmyPressed(i, remembered);
        });
        armyButtons[i] = button;
        if (i == remembered && button) bar->SetActive(button);
    }
    // Invoking the click takes the same path as a real press, so the preview and the edit button
    // are set up too. If the default place is locked there is no entry and nothing is pressed.
    auto it = armyButtons.find(remembered);
    if (it != armyButtons.end() && it->second) it->second->onClick.Invoke();
}

// index is the army just pressed; rememberedIndex is the one that was the default when the bar was
// built, and it stays the same across presses.
void PopupVS::OnArmyPressed(int index, int rememberedIndex) {
    auto army = ArmyAt(index);
    if (editArmy && army) editArmy->PopulateWithInfo(army, true);
    Player::Instance().SetDefaultArmy(index);
    if (playerArmiesSwitchBar) playerArmiesSwitchBar->SetActiveIndex(index);
    if (!editArmyButton) return;
    // Each press binds the edit button to another army; without the removal, one click would open
    // an editor for every army pressed so far.
    editArmyButton->onClick.RemoveAllListeners();
    engine::Ref<PopupVS> self(this);
    editArmyButton->onClick.AddListener([self, army, rememberedIndex] {
        PopupVS* popup = self.Get();
        if (!popup || !army) return;
        BaseScene* scene = popup->parentScene ? popup->parentScene.Get() : GameController::Instance().scene();
        if (!scene) return;
        scene->OpenPopup<PopupEditArmy>("PopupEditArmy", [self, army, rememberedIndex](PopupEditArmy* editor) {
            if (!editor) return;
            editor->PopulateWithInfo(army);
            // Closing the editor presses the remembered army's button again, which runs
            // OnArmyPressed and fills the preview anew after the edit.
            editor->onClosePopup.AddListener([self, rememberedIndex] {
                PopupVS* popup = self.Get();
                if (!popup) return;
                auto it = popup->armyButtons.find(rememberedIndex);
                if (it != popup->armyButtons.end() && it->second) it->second->onClick.Invoke();
            });
        });
    });
}

void PopupVS::OnFight() {
    BaseScene* opener = scene ? scene.Get() : parentScene.Get();
    if (!opener) return;
    // Must come before the flag is set, because CloseLoading clears awaitingStart_; the other way
    // round, the new loading popup would close as soon as it opened.
    CloseLoading();
    awaitingStart_ = true;
    engine::Ref<PopupVS> self(this);
    opener->OpenPopup<PopupLoading>("PopupLoading", [self](PopupLoading* loading) {
        if (!loading) return;
        if (loading->text) loading->text->SetText(GameController::Instance().GetTranslate("Prepare to Fight!"));
        // The start may have ended before the loading popup showed.
        if (!self || self->IsClosed() || !self->awaitingStart_) loading->Close();
        else self->loading_ = engine::Ref<Popup>(loading);
    });
}

// Also matters when no loading popup is stored yet: clearing awaitingStart_ tells the callback
// still pending in OnFight to close its popup on arrival.
void PopupVS::CloseLoading() {
    if (Popup* loading = loading_.Get(); loading && !loading->IsClosed()) loading->Close();
    loading_ = {};
    awaitingStart_ = false;
}

void PopupVS::Close() {
    // Closed first so that the loading popup does not outlive the one that opened it.
    CloseLoading();
    Popup::Close();
}

void PopupVS::OnGiveUp() { Close(); }

void PopupVS::SwitchToInfo() {
    if (MainScreen) MainScreen->SetActive(false);
    if (giveUpButton) giveUpButton->gameObject()->SetActive(false);
    // The bar's holder is hidden as a whole; it sits beside MainScreen in the window, so hiding
    // MainScreen does not cover it.
    if (playerArmiesSwitchBar && playerArmiesSwitchBar->transform()->parent())
        playerArmiesSwitchBar->transform()->parent()->gameObject()->SetActive(false);
    if (ArmyInfo) ArmyInfo->SetActive(true);
}

void PopupVS::SwitchToMain() {
    if (ArmyInfo) ArmyInfo->SetActive(false);
    if (ConfirmButton) ConfirmButton->gameObject()->SetActive(false);
    // Both buttons are switched off one by one besides their panel; SwitchToInfo leaves them as
    // they are.
    if (CancelButtn) CancelButtn->gameObject()->SetActive(false);
    if (giveUpButton) giveUpButton->gameObject()->SetActive(true);
    if (MainScreen) MainScreen->SetActive(true);
    if (playerArmiesSwitchBar && playerArmiesSwitchBar->transform()->parent())
        playerArmiesSwitchBar->transform()->parent()->gameObject()->SetActive(true);
}

void PopupVS::MakeAvatarButton(std::function<void()> onClick) {
    if (!OpponentAvatar) return;
    auto* button = OpponentAvatar->gameObject()->GetComponent<engine::Button>();
    // Added only when missing, so repeated calls reuse one button component and just swap its
    // action.
    if (!button) button = OpponentAvatar->gameObject()->AddComponent<engine::Button>();
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(onClick));
}

engine::GameObject* PopupVS::Build() {
    using namespace Kestrune;
    auto* root = engine::GameObject::CreateUI("PopupVS");
    auto* popup = root->AddComponent<PopupVS>();
    auto* window = PopupFrame::Build(popup, root, {1400, 2300});

    auto* main = UiBuild::Child(window, "MainScreen", {0, 0}, {1400, 2300});
    popup->MainScreen = main;
    auto* avatar = UiBuild::Child(main, "OpponentAvatar", {0, 800}, {420, 420});
    popup->OpponentAvatar = UiBuild::AddImage(avatar, engine::Color::white());
    popup->OpponentName = UiBuild::AddText(UiBuild::Child(main, "OpponentName", {0, 520}, {1200, 90}), "", 60);
    popup->OpponentAttack = UiBuild::AddText(UiBuild::Child(main, "OpponentAttack", {-250, 420}, {400, 80}), "", 52);
    popup->OpponentLife = UiBuild::AddText(UiBuild::Child(main, "OpponentLife", {250, 420}, {400, 80}), "", 52);
    UiBuild::AddText(UiBuild::Child(main, "Versus", {0, 320}, {300, 90}), "VS", 72);

    auto* armies = UiBuild::Child(window, "Armies", {0, 200}, {1300, 130});
    popup->playerArmiesSwitchBar =
        Kestrune::Orvenna_Main::Scripts::GUI::BuildSwitchBar(armies, "ArmiesSwitchBar", {0, 0}, {1300, 130});
    popup->editArmy = ::Orvenna_Main::Scripts::GUI::EditArmy::Build(
        UiBuild::Child(main, "ArmyPreview", {0, -450}, {1400, 1000}), "EditArmy");

    popup->editArmyButton = PopupFrame::AddButton(window, "EditArmyButton", {-450, -1020}, "Edit army");
    popup->giveUpButton = PopupFrame::AddButton(window, "GiveUpButton", {0, -1020}, "Give up");
    popup->fightButton = PopupFrame::AddButton(window, "FightButton", {450, -1020}, "Fight!");
    engine::Ref<PopupVS> self(popup);
    // Persistent listeners are kept apart from the ordinary ones, so OnFight on the button below
    // stays bound when the launcher rewires it.
    popup->giveUpButton->onClick.AddPersistentListener([self] {
        if (self) self->OnGiveUp();
    });
    popup->fightButton->onClick.AddPersistentListener([self] {
        if (self) self->OnFight();
    });

    auto* info = UiBuild::Child(window, "ArmyInfo", {0, 0}, {1400, 1800});
    popup->ArmyInfo = info;
    popup->ConfirmButton = PopupFrame::AddButton(info, "ConfirmButton", {-300, -800}, "Confirm");
    popup->CancelButtn = PopupFrame::AddButton(info, "CancelButton", {300, -800}, "Cancel");
    // Starts hidden, leaving the main screen in view until SwitchToInfo is called.
    info->SetActive(false);
    return root;
}

namespace Kestrune {
void RegisterPopupVSTemplate() { engine::Resources::Register("_Popups/PopupVS", PopupVS::Build); }
}  // namespace Kestrune
