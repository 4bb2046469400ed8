#pragma once
// The army editor: one army as a row of squad slots (one card per slot), its combo icons and mana
// bar; in edit mode also the player's hero cards that are not in this army. A list card goes into
// the selected empty slot when tapped, a slot card moves to another slot when dragged there (two
// cards swap) and leaves the army when dragged back onto the list. Every slot change is sent to
// the server at once and the panel is redrawn from the model after every answer; the server
// decides what is allowed.
//
// In edit mode the editor works on the player's own army of the given id and looks it up again
// at every redraw, since a player refresh replaces the army objects. A move is two requests
// (target squad, then source squad); when the second is refused, the first is undone with a
// request that restores the target squad, then the player is refreshed and the panel redrawn, so
// the army shown is the server's. Preview mode shows any army read-only. Main loop only.
#include <map>
#include <memory>
#include <vector>

#include "armies/SquadSlot.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "model/armies/Army.h"
#include "model/cards/CardRuntime.h"
#include "widgets/IndicatingBar.h"


namespace Pool {
class PoolInstance;
}

namespace Orvenna_Main::Scripts::GUI {

class EditArmy : public engine::Behaviour {
public:
    enum class CardState { InArmy = 0, InReserve = 1 };

    // Set in the scene.
    engine::Template CardPrefab;
    engine::Template AbilityIconPrefab;
    std::vector<engine::Ref<SquadSlot>> saveSlots;
    std::map<int, engine::Ref<SquadSlot>> squadSlots;
    engine::Ref<engine::GameObject> CardsScrollView;
    engine::Ref<engine::GameObject> AbilitiesPanel;
    engine::Ref<engine::Text> armyNumberText;            // optional
    engine::Ref<IndicatingBar> ManaCostIndicator;        // optional
    bool PreviewMode = false;
    engine::Ref<engine::Canvas> currentCanvas;
    std::vector<engine::Ref<CardFull_UI>> cardInstances;
    engine::Ref<Pool::PoolInstance> cardsPool;

    // The army shown; in edit mode the player's current object of that id.
    std::shared_ptr<Kestrune::Army> CurrentArmy();

    void PopulateWithInfo(std::shared_ptr<Kestrune::Army> army, bool onlyPreview);
    void UpdateSlotsState();
    void ClearSquadSlots();
    engine::Task LoadReserveCards(std::vector<std::shared_ptr<Kestrune::CardRuntime>> cards);
    engine::Task UpdateCombos();
    void SetCardState(CardFull_UI* cardFullUi, CardState state);
    void WaitForSlot(CardFull_UI* cardFullUi);
    void MoveCardInSquad(int startPosition, int endPosition);
    void OpenInfo(std::shared_ptr<Kestrune::CardRuntime> card);
    void OpenAbilityInfo(std::shared_ptr<Kestrune::TeamAbility> teamAbility, std::shared_ptr<Kestrune::Army> army);

    // Wires squadSlots and the card pool (the builder calls it once the scene fields are set).
    void Init();
    void OnEnable() override;
    void OnDisable() override;

    // The template "Armies/EditArmy": five slots, the list with its drop zone, combos, mana bar.
    static EditArmy* Build(engine::GameObject* parent, const std::string& name);

private:
    void BackToList(engine::Ref<CardFull_UI> view);
    void AfterMoveRefused(int target, int restoreCardId, bool tellPlayer);
    SquadSlot* Slot(int position) const;

    std::shared_ptr<Kestrune::Army> _army;
    engine::CoroutineHandle reserveLoader_{};
    engine::CoroutineHandle combosLoader_{};
};

}  // namespace Orvenna_Main::Scripts::GUI
