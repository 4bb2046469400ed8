/*
 * Fills the evolve tab from one card and carries out the evolve request. Both Populate methods set
 * cardRuntime and end in Fill, which writes the before and after values, has
 * CheckStatsAndResources build the cost icons and decide on the button, and wires the button to
 * SyncUpgradeWithServer. The answer goes to OnAnswer, which on success updates the player state
 * and then looks the card up again by id, so the popup is refilled from the updated reserve.
 * OnEnable repeats the filling when the tab is shown again.
 */
#include "cards/MergingManager.h"

#include "cards/CardAlert.h"

#include <climits>

#include "cards/CardViewParts.h"
#include "cards/PopupFullCardInfo.h"
#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupOneButton.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "model/player/Player.h"
#include "widgets/UI_ResourceIcon.h"

namespace Orvenna_Main::Scripts::GUI {
namespace {

using Kestrune::CardRuntime;
using Kestrune::Player;

constexpr const char* kStars = "GUI/CardFrameNew/lines-stars/";

const Kestrune::Stat* StatOf(const CardRuntime& card, const char* name) {
    const auto* found = card.namedStats.Find(name);
    return found ? found->get() : nullptr;
}

std::string Translate(const std::string& key) {
    auto* controller = Kestrune::GameController::instance.get();
    return controller ? controller->GetTranslate(key) : key;
}

std::string Green(int value, bool green) {
    return green ? "<color=green>" + std::to_string(value) + "</color>" : std::to_string(value);
}

// Counts down so that the remaining indices stay valid even if a destroyed child leaves the list
// at once.
void DestroyChildren(engine::GameObject* go) {
    if (!go) return;
    for (int i = go->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(go->transform()->GetChild(i)->gameObject());
}

}  // namespace

// The view is asked again for its card, so a card changed while the tab was hidden is picked up;
// cardView wins over a bare card.
void MergingManager::OnEnable() {
    if (cardView) PopulateWithCardInfo(cardView.Get());
    else if (cardRuntime) PopulateWithPetInfo(cardRuntime);
}

// The red mark sits on the popup's large card, outside this tab, so it has to be taken off when
// the tab goes away.
void MergingManager::OnDisable() {
    if (cardView) cardView->MarkLevelStatRed(false);
}

void MergingManager::PopulateWithCardInfo(CardView* card) {
    cardView = card;
    cardRuntime = card ? card->Card() : nullptr;
    Fill(false);
}

void MergingManager::PopulateWithPetInfo(std::shared_ptr<CardRuntime> card) {
    cardRuntime = std::move(card);
    Fill(true);
}

const Kestrune::Evolution* MergingManager::NextTier() const {
    if (!cardRuntime || !cardRuntime->CardType() || !cardRuntime->CardType()->Evolutions) return nullptr;
    const int tier = cardRuntime->EvolutionTier();
    // Guards the tier + 1 below against signed overflow.
    if (tier == INT_MAX) return nullptr;
    for (const auto& e : *cardRuntime->CardType()->Evolutions)
        if (e.Tier == tier + 1) return &e;
    return nullptr;
}

void MergingManager::Fill(bool petPath) {
    DestroyChildren(Slot.Get());
    if (!cardRuntime) return;
    const CardRuntime& card = *cardRuntime;
    const Kestrune::Evolution* current = card.Evolution();
    const Kestrune::Evolution* next = NextTier();
    // Without a next tier the current record serves as the target, so the level cap reads the same
    // on both sides and stays uncoloured. With a cap of 20 now and 30 next, the right side shows
    // 30 in green.
    if (!next) next = current;
    // A card whose tier has no record shows its own values as both before and after.
    const int maxBefore = current ? current->MaxLevel : 0;
    const int maxAfter = next ? next->MaxLevel : maxBefore;
    const std::string maxLevel = Translate("Max. Level") + "  ";
    if (maxLevelBefore) maxLevelBefore->SetText(maxLevel + std::to_string(maxBefore));
    if (maxLevelAfter) maxLevelAfter->SetText(maxLevel + Green(maxAfter, maxAfter > maxBefore));
    const int speed = card.Speed();
    const int speedNext = next ? next->Speed : speed;
    if (speedBefore) speedBefore->SetText(std::to_string(speed));
    if (speedAfter) speedAfter->SetText(Green(speedNext, speedNext > speed));
    // With fewer than two tiers there is nothing to evolve into, and both pictures use the noevo
    // mark instead of a tier number.
    const bool noEvolution = card.EvolutionMaxTier() < 2;
    const int tierAfter = next ? next->Tier : card.EvolutionTier();
    if (evolutionBefore)
        evolutionBefore->sprite = Kestrune::CardViewParts::BuiltInSprite(
            std::string(kStars) + (noEvolution ? "noevo" : std::to_string(card.EvolutionTier())));
    if (evolutionAfter)
        evolutionAfter->sprite = Kestrune::CardViewParts::BuiltInSprite(
            std::string(kStars) + (noEvolution ? "noevo" : std::to_string(tierAfter)));

    // This call also creates the cost icons, which is why Slot was emptied at the top: a second
    // call would double them.
    const bool possible = CheckStatsAndResources(petPath);
    if (Cost && Cost->transform()->parent()) Cost->transform()->parent()->gameObject()->SetActive(false);
    if (UpgradeButton) UpgradeButton->interactable = possible;
    const Kestrune::Stat* level = StatOf(card, "LEVEL");
    // Red marks the level as the obstacle, since it has to reach its cap before evolving: 19 / 20
    // is red, 20 / 20 is not.
    const bool belowCap = level && level->EffectiveValue() < level->MaxValue();
    if (!petPath && cardView) {
        cardView->MarkLevelStatRed(belowCap);
    } else if (petPath && currentLevelText && level) {
        currentLevelText->SetText(std::to_string(level->EffectiveValue()) + " / " + std::to_string(level->MaxValue()));
        currentLevelText->color = belowCap ? engine::Color::red() : engine::Color::white();
    }
    if (UnAvailableText) UnAvailableText->SetActive(!possible);
    if (UpgradeButton) {
        // Fill runs again on each enable; without the removal one click would send several
        // requests.
        UpgradeButton->onClick.RemoveAllListeners();
        engine::Ref<MergingManager> self(this);
        UpgradeButton->onClick.AddListener([self] {
            if (self) self->SyncUpgradeWithServer(nullptr);
        });
    }
}

// With no next tier it returns before any icon is made. The loop does not stop at the first
// missing cost, since the remaining icons still have to be built; ok just stays false.
bool MergingManager::CheckStatsAndResources(bool showIconsBackground) {
    const Kestrune::Evolution* next = NextTier();
    if (!next || !cardRuntime) return false;
    bool ok = true;
    const auto& resources = Player::Instance().namedResources;
    if (next->ResourcesNeeded) {
        for (const auto& need : *next->ResourcesNeeded) {
            const auto* held = resources.Find(need.Type);
            auto heldStat = held && *held ? (*held)->AmountStat() : nullptr;
            auto* icon = Slot ? engine::Instantiate<UI_ResourceIcon>(resourceIcon, Slot->transform()) : nullptr;
            if (icon) {
                if (icon->Shadow) icon->Shadow->gameObject()->SetActive(false);
                auto shown = std::make_shared<Kestrune::ResourceRuntime>(need.Type, heldStat ? heldStat->BaseValue() : 0,
                                                                         0, need.Amount.baseValue, true);
                icon->PopulateWithInfo(shown, true, true, true, true, true);
                icon->ShowBackground(showIconsBackground);
            }
            // A resource the player's table lacks counts as not held.
            if (ok) ok = heldStat && heldStat->EffectiveValue() >= need.Amount.baseValue;
        }
    }
    // The two stats differ when absent: a card without LEVEL isn't held back by it, one without
    // Evolution can't evolve.
    const Kestrune::Stat* level = StatOf(*cardRuntime, "LEVEL");
    if (level && level->EffectiveValue() < level->MaxValue()) return false;
    const Kestrune::Stat* evolution = StatOf(*cardRuntime, "Evolution");
    return ok && evolution && evolution->EffectiveValue() < evolution->MaxValue();
}

// Without a card nothing is sent and result is not called.
void MergingManager::SyncUpgradeWithServer(std::function<void(bool)> result) {
    if (!cardRuntime) return;
    auto data = std::make_shared<Kestrune::MergeCardsData>();
    data->cardID = cardRuntime->Id();
    engine::Ref<MergingManager> self(this);
    // If the tab is gone when the answer comes, OnAnswer can't run, but a failure is still
    // reported to result.
    StartCoroutine(Kestrune::IOManager::Instance().SendRequest<Kestrune::UpgradeCardResponse>(
        "/api/EvolveCard", data,
        [self, result](std::shared_ptr<Kestrune::UpgradeCardResponse> answer) {
            if (self) self->OnAnswer(answer, result);
            else if (result && !(answer && Kestrune::IOManager::ReadBooleanText(answer->Success) == true)) result(false);
        },
        true, false));
}

void MergingManager::OnAnswer(const std::shared_ptr<Kestrune::UpgradeCardResponse>& answer,
                              const std::function<void(bool)>& result) {
    // A null answer, or a Success text that does not read as true, takes the failure path.
    if (!answer || Kestrune::IOManager::ReadBooleanText(answer->Success) != true) {
        Kestrune::CardAlert::Show("PopUpOneButton", Translate("Something went wrong... Change cards in squad and try again."));
        if (result) result(false);
        return;
    }
    const int cardId = answer->Card ? answer->Card->ID : cardRuntime ? cardRuntime->Id() : 0;
    engine::Ref<MergingManager> self(this);
    Kestrune::IOManager::Instance().UpdatePlayerState([self, cardId](bool) {
        if (!self) return;
        if (self->WowEffect) self->WowEffect->Play();
        if (self->animator) self->animator->SetTrigger("evolve");
        std::shared_ptr<CardRuntime> evolved;
        for (const auto& owned : Player::Instance().cardsInReserv)
            if (owned && owned->Id() == cardId) evolved = owned;
        // Found only when the tab sits inside the card info popup; elsewhere the refill is skipped
        // and just the barracks tab is refreshed, if a handler is set.
        auto* popup = self->gameObject()->GetComponentInParent<PopupFullCardInfo>(true);
        if (evolved && popup) popup->PopulateWithCardInfo(evolved);
        if (PopupFullCardInfo::RefreshBarracksTab) PopupFullCardInfo::RefreshBarracksTab();
    });
}

void MergingManager::ClearScrollView() { DestroyChildren(CardsScrollView.Get()); }

}  // namespace Orvenna_Main::Scripts::GUI
