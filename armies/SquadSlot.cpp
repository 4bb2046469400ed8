/*
 * Shows a squad's first member in a pooled card view and changes that squad through the server.
 * Adding and removing both go through SyncSquad, which sends the request and reduces the answer to
 * a bool; their callbacks touch the local squad on true alone, then pass the bool on. The
 * callbacks hold Refs, since the slot or the view may be gone when the answer arrives.
 */
#include "armies/SquadSlot.h"

#include <vector>

#include "cards/CardFull_UI.h"
#include "core/net/IOManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "model/player/Player.h"
#include "records/ArmyResponses.h"
#include "widgets/Pool.h"

namespace Orvenna_Main::Scripts::GUI {

using Kestrune::Army;
using Kestrune::SquadRuntime;

std::shared_ptr<Army> SquadSlot::PlayerArmy(int armyId) {
    for (const auto& army : Kestrune::Player::Instance().Armies)
        if (army && army->armyId == armyId) return army;
    return nullptr;
}

std::shared_ptr<SquadRuntime> SquadSlot::SquadOf(Army& army, int number) {
    if (auto squad = army.GetSquadByNumber(number)) return squad;
    auto made = std::make_shared<SquadRuntime>(number);
    army.ArmySquads.push_back(made);
    return made;
}

void SquadSlot::Start() {
    engine::Ref<SquadSlot> self(this);
    auto* button = Button ? Button->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.AddListener([self] {
        SquadSlot* slot = self.Get();
        if (!slot) return;
        if (auto* parent = slot->transform()->parent()) {
            // Slots under one parent act as a radio group. This slot is among the children
            // cleared, so its own selection has to be set after the loop. Slots that are not
            // active are skipped and keep their state.
            for (int i = 0; i < parent->childCount(); ++i) {
                auto* other = parent->GetChild(i)->gameObject()->GetComponent<SquadSlot>();
                if (!other || !other->isActive) continue;
                other->isSelected = false;
                if (other->Shine) other->Shine->SetActive(false);
            }
        }
        slot->isSelected = true;
        if (slot->Shine) slot->Shine->SetActive(true);
    });
}

void SquadSlot::PopulateWithInfo(std::shared_ptr<SquadRuntime> squad, const engine::Template& cardTemplate, int armyId) {
    _squad = std::move(squad);
    armyId_ = armyId;
    // Null when the id is not one of the player's armies; requests then use the stored id.
    _currentArmy = PlayerArmy(armyId);
    // Clears every card view below the slot, hidden ones too, and not just _cardFullUi:
    // AddCardToArmy moves a view here without setting that field.
    for (CardFull_UI* view : gameObject()->GetComponentsInChildren<CardFull_UI>(true))
        Pool::Pool::Destruct(view->gameObject());
    _cardFullUi = nullptr;
    if (!_squad || _squad->squadMembers.empty() || !_squad->squadMembers.front()) return;
    auto* view = Pool::Pool::Create<CardFull_UI>(cardTemplate, "");
    if (!view) return;
    view->transform()->SetParent(transform(), false);
    view->PopulateWithInfo(_squad->squadMembers.front(), false);
    NormalizeChild(view->gameObject());
    _cardFullUi = view;
}

// Points both fields at the current objects before a change, because writing to a replaced squad
// would not reach the player's army. A slot for squad 2 of army 3 finds army 3 again, then its
// squad 2, appending it if absent. If the army is gone the old squad is returned, and a slot that
// never had a squad returns null.
std::shared_ptr<SquadRuntime> SquadSlot::CurrentSquad() {
    if (auto army = PlayerArmy(armyId_)) {
        _currentArmy = army;
        if (_squad) _squad = SquadOf(*army, _squad->squadNumber);
    }
    return _squad;
}

void SquadSlot::AddCardToArmy(CardFull_UI* cardFullUi, std::function<void(bool)> isDone, std::function<void()> noAnswer) {
    if (!cardFullUi || !cardFullUi->card()) {
        if (isDone) isDone(false);
        return;
    }
    engine::Ref<SquadSlot> self(this);
    engine::Ref<CardFull_UI> view(cardFullUi);
    // Held apart from the view, which may be gone by the time the answer arrives; the squad must
    // get the card that was sent.
    std::shared_ptr<Kestrune::CardRuntime> card = cardFullUi->card();
    SyncSquad(card->Id(), [self, view, card, isDone](bool accepted) {
        if (accepted)
            if (SquadSlot* slot = self.Get())
                if (auto squad = slot->CurrentSquad()) {
                    // Replaces all members, matching the request, which names a single card. This
                    // happens even if the view is gone.
                    squad->squadMembers = {card};
                    squad->UpdateSquadInfo();
                    if (CardFull_UI* shown = view.Get()) {
                        shown->transform()->SetParent(slot->transform(), false);
                        slot->NormalizeChild(shown->gameObject());
                    }
                }
        if (isDone) isDone(accepted);
    }, std::move(noAnswer));
}

void SquadSlot::RemoveCardFromArmy(std::function<void(bool)> isDone, std::function<void()> noAnswer) {
    engine::Ref<SquadSlot> self(this);
    SyncSquad(0, [self, isDone](bool accepted) {
        if (accepted)
            if (SquadSlot* slot = self.Get()) {
                if (auto squad = slot->CurrentSquad()) {
                    squad->squadMembers.clear();
                    squad->UpdateSquadInfo();
                }
                // The view is let go, not given back to the pool. ClearSlot finds nothing
                // afterwards, so code that still needs the view must hold its own reference.
                slot->_cardFullUi = nullptr;
                slot->ActivateSlot(true);
            }
        if (isDone) isDone(accepted);
    }, std::move(noAnswer));
}

void SquadSlot::SyncSquad(int cardId, std::function<void(bool)> result, std::function<void()> noAnswer) {
    auto request = std::make_shared<Kestrune::UpdateSquadDataRequest>();
    request->army = _currentArmy ? _currentArmy->armyId : armyId_;
    // Squads are numbered from 0 here and from 1 in the request: squad 0 is sent as 1, squad 2 as
    // 3. A slot without a squad sends 1.
    request->squad = (_squad ? _squad->squadNumber : 0) + 1;
    request->cards = {cardId};
    Kestrune::IOManager::Instance().SendNewRequest<Kestrune::UpdateSquadDataResponse>(
        "UpdateArmy.do", request,
        [result](std::shared_ptr<Kestrune::UpdateSquadDataResponse> answer) {
            // Success is text, so just the exact word "true" counts as accepted; a null answer
            // counts as refused.
            if (result) result(answer && answer->Success == "true");
        },
        false,
        noAnswer ? std::move(noAnswer) : std::function<void()>([result] {
            // Not taken as far as the client knows: the editor shows the squads as they were.
            if (result) result(false);
        }));
}

// Affects the view alone: the squad keeps its members and nothing is sent.
void SquadSlot::ClearSlot() {
    if (CardFull_UI* view = _cardFullUi.Get()) Pool::Pool::Destruct(view->gameObject());
    _cardFullUi = nullptr;
}

// Call it after SetParent, since position and scale are relative to the parent. The size comes
// from the nearest grid above; without one it stays as it was. The view copies the slot's own
// scale, and the two multiply: in a slot scaled 0.5 it gets 0.5 and appears at 0.25 of the size it
// would have beside the slot.
void SquadSlot::NormalizeChild(engine::GameObject* go) {
    if (!go) return;
    if (auto* grid = gameObject()->GetComponentInParent<engine::GridLayoutGroup>())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) rect->sizeDelta = grid->cellSize;
    go->transform()->localPosition = engine::Vector3::zero();
    go->transform()->localScale = transform()->localScale;
}

}  // namespace Orvenna_Main::Scripts::GUI
