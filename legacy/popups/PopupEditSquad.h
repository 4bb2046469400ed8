#pragma once
// An older editor for one squad of several cards: the squad's cards in a row of slots, the
// reserve cards (those in no squad of the army) in a list. A tap on a reserve card while a free
// slot is selected adds it, dragging a squad card out returns it to the reserve, dragging it onto
// another slot swaps places; each change is sent with "UpdateArmy.do". A change the server refuses
// is undone, and the army's mana cost is always the sum over its cards. Main loop only.
#include <functional>
#include <memory>
#include <vector>

#include "cards/CardFull_UI.h"
#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Text.h"
#include "model/armies/Army.h"
#include "model/armies/SquadRuntime.h"
#include "widgets/NumberFormat.h"
#include "widgets/SlotContainer.h"

class PopupEditSquad : public Popup {
public:
    static constexpr const char* kTemplate = "PopupEditSquad";
    enum class CardState : int { InArmy = 0, InReserve = 1 };

    engine::Template CardPrefab, AbilityIconPrefab;
    engine::Ref<engine::Text> attackText, healthText;
    std::vector<engine::Ref<Kestrune::GUI::SlotContainer>> saveSlots;
    engine::Ref<engine::Transform> CardsScrollView, AbilitiesPanel;
    engine::Ref<engine::Button> closeButton;

    std::shared_ptr<Kestrune::SquadRuntime> _squad;
    std::vector<engine::Ref<CardFull_UI>> squadMembers;
    std::shared_ptr<Kestrune::Stat> attackStat, healthStat;
    Kestrune::NumberFormat _format;

    void Awake() override;
    void OnDestroy() override;

    // The player's army holding the squad; null when none does.
    std::shared_ptr<Kestrune::Army> CurrentArmy() const;
    std::shared_ptr<Kestrune::SquadRuntime> currentSquad() const;
    int SquadSize() const;

    void PopulateWithInfo(std::shared_ptr<Kestrune::SquadRuntime> squad);
    void PopulateSaveSlotWithSquadInfo();
    void LoadReserveCards(const std::vector<std::shared_ptr<Kestrune::CardRuntime>>& cards);
    void UpdateSlotsState();
    void ClearSquadSlots();
    void ClearScrollView();
    void SetCardState(CardFull_UI* cardFullUi, CardState state);
    void WaitForSlot(CardFull_UI* cardFullUi);
    bool AddCardToSquad(engine::GameObject* cardIcon);
    void MoveCardInSquad(int startPosition, int endPosition);
    void RemoveCardFromArmy(std::shared_ptr<Kestrune::CardRuntime> card);
    // Sends the squad; a refusal restores `previous` as the squad's members.
    void SyncSquadWithServer(std::function<void(bool)> result,
                             std::vector<std::shared_ptr<Kestrune::CardRuntime>> previous);
    void OpenInfo(std::shared_ptr<Kestrune::CardRuntime> card);
    void OpenAbilityInfo(std::shared_ptr<Kestrune::TeamAbility> teamAbility, std::shared_ptr<Kestrune::SquadRuntime> squad);

    static engine::GameObject* Build();

private:
    CardFull_UI* MakeView(const std::shared_ptr<Kestrune::CardRuntime>& card, engine::Transform* parent, bool lightVersion);
    void Changed(std::vector<std::shared_ptr<Kestrune::CardRuntime>> previous);
    engine::ListenerHandle updated_{};
    std::shared_ptr<Kestrune::SquadRuntime> followed_;
};
