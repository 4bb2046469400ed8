/*
 * Fills a panel with icons for the stash entries and carries a chosen one through to a server
 * request that moves it into the reserve. A click on an icon builds the large card view, moves the
 * highlight and rebinds the buttons to that entry; the reserve button asks for confirmation before
 * it sends. After an accepted answer the player state is refreshed, and then the moved cards go to
 * the front of the reserve list and the entry's amount drops. Callbacks that use the panel hold it
 * by engine::Ref and test it first, since it may be gone by then.
 */
#include "armies/StashManager.h"

#include <algorithm>

#include "armies/BarracksCardTabs.h"
#include "armies/BarracksScene.h"
#include "cards/CardAlert.h"
#include "cards/CardFull_UI.h"
#include "cards/PopupFullCardInfo.h"
#include "core/net/IOManager.h"
#include "engine/resources/Instantiate.h"
#include "model/player/Player.h"
#include "widgets/PopupUseItem.h"

using Kestrune::CardRuntime;
using Kestrune::ResourceRuntime;
namespace tabs_ = Kestrune::BarracksTabs;

void StashManager::OnEnable() {
    if (Money) Money->gameObject()->SetActive(false);
    scene = engine::FindObjectOfType<BarracksScene>();
    LoadStashCards(Kestrune::Player::Instance().cardsInStash);
}

// Empties both holders because LoadStashCards appends without clearing: with 5 icons left behind,
// the next OnEnable would show 10. Removing the button listeners also lets go of the last chosen
// entry, which they hold by shared_ptr.
void StashManager::OnDisable() {
    if (Money) Money->gameObject()->SetActive(false);
    tabs_::DestroyChildren(ContentPanel.Get());
    tabs_::DestroyChildren(CardPosition.Get());
    if (ButtonToReserve) ButtonToReserve->onClick.RemoveAllListeners();
    if (SellButton) SellButton->onClick.RemoveAllListeners();
}

void StashManager::LoadStashCards(const std::vector<std::shared_ptr<ResourceRuntime>>& stashCards) {
    if (!ContentPanel) return;
    engine::Ref<StashManager> self(this);
    for (const auto& card : stashCards) {
        auto* icon = engine::Instantiate<RewardIconUI>(stashIconPrefab, ContentPanel->transform());
        if (!icon) continue;
        icon->PopulateWithInfo(card);
        tabs_::ShowCardName(icon);
        icon->transform()->localScale = engine::Vector3::one();
        engine::Ref<RewardIconUI> iconRef(icon);
        auto* button = icon->GetComponent<engine::Button>();
        // An icon built without a button gets one here, so it can still be chosen.
        if (!button) button = icon->gameObject()->AddComponent<engine::Button>();
        tabs_::ReplaceClick(button, [self, iconRef, card] {
            if (!self || !iconRef) return;
            // The large view works on a CardRuntime built from the entry, while UpdateButtons gets
            // the entry itself, so a later move lowers the amount on the object this icon was
            // filled from.
            self->PopulateWithCardInfo(std::make_shared<CardRuntime>(*card));
            self->SetSelected(iconRef.Get());
            self->UpdateButtons(card);
        });
        // Raised when the icon's amount runs out: the list is redrawn from the player's stash as
        // the server left it; the panel itself takes nothing from the player.
        icon->DropedBack.AddListener([self] {
            if (!self) return;
            self->ClearStashContent();
            self->LoadStashCards(Kestrune::Player::Instance().cardsInStash);
        });
    }
}

void StashManager::PopulateWithCardInfo(std::shared_ptr<CardRuntime> card) {
    if (!CardPosition || !card) return;
    // Takes away the card chosen before, so that one large card stands here at a time.
    tabs_::DestroyChildren(CardPosition.Get());
    auto* view = engine::Instantiate<CardFull_UI>(cardPrefab, CardPosition->transform());
    if (!view) return;
    view->transform()->localPosition = engine::Vector3::zero();
    view->PopulateWithInfo(card, false);
    engine::Button* button = view->button.Get();
    if (!button) {
        button = view->gameObject()->AddComponent<engine::Button>();
        // Stored back so that the view's own button field names the button that takes the click.
        view->button = button;
    }
    engine::Ref<StashManager> self(this);
    tabs_::ReplaceClick(button, [self, card] {
        if (self) self->LoadCardInfo(card);
    });
}

void StashManager::LoadCardInfo(std::shared_ptr<CardRuntime> card) {
    BaseScene* current = tabs_::CurrentScene();
    // With an info popup already open, a second press does nothing instead of stacking another
    // one.
    if (!current || tabs_::CardInfoOpen()) return;
    current->OpenPopup<PopupFullCardInfo>("PopUpCardInfo", [card](PopupFullCardInfo* popup) {
        if (popup) popup->LoadCardInfo(card, nullptr);
    });
}

