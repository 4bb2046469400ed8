/*
 * Builds and runs the popup shown when a fight ends. Build creates the widgets with the parts that
 * depend on the outcome hidden, Start gives the bottom buttons their actions, and PopulateWithInfo
 * reveals the winning or losing side and fills the reward row. A defeat also asks OfferHooks for
 * an offer. The answer arrives in a callback that reveals the booster button; pressing it opens
 * the offer and listens for its purchase until the popup is destroyed.
 */
#include "battle/PopupFinishBattle.h"

#include "battle/BattleStarter.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/hooks/OfferHooks.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "model/player/ResourceRuntime.h"
#include "model/shop/RuntimeOfferLot.h"

using Kestrune::BattleStarter;
using Kestrune::GameController;

namespace {

// Null when the controller holds no launcher or one of another type, so callers test the result
// before use.
BattleStarter* Starter() {
    return dynamic_cast<BattleStarter*>(GameController::Instance().BattleStarter.get());
}

// Clears before adding, so wiring the same button twice leaves one action instead of running both
// on a press.
void Rewire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

void PopupFinishBattle::Start() {
    Popup::Start();
    Rewire(okButton.Get(), [] {
        if (auto* starter = Starter()) starter->ExitFromBattle();
    });
    Rewire(replayButton.Get(), [] {
        if (auto* starter = Starter()) starter->ReplayBattle();
    });
    Rewire(armyButton.Get(), [] { GameController::Instance().LoadScene<BaseScene>("BarracksScene"); });
}

// Expects a popup fresh from Build: the win effect and the defeat panel start hidden, and nothing
// here hides them again.
void PopupFinishBattle::PopulateWithInfo(const std::vector<Kestrune::ResourceData>* rewards, bool isWinner) {
    auto& controller = GameController::Instance();
    if (isWinner) {
        if (PS_WinSalute) PS_WinSalute->SetActive(true);
        if (Shard) {
            Shard->sprite = WinnerShard;
            Shard->material = WinnerShardMaterial;
        }
        if (Header) Header->SetText(controller.GetTranslate("WINNER"));
    } else {
        FeelDefeat();
    }
    // The outcome is already on screen by now; without a list or a row to hold them, only the
    // icons are skipped.
    if (!rewards || !Content) return;
    for (const auto& reward : *rewards) {
        auto resource = std::make_shared<Kestrune::ResourceRuntime>(reward);
        engine::GameObject* icon = Kestrune::PopupFrame::AddResourceIcon(rewardIconPrefab, Content.Get(), resource);
        if (!icon) continue;
        icon->transform()->localScale = {1.4f, 1.4f, 1.4f};
        // A reward here is shown, not pressed.
        for (auto* button : icon->GetComponentsInChildren<engine::Button>(true)) button->interactable = false;
    }
}

// The text and panel are set before the offer is asked for, so the defeat shows whether or not an
// offer ever comes.
void PopupFinishBattle::FeelDefeat() {
    if (Header) Header->SetText(GameController::Instance().GetTranslate("DEFEATED"));
    if (DefeatedPanel) DefeatedPanel->SetActive(true);
    ChekBooster();
}

// Skips the offer only when the current battle is known to be of type STRANGER; with no launcher
// or no current battle the offer is still asked for.
void PopupFinishBattle::ChekBooster() {
    auto* starter = Starter();
    if (starter && starter->CurrentBattle && starter->CurrentBattle->BattleType == BattleStarter::BattleType::STRANGER)
        return;
    // The answer may come after the popup is destroyed. The Ref then reads null and the callback
    // does nothing, where a captured this would dangle.
    engine::Ref<PopupFinishBattle> self(this);
    Kestrune::OfferHooks::AskOffer("looseBooster", [self](std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> offer) {
        PopupFinishBattle* popup = self.Get();
        if (!popup || !offer || !popup->boosterButton) return;
        engine::Log::Write("TUNER BOOSTER != NULL and ALT income = " + std::to_string(offer->OfferID));
        popup->boosterButton->gameObject()->SetActive(true);
        // Capturing the shared offer keeps it alive for as long as the button can be pressed.
        Rewire(popup->boosterButton.Get(), [self, offer] {
            if (self) self->ShowBoosterPopup(offer);
        });
    });
}

void PopupFinishBattle::ShowBoosterPopup(std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> booster) {
    if (!booster) return;
    if (BaseScene* scene = parentScene ? parentScene.Get() : GameController::Instance().scene())
        Kestrune::OfferHooks::ShowOffer(*scene, booster);
    // The button can be pressed repeatedly. Without this, the old handle would be overwritten and
    // OnDestroy could remove only the newest listener.
    if (listening_) Kestrune::OfferHooks::OfferIsBought.RemoveListener(boughtListener_);
    engine::Ref<PopupFinishBattle> self(this);
    const int offerId = booster->OfferID;
    // The event reports every purchase by offer id, so the ids are compared: after opening offer
    // 12, buying 15 leaves the button visible and buying 12 hides it.
    boughtListener_ = Kestrune::OfferHooks::OfferIsBought.AddListener([self, offerId](int bought) {
        if (self && bought == offerId && self->boosterButton) self->boosterButton->gameObject()->SetActive(false);
    });
    listening_ = true;
}

void PopupFinishBattle::OnDestroy() {
    // A purchase after the popup is gone must not reach it.
    if (listening_) Kestrune::OfferHooks::OfferIsBought.RemoveListener(boughtListener_);
    // boughtListener_ holds a usable handle only while this flag is true.
    listening_ = false;
}

engine::GameObject* PopupFinishBattle::Build() {
    using namespace Kestrune;
    auto* root = engine::GameObject::CreateUI("PopupFinishBattle");
    auto* popup = root->AddComponent<PopupFinishBattle>();
    auto* window = PopupFrame::Build(popup, root, {1300, 1800});
    popup->Header = UiBuild::AddText(UiBuild::Child(window, "Header", {0, 760}, {1200, 140}), "", 90);
    popup->Shard = UiBuild::AddImage(UiBuild::Child(window, "Shard", {0, 420}, {420, 420}), engine::Color::white(), false);
    auto* salute = UiBuild::Child(window, "PS_WinSalute", {0, 420}, {600, 600});
    salute->SetActive(false);
    popup->PS_WinSalute = salute;
    auto* defeated = UiBuild::Child(window, "DefeatedPanel", {0, 420}, {1100, 420});
    UiBuild::AddText(UiBuild::Child(defeated, "Hint", {0, 0}, {1100, 300}), "Make your army stronger in the Barracks", 44);
    defeated->SetActive(false);
    popup->DefeatedPanel = defeated;
    popup->Content = PopupFrame::AddRewardRow(window, "Content", {0, 0}, {1200, 300});
    popup->rewardIconPrefab = engine::Resources::Load(PopupFrame::kRewardIconPath);
    popup->boosterButton = PopupFrame::AddButton(window, "BoosterButton", {0, -350}, "Booster");
    // Stays hidden until ChekBooster receives an offer, since the button has no action before
    // that.
    popup->boosterButton->gameObject()->SetActive(false);
    popup->replayButton = PopupFrame::AddButton(window, "ReplayButton", {-420, -700}, "Replay");
    popup->armyButton = PopupFrame::AddButton(window, "ArmyButton", {0, -700}, "Barracks");
    popup->okButton = PopupFrame::AddButton(window, "OkButton", {420, -700}, "OK");
    return root;
}

namespace Kestrune {
void RegisterPopupFinishBattleTemplate() {
    engine::Resources::Register("_Popups/PopupFinishBattle", PopupFinishBattle::Build);
}
}  // namespace Kestrune
