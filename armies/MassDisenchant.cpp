/*
 * Lets the player pick stash cards as feeders, choose how many copies of each to give up, preview
 * the resources gained and send the choice to the server. Tapping a list icon moves it into
 * cardsFeeders, whose order decides which slot it occupies. The chosen count lives in the icon's
 * amount stat as a modifier on the unchanged stack size; slider, preview and request work from
 * that stat. Changes to the feeders or counts raise onFeedChanged, which rebuilds the preview
 * through RewardCalc. After the server accepts, the list is rebuilt from the player's stash.
 */
#include "armies/MassDisenchant.h"

#include <algorithm>
#include <cmath>

#include "armies/BarracksCardTabs.h"
#include "armies/BarracksScene.h"
#include "armies/ItemDragHandler.h"
#include "cards/CardAlert.h"
#include "cards/PopupFullCardInfo.h"
#include "core/controller/GameController.h"
#include "core/net/IOManager.h"
#include "engine/resources/Instantiate.h"
#include "model/cards/CardRuntime.h"
#include "model/player/Player.h"
#include "records/CardRequests.h"
#include "widgets/UI_ResourceIcon.h"

using Kestrune::Modifier;
using Kestrune::ResourceRuntime;
namespace tabs_ = Kestrune::BarracksTabs;

namespace {

// The icon's own copy of a stash card: the amount and the other stats by value, so a preview
// on it never shows on another screen.
std::shared_ptr<ResourceRuntime> PrivateCopy(const ResourceRuntime& card) {
    // The amount goes in through the constructor, which is why the loop skips "Amount". Base
    // values are copied and modifiers are not, so the copy starts without a chosen count.
    auto copy = std::make_shared<ResourceRuntime>(card.cardType, card.AmountStat() ? card.AmountStat()->BaseValue() : 0);
    copy->id = card.id;
    for (const auto& [name, stat] : card.namedStats)
        if (stat && name != "Amount")
            copy->AddStat(name, stat->BaseValue(), stat->MinValue(), stat->MaxValue(), stat->mayExceed);
    return copy;
}

int Rarity(const ResourceRuntime& card) { return card.cardType ? card.cardType->Rarity : 0; }

void SetDragEnabled(RewardIconUI* icon, bool enabled) {
    if (auto* drag = icon->GetComponent<Kestrune::ItemDragHandler>()) drag->SetEnabled(enabled);
}

}  // namespace

void MassDisenchant::OnEnable() {
    // A fresh event drops earlier listeners; otherwise RewardCalc would run once more per change
    // after each time the panel is enabled.
    onFeedChanged = engine::Event<>();
    engine::Ref<MassDisenchant> self(this);
    onFeedChanged.AddListener([self] {
        if (self) self->RewardCalc();
    });
    ClearTab();
    auto* controller = Kestrune::GameController::instance.get();
    auto* current = controller ? dynamic_cast<BarracksScene*>(controller->scene()) : nullptr;
    // The cast gives null when the controller is missing or runs another kind of scene; a search
    // for the object then takes over.
    scene = current ? current : engine::FindObjectOfType<BarracksScene>();
    ClearScrollView(CardsScrollView.Get());
    UpdateSlotsState();
    LoadStashCards(Kestrune::Player::Instance().cardsInStash);
}

void MassDisenchant::OnDisable() {
    ClearTab();
    onFeedChanged = engine::Event<>();
    if (slider) slider->onValueChanged.RemoveAllListeners();
    UpdateSlotsState();
}

void MassDisenchant::OnDisenchantClick() { SyncDisenchantWithServer({}); }

void MassDisenchant::LoadStashCards(const std::vector<std::shared_ptr<ResourceRuntime>>& stashCards) {
    auto sorted = stashCards;
    // Lowest rarity first; the stable sort keeps stash order among equals. Null entries compare as
    // rarity 0 and are skipped in the loop below.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return (a ? Rarity(*a) : 0) < (b ? Rarity(*b) : 0);
    });
    for (const auto& card : sorted) {
        if (!card || !CardsScrollView) continue;
        auto* icon = engine::Instantiate<RewardIconUI>(stashIconPrefab, CardsScrollView->transform());
        if (!icon) continue;
        icon->PopulateWithInfo(PrivateCopy(*card));
        tabs_::ShowCardName(icon);
        // Dragging stays off in the list, where a card answers to taps; AddFeeder turns it on and
        // OnDropeBackFeeder turns it off again.
        icon->gameObject()->AddComponent<Kestrune::ItemDragHandler>()->SetEnabled(false);
        icon->transform()->localScale = engine::Vector3::one();
        SetStashPress(icon);
    }
    if (scene && scene->disenchantTab && scene->disenchantTab->bowerWithCounter)
        scene->disenchantTab->bowerWithCounter->UpdateBower(int(Kestrune::Player::Instance().cardsInStash.size()));
}