// Clears the old highlight before setting the new one, so one icon at most stays lit. A null icon
// just clears the selection.
void StashManager::SetSelected(RewardIconUI* icon) {
    if (ContentPanel)
        for (auto* other : ContentPanel->GetComponentsInChildren<RewardIconUI>(true))
            if (other->isSelected) other->SetHighlightingEnabled(false);
    if (icon) icon->SetHighlightingEnabled(true);
}

// Ties the reserve button to the entry chosen last. The click is replaced, not added, so an
// earlier choice cannot be moved by the same press. The sell button gets an empty action.
void StashManager::UpdateButtons(std::shared_ptr<ResourceRuntime> resource) {
    if (SellButton) tabs_::ReplaceClick(SellButton.Get(), [] {});
    if (!ButtonToReserve) return;
    engine::Ref<StashManager> self(this);
    tabs_::ReplaceClick(ButtonToReserve.Get(), [self, resource] {
        BaseScene* current = tabs_::CurrentScene();
        if (!current || !self) return;
        current->OpenPopup<PopupUseItem>("PopupUseItem", [self, resource](PopupUseItem* popup) {
            if (!popup) return;
            popup->PopulateWithCardInfo(
                resource, tabs_::Translate("Are you sure, that you want to move this card to your Army Reserve?"), "");
            engine::Ref<PopupUseItem> popupRef(popup);
            if (popup->UseButton)
                popup->UseButton->onClick.AddListener([self, resource, popupRef] {
                    if (!self) return;
                    self->SendMoveRequesToServer(resource, 1, [popupRef](bool) {
                        // Closes the confirmation on acceptance and on refusal alike; the bool is
                        // ignored.
                        if (popupRef) popupRef->Close();
                    });
                });
            if (popup->buttonText) popup->buttonText->SetText(tabs_::Translate("Move It"));
        });
    });
}

void StashManager::SendMoveRequesToServer(std::shared_ptr<ResourceRuntime> resource, int amount,
                                          std::function<void(bool)> result) {
    if (!resource) return;
    auto data = std::make_shared<Kestrune::MoveToReservRequest>();
    // The request names a card type, not a single card; an entry without a cardType sends its own
    // id instead.
    data->cardTypeID = resource->cardType ? resource->cardType->CardTypeId : resource->id;
    data->count = amount;
    engine::Ref<StashManager> self(this);
    Kestrune::IOManager::Instance().SendNewRequest<Kestrune::MoveToReaservCardResponse>(
        "MoveFromStashToReserv.do", data,
        [self, resource, amount, result](std::shared_ptr<Kestrune::MoveToReaservCardResponse> answer) {
            // Anything but a readable true counts as a refusal, including text that cannot be read
            // as a boolean.
            if (Kestrune::IOManager::ReadBooleanText(answer->Success) != true) {
                Kestrune::CardAlert::Show("PopUpOneButton", tabs_::kCardRequestFailed);
                if (result) result(false);
                return;
            }
            const std::vector<int> moved = answer->MovedCards;
            // OnMoved has to wait for this refresh, because it looks the moved ids up in the
            // player's reserve.
            Kestrune::IOManager::Instance().UpdatePlayerState([self, resource, amount, moved](bool) {
                if (self) self->OnMoved(resource, amount, moved);
            });
            if (result) result(true);
        },
        false);
}

// Brings each moved card to the front of the reserve. Later ids end up before earlier ones: with
// the reserve 4, 7, 9 and moved ids 7, 9, the list becomes 7, 4, 9 and then 9, 7, 4.
void StashManager::OnMoved(const std::shared_ptr<ResourceRuntime>& resource, int amount, const std::vector<int>& movedCards) {
    auto& reserve = Kestrune::Player::Instance().cardsInReserv;
    for (int id : movedCards) {
        auto found = std::find_if(reserve.begin(), reserve.end(), [id](const auto& c) { return c && c->Id() == id; });
        // An id that is not in the reserve, or is already first, needs no move.
        if (found == reserve.end() || found == reserve.begin()) continue;
        // Keeps the card alive and reachable, since erase invalidates the iterator.
        auto card = *found;
        reserve.erase(found);
        reserve.insert(reserve.begin(), card);
    }
    if (auto amountStat = resource->AmountStat()) {
        amountStat->modifiers.clear();
        // With a base value of 3 and an amount of 1, the entry is left at 2.
        amountStat->SetBaseValue(amountStat->BaseValue() - amount);
        amountStat->AddModifier(Kestrune::Modifier(0, Kestrune::Modifier::PERMANENT));
    }
}

void StashManager::ClearStashContent() {
    tabs_::DestroyChildren(ContentPanel.Get());
    tabs_::DestroyChildren(CardPosition.Get());
}
