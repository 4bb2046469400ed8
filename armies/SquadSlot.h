#pragma once
// One squad slot of the army editor: the card view of its squad's first member, and the requests
// that change that squad. The local squad changes only when the server accepts, on the player's
// army of the slot's army id as it is at the answer (a refresh in between replaces the army
// objects; the slot looks its army and squad up again). Main loop only.
#include <functional>
#include <memory>

#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "model/armies/Army.h"
#include "model/armies/SquadRuntime.h"
#include "widgets/SlotContainer.h"

#include "cards/CardFull_UI.h"

namespace Orvenna_Main::Scripts::GUI {

class SquadSlot : public Kestrune::GUI::SlotContainer {
public:
    engine::Ref<CardFull_UI> _cardFullUi;
    std::shared_ptr<Kestrune::SquadRuntime> _squad;
    std::shared_ptr<Kestrune::Army> _currentArmy;

    CardFull_UI* squadMemberUI() const { return _cardFullUi.Get(); }
    bool isEmpty() const { return !_cardFullUi; }

    // Shows the squad's first member with a pooled view of the template (asset name "").
    void PopulateWithInfo(std::shared_ptr<Kestrune::SquadRuntime> squad, const engine::Template& cardTemplate, int armyId);
    // Sends the view's card for this squad; accepted: the squad holds exactly that card and the view
    // moves below the slot. Then isDone(accepted). A connection failure never calls isDone (its
    // alert sends the request again); a request that ends without an answer calls noAnswer.
    void AddCardToArmy(CardFull_UI* cardFullUi, std::function<void(bool)> isDone, std::function<void()> noAnswer = {});
    // Sends card 0 (empty squad); accepted: the squad is empty and the slot active.
    void RemoveCardFromArmy(std::function<void(bool)> isDone, std::function<void()> noAnswer = {});
    // "UpdateArmy.do" for this squad with that one card id; result(accepted) after the common
    // handling; noAnswer when the request ends without an answer to read (the server may or may not
    // have changed the squad).
    void SyncSquad(int cardId, std::function<void(bool)> result, std::function<void()> noAnswer = {});
    void ClearSlot();
    void NormalizeChild(engine::GameObject* go);

    void Start() override;

    // The army of Player.Armies with that id; null when there is none.
    static std::shared_ptr<Kestrune::Army> PlayerArmy(int armyId);
    // The squad of `army` numbered `number`, appended empty when the army lacks it.
    static std::shared_ptr<Kestrune::SquadRuntime> SquadOf(Kestrune::Army& army, int number);

private:
    // The squad to change now: this slot's squad of the player's current army object.
    std::shared_ptr<Kestrune::SquadRuntime> CurrentSquad();
    int armyId_ = 0;
};

}  // namespace Orvenna_Main::Scripts::GUI
