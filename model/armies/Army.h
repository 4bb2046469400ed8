#pragma once
// An army: an ordered list of squads and a mana cost. Built from the player state (the player's
// own armies, rebuilt at each refresh and edited in place between refreshes) or from battle-form
// squads (opponents, other players, fights). Held by std::shared_ptr; main loop only.
//
// Setting the mana cost reads the maximum of the player's "FATIGUE" stat; without that stat the
// maximum stays as it was.
#include <memory>
#include <vector>

#include "model/armies/SquadRuntime.h"
#include "model/player/Stat.h"
#include "records/ArmyRecords.h"

namespace Kestrune {

class CardRuntime;

class Army {
public:
    // Army-form squads sorted by squadNumber; armyId = army.ID; then Refresh.
    explicit Army(const ArmyData& army);
    // Battle-form squads sorted by squadNumber; armyId stays 0; then Refresh.
    explicit Army(const std::vector<BDataSquad>& squads);
    Army(const Army&) = delete;
    Army& operator=(const Army&) = delete;

    // The server's 0-based id, also the army's place among the player's armies.
    int armyId = 0;
    // Sorted by squadNumber when built; the editor may append an empty squad later.
    std::vector<std::shared_ptr<SquadRuntime>> ArmySquads;
    // May exceed its maximum; after every SetManaCost it holds exactly one modifier of value 0.
    std::shared_ptr<Stat> ManaCostStat = std::make_shared<Stat>(true);

    // Every squad's members, squads in ArmySquads order.
    std::vector<std::shared_ptr<CardRuntime>> Cards() const;
    // The card type id of each of Cards, repeats kept.
    std::vector<int> CardTypeIDs() const;
    // The configuration's combos complete for CardTypeIDs, in configuration order.
    std::vector<std::shared_ptr<TeamAbility>> Combos() const;
    int ManaCost() const;  // effective value of ManaCostStat
    // Base = v, maximum = the player's "FATIGUE" maximum, modifiers replaced by one of value 0 (so
    // the stat's listeners hear of it even when nothing changed).
    void SetManaCost(int v);
    // Sums of the squads' "ATTACK" / "HEALTH" base values.
    int Attack() const;
    int Health() const;

    // ManaCost = the sum of the members' mana costs.
    void Refresh();
    // Removes the first member with that id from every squad, updating the squad and the mana cost.
    void RemoveCardWithID(int cardId);
    // The first squad numbered index, or null.
    std::shared_ptr<SquadRuntime> GetSquadByNumber(int index) const;
    // Replaces the squads with army-form squads of army; ManaCost = army.FatigueCost.
    void UpdateArmy(const ArmyData& army);
    // The card may join that squad: the squad exists and is not full, and no squad holds a card of
    // its type. When it may, the mana cost's base rises by the card's cost; the caller adds it.
    bool CheckAddCardToSquad(const CardRuntime& card, int squadNumber);
    // The members of the squad at list position squadNumber (none when there is no such position),
    // for the squad numbered squadNumber + 1 on the server.
    UpdateSquadDataRequest GetUpdateSquadDataRequest(int squadNumber) const;
    // Exchanges the squads numbered from and to. With no squad numbered to, the squad moves to just
    // before the last entry; with none numbered from, nothing changes.
    void ChangeSquadPosition(int from, int to);

private:
    void SortSquads();
};

// The army the player fights with: the one at defaultArmyIndex when it holds a card, else the first
// that holds one, else the first army; null when there are none.
std::shared_ptr<Army> DefaultArmyOf(const std::vector<std::shared_ptr<Army>>& armies, int defaultArmyIndex);

}  // namespace Kestrune