void MassDisenchant::SetStashPress(RewardIconUI* icon) {
    auto* button = icon->GetComponent<engine::Button>();
    if (!button) button = icon->gameObject()->AddComponent<engine::Button>();
    engine::Ref<MassDisenchant> self(this);
    engine::Ref<RewardIconUI> iconRef(icon);
    tabs_::ReplaceClick(button, [self, iconRef] {
        if (!self || !iconRef) return;
        // AddFeeder comes first because it moves an accepted icon out of the list into a slot. If
        // it refuses, for instance because the slots are full, the icon stays in the list and the
        // tap just highlights it there.
        self->AddFeeder(iconRef.Get());
        self->SetSelectedStashElement(iconRef.Get());
    });
}

bool MassDisenchant::IsFeeder(const RewardIconUI* icon) const {
    return icon && std::any_of(cardsFeeders.begin(), cardsFeeders.end(), [icon](const auto& f) { return f.Get() == icon; });
}

void MassDisenchant::AddFeeder(RewardIconUI* feeder) {
    // Refuses duplicates, a feeder beyond the number of slots, and an icon without an amount,
    // which the count arithmetic below needs.
    if (!feeder || IsFeeder(feeder) || cardsFeeders.size() >= slots.size() || !feeder->amountStat) return;
    SetDragEnabled(feeder, true);
    cardsFeeders.emplace_back(feeder);
    auto& amount = *feeder->amountStat;
    amount.SetMaxValue(amount.BaseValue());
    amount.modifiers.clear();
    // A new feeder starts with one copy chosen: for a stack of 5 the modifier is 1 - 5 = -4. The
    // base stays 5, so the slider can still offer the full stack.
    amount.AddModifier(Modifier(1 - amount.BaseValue(), Modifier::PERMANENT));
    engine::Ref<MassDisenchant> self(this);
    engine::Ref<RewardIconUI> iconRef(feeder);
    if (auto* button = feeder->GetComponent<engine::Button>())
        tabs_::ReplaceClick(button, [self, iconRef] {
            if (!self || !iconRef) return;
            if (!iconRef->isSelected) self->SetSelectedFeeder(iconRef.Get());
            else self->OpenInfo(iconRef.Get());
        });
    feeder->DropedBack.RemoveAllListeners();
    feeder->DropedBack.AddListener([self, iconRef] {
        if (!self || !iconRef) return;
        self->ShowSlider(false);
        self->OnDropeBackFeeder(iconRef.Get());
        // Hidden a second time because OnDropeBackFeeder ends in UpdateSlotsState, which shows the
        // slider again while other feeders remain. It would still be bound to the returned icon,
        // so it stays hidden until a feeder is selected.
        self->ShowSlider(false);
    });
    SetSelectedFeeder(feeder);
    onFeedChanged.Invoke();
    UpdateSlotsState();
}

void MassDisenchant::UpdateSlotsState() {
    for (auto& slot : slots)
        if (slot) slot->ActivateSlot(false);
    // Feeder i sits in slot i, so a removal closes the gap: with three feeders, removing the
    // second moves the third into the second slot, and the third slot becomes the free one
    // activated below.
    for (size_t i = 0; i < cardsFeeders.size() && i < slots.size(); ++i) {
        RewardIconUI* feeder = cardsFeeders[i].Get();
        if (!feeder || !slots[i]) continue;
        feeder->transform()->SetParent(slots[i]->transform(), false);
        feeder->transform()->localPosition = engine::Vector3::zero();
    }
    ShowSlider(!cardsFeeders.empty());
    if (cardsFeeders.size() < slots.size())
        if (auto* free = slots[cardsFeeders.size()].Get()) free->ActivateSlot(true);
}

void MassDisenchant::ShowSlider(bool shown) {
    if (slider) slider->gameObject()->SetActive(shown);
    if (plusButton) plusButton->gameObject()->SetActive(shown);
    if (minusButton) minusButton->gameObject()->SetActive(shown);
    // The range labels go with it, so no stale count shows while no feeder is chosen.
    for (auto* label : {sliderStart.Get(), sliderEnd.Get(), sliderCurrent.Get()})
        if (label) label->gameObject()->SetActive(shown);
}

