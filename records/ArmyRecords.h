#pragma once
// Wire records of armies and squads: the player's armies in the player state, the battle form of a
// squad (battle logs, opponents, other players' armies), a status effect of the battle log, and the
// request of "UpdateArmy.do". Its answer is in records/ArmyResponses.h: the player block of every
// answer carries armies, so these records must not need the answer roots. The status keywords
// (EffectKeyword) sit with the card records, whose ability effects carry them too.
#include <vector>

#include "engine/json/OrderedMap.h"
#include "engine/json/Record.h"
#include "records/CardRecords.h"
#include "records/RequestData.h"
#include "records/ResourceRecords.h"

namespace Kestrune {

// The side of a squad in a fight.
enum class BattleArmy : int { NONE = 0, PLAYER = 1, OPPONENT = 2 };
BOOST_DESCRIBE_ENUM(BattleArmy, NONE, PLAYER, OPPONENT)

// One squad of one of the player's armies.
struct SquadData {
    std::vector<UniqueCardData> Cards;
    int Number = 0;                                    // 1-based
    engine::json::OrderedMap<IncomingStat> Stats;      // carried, not read
};
KESTRUNE_RECORD(SquadData, (), (Cards, Number, Stats));

// One army of the player state.
struct ArmyData {
    int FatigueCost = 0;
    int ID = 0;  // 0-based; also the army's place among the player's armies
    std::vector<SquadData> Squads;
};
KESTRUNE_RECORD(ArmyData, (), (FatigueCost, ID, Squads));

// A squad as a fight or another player's army carries it. The battle log's squad states derive
// from it, hence polymorphic.
struct BDataSquad {
    virtual ~BDataSquad() = default;

    std::vector<int> Abilities;  // combo ids
    BattleArmy Army = BattleArmy::NONE;
    int Attack = 0;
    std::vector<UniqueCardData> Cards;
    int Health = 0;
    int MaxAttack = 0;
    int MaxHealth = 0;
    int Squad = 0;  // the server's number; 6 marks a boss
    int Position = 0;
};
KESTRUNE_RECORD(BDataSquad, (), (Abilities, Army, Attack, Cards, Health, MaxAttack, MaxHealth, Squad, Position));

// A status effect on a squad, as one squad state of the battle log lists it.
struct BattleEffect {
    BattleEffect() = default;
    BattleEffect(EffectKeyword Effect, bool IsPermanent, int value)
        : Effect(Effect), IsPermanent(IsPermanent), value(value) {}

    EffectKeyword Effect = EffectKeyword::INCREASE_ATTACK;
    bool IsPermanent = false;
    int value = 0;
};
KESTRUNE_RECORD(BattleEffect, (), (Effect, IsPermanent, value));

// "UpdateArmy.do": the members of one squad. squad is 1-based; a single card id 0 empties it.
struct UpdateSquadDataRequest : SimpleData {
    int army = 0;
    std::vector<int> cards;
    int squad = 0;
};
KESTRUNE_RECORD(UpdateSquadDataRequest, (SimpleData), (army, cards, squad));

// Swapping two squads of an army; the client never sends it.
struct SwapSquadData : SimpleData {
    int armyIndex = 0;
    int squadNumberDep = 0;
    int squadNumberDest = 0;
};
KESTRUNE_RECORD(SwapSquadData, (SimpleData), (armyIndex, squadNumberDep, squadNumberDest));

}  // namespace Kestrune
