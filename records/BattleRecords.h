#pragma once
// Wire records of a fight: the start request and its arena and replay forms, the battle log the
// start endpoints answer with (both armies, then every turn with the squads' states and the turn's
// actions), the stored-battle answer, and two answers nothing sends.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/ArenaRecords.h"
#include "records/ArmyRecords.h"
#include "records/BaseResponse.h"
#include "records/CardRecords.h"
#include "records/RequestData.h"
#include "records/ResourceRecords.h"

namespace Kestrune {

// What a battle start asks for: the army to fight with and the enemy, whose type picks the start
// endpoint ("A"/"P" arena, "B" wandering boss, "FB" final boss, "D" and the trip types).
struct BattleRequest : SimpleData {
    int armyIndex = 0;  // the launcher sends the default army's id whatever is set here
    int enemyID = 0;
    std::string enemyType;
};
KESTRUNE_RECORD(BattleRequest, (SimpleData), (armyIndex, enemyID, enemyType));

// An arena fight, built by the arena opponent row.
struct ArenaBattleRequest : BattleRequest {
    bool arenaBerserk = false;
    int arenaEnemyRank = 0;
    int arenaID = 0;
};
KESTRUNE_RECORD(ArenaBattleRequest, (BattleRequest), (arenaBerserk, arenaEnemyRank, arenaID));

// Asks for the stored log of a past battle.
struct BattleReplayRequest : BattleRequest {
    int battleID = 0;
};
KESTRUNE_RECORD(BattleReplayRequest, (BattleRequest), (battleID));

enum class BattleAction : int { NONE = 0, SQUAD_ATTACK = 1, ABILITY = 2, CARD = 3, CARD_CHANCES = 4, SQUAD_EFFECT = 5 };
BOOST_DESCRIBE_ENUM(BattleAction, NONE, SQUAD_ATTACK, ABILITY, CARD, CARD_CHANCES, SQUAD_EFFECT)

// A squad's state at a turn start or after an action. Chances absent leaves the members' rage
// meters as they are; a DEATH effect marks the squad dead.
struct BDataSquadState : BDataSquad {
    std::optional<std::vector<int>> Chances;  // one per member card, in member order
    std::vector<BattleEffect> Effects;
};
KESTRUNE_RECORD(BDataSquadState, (BDataSquad), (Chances, Effects));

// One target of an action, with its state after the action.
struct BDataTarget : BDataSquadState {
    EffectKeyword EffectType = EffectKeyword::INCREASE_ATTACK;  // the effect shown on the target
    float EffectValue = 0;                                      // carried, not read
};
KESTRUNE_RECORD(BDataTarget, (BDataSquadState), (EffectType, EffectValue));

// One effect of a combo, with its own targets.
struct BDataAbilityEffect {
    std::vector<BDataTarget> Targets;
    EffectKeyword Type = EffectKeyword::INCREASE_ATTACK;
};
KESTRUNE_RECORD(BDataAbilityEffect, (), (Targets, Type));

struct BDataAction {
    BattleAction Action = BattleAction::NONE;
    std::vector<BDataAbilityEffect> AbilityEffects;  // ABILITY
    std::shared_ptr<BDataSquadState> Source;         // the acting squad after the action; may be null
    std::vector<BDataTarget> Targets;                // SQUAD_ATTACK and CARD
    int AbilityID = 0;                               // ABILITY: the combo whose icon pulses
    int Card = 0;                                    // carried, not read
    BattleArmy SourceArmy = BattleArmy::NONE;        // carried, not read: the side is Source.Army
    int SourceSquad = 0;                             // carried, not read
};
KESTRUNE_RECORD(BDataAction, (), (Action, AbilityEffects, Source, Targets, AbilityID, Card, SourceArmy, SourceSquad));

struct BdataTurn {
    std::vector<BDataAction> Actions;
    std::vector<BDataSquadState> OpponentState;  // as the turn begins
    std::vector<BDataSquadState> PlayerState;    // as the turn begins
    int Turn = 0;  // 0: before the first turn
};
KESTRUNE_RECORD(BdataTurn, (), (Actions, OpponentState, PlayerState, Turn));

struct DDataBattle {
    std::vector<BdataTurn> Turns;  // in playing order
};
KESTRUNE_RECORD(DDataBattle, (), (Turns));

// Both armies as they enter the fight. An opponent squad numbered 6 makes it a boss fight.
struct BDataArmies {
    std::vector<BDataSquad> Opponent;
    std::vector<BDataSquad> Player;
    std::vector<int> PlayerAbilities;    // active team combo ids
    std::vector<int> OpponentAbilities;  // not shown in a boss fight
};
KESTRUNE_RECORD(BDataArmies, (), (Opponent, Player, PlayerAbilities, OpponentAbilities));

// Declared with the log; nothing carries or reads it.
struct BDataCard {
    int CardEvolution = 0;
    int CardPath = 0;
    int CardType = 0;
    int Position = 0;
};
KESTRUNE_RECORD(BDataCard, (), (CardEvolution, CardPath, CardType, Position));

// The answer of every battle start: the whole log. The common answer handling starts no second
// battle for it.
struct BattleData : BaseResponse {
    BDataArmies Armies;
    std::string Back;  // 2D battlefield background picture
    DDataBattle Battle;
    bool IsWin = false;
    std::optional<ArenaPlayerState> PlayerState;  // arena fights only
    std::vector<ResourceData> RewardsForBattle;
};
KESTRUNE_RECORD(BattleData, (BaseResponse), (Armies, Back, Battle, IsWin, PlayerState, RewardsForBattle));

// The stored log of a past battle.
struct BattleReplayResponse : BaseResponse {
    std::shared_ptr<BattleData> Battle;
};
KESTRUNE_RECORD(BattleReplayResponse, (BaseResponse), (Battle));

}  // namespace Kestrune

// Answers that nothing sends; kept with the log they carry.
struct BatlleBossResponse : BaseResponse {
    Kestrune::BattleData BattleData;
};
KESTRUNE_RECORD(BatlleBossResponse, (BaseResponse), (BattleData));

struct BatlleDefenderResponse : BaseResponse {
    Kestrune::BattleData BattleData;
};
KESTRUNE_RECORD(BatlleDefenderResponse, (BaseResponse), (BattleData));