void MassDisenchant::SetSelectedFeeder(RewardIconUI* icon) {
    for (auto& feeder : cardsFeeders)
        if (feeder && feeder.Get() != icon && feeder->isSelected) feeder->SetHighlightingEnabled(false);
    SetSliderDelegate(icon);
    icon->SetHighlightingEnabled(true);
}

void MassDisenchant::SetSliderDelegate(RewardIconUI* icon) {
    auto amount = icon->amountStat;
    if (!slider || !amount) return;
    // The old listener must go before the range and value change, or it would write the new
    // numbers into the previous feeder's amount. The new listener is added after SetValue, so
    // setting up the slider does not count as a change by the player.
    slider->onValueChanged.RemoveAllListeners();
    ShowSlider(true);
    if (sliderStart) sliderStart->SetText("0");
    if (sliderEnd) sliderEnd->SetText(std::to_string(amount->BaseValue()));
    if (sliderCurrent) sliderCurrent->SetText(std::to_string(amount->EffectiveValue()));
    slider->SetMaxValue(float(amount->BaseValue()));
    slider->SetMinValue(0);
    slider->SetValue(float(amount->EffectiveValue()));
    engine::Ref<MassDisenchant> self(this);
    engine::Ref<RewardIconUI> iconRef(icon);
    slider->onValueChanged.AddListener([self, iconRef, amount](float value) {
        if (!self || !iconRef || !self->IsFeeder(iconRef.Get())) return;
        // Fractions round up: 2.3 becomes 3, and for a stack of 5 the modifier is 3 - 5 = -2. Old
        // modifiers are cleared first, so counts replace each other and do not add up.
        const int count = int(std::ceil(value));
        if (self->sliderCurrent) self->sliderCurrent->SetText(std::to_string(count));
        amount->modifiers.clear();
        amount->AddModifier(Modifier(count - amount->BaseValue(), Modifier::PERMANENT));
        // The icon may have gone back already when its amount ran out; a second raise finds no feeder.
        if (count <= 0) iconRef->DropedBack.Invoke();
        self->onFeedChanged.Invoke();
    });
    // The buttons move the slider and leave the counting to its listener. Stepping down from 1 to
    // 0 therefore sends the feeder back to the list.
    const engine::Ref<engine::Slider> moved(slider.Get());
    if (plusButton)
        tabs_::ReplaceClick(plusButton.Get(), [moved] {
            if (moved) moved->SetValue(moved->value() + 1);
        });
    if (minusButton)
        tabs_::ReplaceClick(minusButton.Get(), [moved] {
            if (moved) moved->SetValue(moved->value() - 1);
        });
}

// Undoes AddFeeder. The IsFeeder check makes a repeated call for the same icon do nothing.
void MassDisenchant::OnDropeBackFeeder(RewardIconUI* feeder) {
    if (!IsFeeder(feeder) || !CardsScrollView) return;
    feeder->transform()->SetParent(CardsScrollView->transform(), false);
    feeder->transform()->SetAsFirstSibling();
    // Must come before UpdateSlotsState, which would otherwise put the icon back into a slot, and
    // before onFeedChanged, so the preview no longer counts it.
    std::erase_if(cardsFeeders, [feeder](const auto& f) { return f.Get() == feeder; });
    SetDragEnabled(feeder, false);
    if (auto amount = feeder->amountStat) {
        amount->modifiers.clear();
        feeder->SetHighlightingEnabled(false);
        // With the old modifiers gone and a zero one added, a stack of 5 counts as 5 again.
        amount->AddModifier(Modifier(0, Modifier::PERMANENT));
    }
    SetStashPress(feeder);
    onFeedChanged.Invoke();
    UpdateSlotsState();
}

void MassDisenchant::SetSelectedStashElement(RewardIconUI* icon) {
    if (CardsScrollView)
        for (auto* other : CardsScrollView->GetComponentsInChildren<RewardIconUI>(true))
            if (other->isSelected) other->SetHighlightingEnabled(false);
    icon->SetHighlightingEnabled(true);
}

void MassDisenchant::OpenInfo(RewardIconUI* icon) {
    BaseScene* current = tabs_::CurrentScene();
    if (!current || !icon->resource || tabs_::CardInfoOpen()) return;
    auto card = std::make_shared<Kestrune::CardRuntime>(*icon->resource);
    current->OpenPopup<PopupFullCardInfo>("PopUpCardInfo", [card](PopupFullCardInfo* popup) {
        if (popup) popup->LoadCardInfo(card, nullptr);
    });
}

// Sums the gains of the feeders by resource type, using the first evolution of each card type. A
// card giving 20 of a resource with 3 copies chosen adds 60; a second feeder giving 40 of the same
// type raises that total to 100. Cards without evolutions or disenchant resources add nothing.
void MassDisenchant::RewardCalc() {
    std::vector<std::shared_ptr<ResourceRuntime>> totals;
    for (const auto& feeder : cardsFeeders) {
        const auto* card = feeder && feeder->resource ? feeder->resource.get() : nullptr;
        if (!card || !card->cardType || !card->cardType->Evolutions || card->cardType->Evolutions->empty()) continue;
        const auto& dust = card->cardType->Evolutions->front().ResourcesForDisenchant;
        if (!dust) continue;
        const int count = feeder->amountStat ? feeder->amountStat->EffectiveValue() : 0;
        for (const auto& entry : *dust) {
            const int gives = entry.Amount.baseValue * count;
            auto total = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t->type == entry.Type; });
            if (total != totals.end()) {
                if (auto amount = (*total)->AmountStat()) amount->AddModifier(Modifier(gives, Modifier::PERMANENT));
                continue;
            }
            auto added = std::make_shared<ResourceRuntime>(entry);
            // The copied entry carries the gain for one copy; this replaces it with the gain for
            // the chosen count.
            added->SetAmount(gives);
            totals.push_back(std::move(added));
        }
    }
    ClearScrollView(rewardsScrollView.Get());
    if (!rewardsScrollView) return;
    for (const auto& total : totals)
        if (auto* icon = engine::Instantiate<UI_ResourceIcon>(dustIconPrefab, rewardsScrollView->transform()))
            icon->PopulateWithInfo(total, false, false, true, true, true);
}

void MassDisenchant::SyncDisenchantWithServer(std::function<void(bool)> result) {
    auto data = std::make_shared<DisenchantData>();
    // Creates the list even when there are no feeders, so the request then carries an empty list.
    data->stashCards.emplace();
    for (const auto& feeder : cardsFeeders) {
        if (!feeder || !feeder->resource) continue;
        const auto& card = *feeder->resource;
        data->stashCards->push_back({card.cardType ? card.cardType->CardTypeId : card.id,
                                     feeder->amountStat ? feeder->amountStat->EffectiveValue() : 0});
    }
    engine::Ref<MassDisenchant> self(this);
    Kestrune::IOManager::Instance().SendNewRequest<EmptyResponse>(
        "/api/DisenchantCard", data,
        [self, result](std::shared_ptr<EmptyResponse> answer) {
            // An answer that does not read as true counts as a refusal.
            if (Kestrune::IOManager::ReadBooleanText(answer->Success) != true) {
                // The feeders and their counts stay for another try.
                Kestrune::CardAlert::Show("PopUpOneButton", tabs_::kCardRequestFailed);
                if (result) result(false);
                return;
            }
            // The panel may be gone when the answer arrives; the player refresh and the result
            // callback below run regardless.
            if (self) {
                for (auto& feeder : self->cardsFeeders)
                    if (feeder) engine::Object::Destroy(feeder->gameObject());
                // The feeders are dropped before the refresh, so another click while it is pending
                // does not send the same cards again.
                self->cardsFeeders.clear();
                self->UpdateSlotsState();
            }
            // The list is reloaded whatever the refresh reports, from the stash the player object
            // holds at that moment.
            Kestrune::IOManager::Instance().UpdatePlayerState([self](bool) {
                if (!self) return;
                self->ClearTab();
                self->LoadStashCards(Kestrune::Player::Instance().cardsInStash);
            });
            if (result) result(true);
        },
        false);
}

void MassDisenchant::ClearTab() {
    ClearScrollView(CardsScrollView.Get());
    // Feeders sit under the slots, so clearing the list view does not reach them and they are
    // destroyed here.
    for (auto& feeder : cardsFeeders)
        if (feeder) engine::Object::Destroy(feeder->gameObject());
    ClearScrollView(rewardsScrollView.Get());
    cardsFeeders.clear();
    UpdateSlotsState();
}

void MassDisenchant::ClearScrollView(engine::GameObject* view) { tabs_::DestroyChildren(view); }
