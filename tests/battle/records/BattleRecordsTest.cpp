/*
 * Checks that battle logs, requests and answers pass between JSON text and the record types
 * without loss. One long sample log, kLog, feeds the reading tests, both on its own and nested
 * inside the replay and boss answers. Good input goes through ReadOk, which reports the reader's
 * error and hands back an empty record, while the malformed texts call the reader directly because
 * there a failure is the expected result. Round trips compare written text with written text, and
 * requests are compared with exact strings, so a change in member order or in a default value
 * shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Reader.h"
#include "engine/json/Writer.h"
#include "records/BattleRecords.h"

using namespace Kestrune;

namespace {

// Makes the writer add "$type" to every request. The round trips of logs use the default options
// instead.
const engine::json::WriteOptions kRequest{false, engine::json::TypeMember::Always};

// A log as the server writes it: enumerations by name in one place, by number in another.
const char* kLog = R"({"Success":"true","Back":"503","IsWin":true,
  "Armies":{"Player":[{"Abilities":[4],"Army":"PLAYER","Attack":10,"Health":30,"MaxAttack":10,"MaxHealth":30,
                       "Squad":1,"Position":0,"Cards":[{"ID":7,"TypeID":101}]}],
            "Opponent":[{"Army":2,"Attack":50,"Health":400,"MaxAttack":50,"MaxHealth":400,"Squad":6}],
            "PlayerAbilities":[4],"OpponentAbilities":[]},
  "Battle":{"Turns":[
    {"Turn":0,"Actions":[{"Action":"ABILITY","AbilityID":4,"AbilityEffects":[{"Type":"INCREASE_ATTACK",
        "Targets":[{"Army":1,"Squad":1,"Attack":12,"Health":30,"MaxAttack":12,"MaxHealth":30,"EffectType":0,"EffectValue":2.5}]}],
        "Source":{"Army":1,"Squad":1,"Attack":12,"Health":30,"MaxAttack":12,"MaxHealth":30}}],
     "PlayerState":[],"OpponentState":[]},
    {"Turn":1,"Actions":[{"Action":1,"Card":0,"SourceArmy":"OPPONENT","SourceSquad":6,
        "Source":{"Army":2,"Squad":6,"Attack":50,"Health":400,"MaxAttack":50,"MaxHealth":400,"Chances":[3]},
        "Targets":[{"Army":1,"Squad":1,"Attack":12,"Health":0,"MaxAttack":12,"MaxHealth":30,"EffectType":"DAMAGE",
                    "Effects":[{"Effect":"DEATH","IsPermanent":true,"value":0}]}]}],
     "PlayerState":[{"Army":1,"Squad":1,"Attack":12,"Health":30,"MaxAttack":12,"MaxHealth":30,"Chances":[1]}],
     "OpponentState":[{"Army":2,"Squad":6,"Attack":50,"Health":400,"MaxAttack":50,"MaxHealth":400}]}]},
  "PlayerState":{"ItemsCount":3,"Power":120,"NearestReward":{"Count":150,"Rewards":[{"Type":"Money"}]},
                 "Enemies":[{"Id":9,"Name":"Ragna","Type":"A","Rank":2,"State":"WIN"}]},
  "RewardsForBattle":[{"Type":"Money","Amount":{"baseValue":40}},{"Type":"Card","CardTypeID":101}]})";

// A failed read is recorded as a test failure but does not stop the test; the caller goes on with
// a default record. That is why T must be default constructible, and why many checks use at(),
// which throws on an empty list where an index would read out of bounds.
template <class T>
T ReadOk(const std::string& json) {
    std::string error;
    auto read = engine::json::Read<T>(json, &error);
    EXPECT_TRUE(read) << error;
    return read ? *read : T{};
}

}  // namespace

TEST(BattleRecords, LogReadsEveryNestedRecordAndSurvivesARoundTrip) {
    auto log = ReadOk<BattleData>(kLog);
    EXPECT_TRUE(log.IsWin);
    EXPECT_EQ(log.Back, "503");
    ASSERT_EQ(log.Armies.Player.size(), 1u);
    // The player's side is given by name here, while the opponent's squads in the same log carry
    // the number 2. Both spellings must lead to the same enumeration.
    EXPECT_EQ(log.Armies.Player[0].Army, BattleArmy::PLAYER);
    EXPECT_EQ(log.Armies.Player[0].Cards.at(0).ID, 7);
    EXPECT_EQ(log.Armies.Opponent.at(0).Squad, 6);
    EXPECT_EQ(log.Armies.PlayerAbilities, std::vector<int>{4});

    ASSERT_EQ(log.Battle.Turns.size(), 2u);
    const auto& combo = log.Battle.Turns[0].Actions.at(0);
    EXPECT_EQ(combo.Action, BattleAction::ABILITY);
    EXPECT_EQ(combo.AbilityID, 4);
    // A fractional value is used because a member read as a whole number would lose the half.
    EXPECT_FLOAT_EQ(combo.AbilityEffects.at(0).Targets.at(0).EffectValue, 2.5f);
    ASSERT_NE(combo.Source, nullptr);
    EXPECT_FALSE(combo.Source->Chances.has_value());  // absent: keep the rage meters

    const auto& hit = log.Battle.Turns[1].Actions.at(0);
    // The log has the number 1 here, so this line also ties SQUAD_ATTACK to its number on the
    // wire.
    EXPECT_EQ(hit.Action, BattleAction::SQUAD_ATTACK);
    EXPECT_EQ(hit.SourceArmy, BattleArmy::OPPONENT);
    // Chances is optional: a list that is present must arrive with its contents, whereas the
    // combo's source above has none at all.
    EXPECT_EQ(*hit.Source->Chances, std::vector<int>{3});
    EXPECT_EQ(hit.Targets.at(0).EffectType, EffectKeyword::DAMAGE);
    EXPECT_EQ(hit.Targets.at(0).Effects.at(0).Effect, EffectKeyword::DEATH);
    EXPECT_EQ(log.Battle.Turns[1].PlayerState.at(0).Chances->at(0), 1);

    // This is the arena state at the top level of the log, not the squad list of the same name
    // inside a turn.
    ASSERT_TRUE(log.PlayerState.has_value());
    EXPECT_EQ(log.PlayerState->NearestReward->Count, 150);
    EXPECT_EQ(log.PlayerState->Enemies.at(0).State, EnemyState::WIN);
    ASSERT_EQ(log.RewardsForBattle.size(), 2u);
    EXPECT_EQ(log.RewardsForBattle[0].Amount.baseValue, 40);

    // The sample itself cannot be the yardstick, since it mixes names with numbers and leaves
    // members out. So the log is written once, read back and written again, and the two written
    // texts must match.
    const auto written = engine::json::Write(log).value();
    const auto again = ReadOk<BattleData>(written);
    EXPECT_EQ(engine::json::Write(again).value(), written);
}

TEST(BattleRecords, NonArenaLogHasNoArenaStateAndAnEmptyLogReads) {
    // Null means different things by member: the optional PlayerState stays without a value, while
    // Armies and Battle become empty records. RewardsForBattle is missing altogether and must read
    // as an empty list.
    auto log = ReadOk<BattleData>(R"({"Success":"true","IsWin":false,"Armies":null,"Battle":null,"PlayerState":null})");
    EXPECT_FALSE(log.PlayerState.has_value());
    EXPECT_TRUE(log.Armies.Player.empty());
    EXPECT_TRUE(log.Battle.Turns.empty());
    EXPECT_TRUE(log.RewardsForBattle.empty());
}

TEST(BattleRecords, EveryActionKindReadsFromItsNameAndNumberAndAnUnknownNumberIsKept) {
    const std::pair<const char*, BattleAction> kinds[] = {
        {"NONE", BattleAction::NONE},         {"SQUAD_ATTACK", BattleAction::SQUAD_ATTACK},
        {"ABILITY", BattleAction::ABILITY},   {"CARD", BattleAction::CARD},
        {"CARD_CHANCES", BattleAction::CARD_CHANCES}, {"SQUAD_EFFECT", BattleAction::SQUAD_EFFECT}};
    for (const auto& [name, kind] : kinds) {
        EXPECT_EQ(ReadOk<BDataAction>(std::string(R"({"Action":")") + name + "\"}").Action, kind) << name;
        // The number comes from the enumeration itself, so this proves that numbers are accepted,
        // not which number belongs to which kind.
        EXPECT_EQ(ReadOk<BDataAction>(R"({"Action":)" + std::to_string(static_cast<int>(kind)) + "}").Action, kind);
        // The third way in is the writer's own output: whichever form it picks for the kind, the
        // reader must understand it.
        BDataAction action;
        action.Action = kind;
        EXPECT_EQ(ReadOk<BDataAction>(engine::json::Write(action).value()).Action, kind) << name;
    }
    // The playback logs and skips kinds it does not know; reading must not refuse them.
    EXPECT_EQ(static_cast<int>(ReadOk<BDataAction>(R"({"Action":9})").Action), 9);

    // The same write and read is repeated for the sides and the enemy states, including the
    // zero-like NONE and NEW, which would be lost if the writer dropped them and the reader's
    // default were another value.
    for (auto side : {BattleArmy::NONE, BattleArmy::PLAYER, BattleArmy::OPPONENT}) {
        BDataSquadState state;
        state.Army = side;
        EXPECT_EQ(ReadOk<BDataSquadState>(engine::json::Write(state).value()).Army, side);
    }
    for (auto result : {EnemyState::NEW, EnemyState::WIN, EnemyState::LOSE}) {
        Enemy enemy;
        enemy.State = result;
        EXPECT_EQ(ReadOk<Enemy>(engine::json::Write(enemy).value()).State, result);
    }
}

TEST(BattleRecords, RequestsCarryTheirFullTypeNameAndEveryMember) {
    ArenaBattleRequest arena;
    arena.sessionID = "s";
    arena.armyIndex = 2;
    arena.enemyID = 9;
    arena.enemyType = "A";
    arena.arenaBerserk = true;
    arena.arenaEnemyRank = 3;
    arena.arenaID = 11;
    // The whole text is compared, which fixes the order too: the members shared by all battle
    // requests first, then the arena's own, and "$type" last.
    EXPECT_EQ(engine::json::Write(arena, kRequest).value(),
              R"({"sessionID":"s","armyIndex":2,"enemyID":9,"enemyType":"A","arenaBerserk":true,)"
              R"("arenaEnemyRank":3,"arenaID":11,"$type":"Kestrune.ArenaBattleRequest"})");

    // armyIndex, enemyID and enemyType are left unset on purpose. They must still be sent, as 0, 0
    // and an empty string.
    BattleReplayRequest replay;
    replay.sessionID = "s";
    replay.battleID = 44;
    EXPECT_EQ(engine::json::Write(replay, kRequest).value(),
              R"({"sessionID":"s","armyIndex":0,"enemyID":0,"enemyType":"","battleID":44,)"
              R"("$type":"Kestrune.BattleReplayRequest"})");

    // Handed over as its base, a request is still written as the class it is.
    std::shared_ptr<BattleRequest> base = std::make_shared<ArenaBattleRequest>(arena);
    // Only the type name is searched for, because the full arena text is already checked above;
    // what matters here is that the pointer's static type does not decide the name.
    EXPECT_NE(engine::json::Write(base, kRequest).value().find("\"$type\":\"Kestrune.ArenaBattleRequest\""),
              std::string::npos);
}

TEST(BattleRecords, OpponentAndReplayAnswerRoundTrip) {
    auto opponent = ReadOk<OpponentData>(
        R"({"ID":77,"Name":{"EN":"Giant","RU":"Gigant"},"Attack":1200,"Health":34000,"GraphicPartName":"giant",
            "Type":"FB","Squads":[{"Army":"OPPONENT","Squad":6,"Attack":1200,"Health":34000}]})");
    // Name is a set of texts by language, and the second language is looked up to show that more
    // than the first is kept.
    EXPECT_EQ(*opponent.Name.Find("RU"), "Gigant");
    ASSERT_EQ(opponent.Squads.size(), 1u);
    EXPECT_EQ(opponent.Squads[0].Health, 34000);
    // As with the log, written text is compared with written text, here for a record whose squads
    // name their side.
    EXPECT_EQ(engine::json::Write(ReadOk<OpponentData>(engine::json::Write(opponent).value())).value(),
              engine::json::Write(opponent).value());

    // The sample log is pasted in as the value of "Battle", so the nested record has to read the
    // same text that BattleData reads alone.
    auto replay = ReadOk<BattleReplayResponse>(std::string(R"({"Success":"true","Battle":)") + kLog + "}");
    ASSERT_NE(replay.Battle, nullptr);
    EXPECT_TRUE(replay.Battle->IsWin);
    // A refused replay has a null Battle. It must read as a null pointer and not as an empty log,
    // so that callers can tell the two apart.
    EXPECT_EQ(ReadOk<BattleReplayResponse>(R"({"Success":"false","Battle":null})").Battle, nullptr);

    EXPECT_EQ(ReadOk<BatlleBossResponse>(std::string(R"({"BattleData":)") + kLog + "}").BattleData.Back, "503");
    // A log with a single member is enough; everything left out keeps its default.
    EXPECT_TRUE(ReadOk<BatlleDefenderResponse>(R"({"BattleData":{"IsWin":true}})").BattleData.IsWin);
}

TEST(BattleRecords, MalformedLogsAreRefusedWithoutACrash) {
    // The faults sit at different depths, from the whole text down to a member of a squad state.
    // Two cases mark the limits of what other tests allow: an unknown action name is refused
    // although an unknown number is kept, and null is refused as the whole log although it is
    // accepted for members inside it.
    const char* malformed[] = {
        "",
        "not json",
        R"({"Success":"true","Armies":{"Player":[{"Squad":1}]})",       // cut off
        R"({"Armies":[]})",                                              // an object expected
        R"({"Battle":{"Turns":{"Turn":1}}})",                            // a list expected
        R"({"Battle":{"Turns":[{"Actions":[{"Action":"JUMP"}]}]}})",     // no such action
        R"({"Battle":{"Turns":[{"Actions":[{"Source":7}]}]}})",
        R"({"Battle":{"Turns":[{"PlayerState":[{"Chances":"1,2"}]}]}})",
        R"({"IsWin":"yes"})",
        R"({"RewardsForBattle":[{"Amount":"5"}]})",
        R"({"PlayerState":{"NearestReward":[]}})",
        "[1,2,3]",
        "null",
    };
    for (const char* text : malformed) {
        // The string is new for each text, so a message found in it comes from this read and not
        // from an earlier one.
        std::string error;
        EXPECT_FALSE(engine::json::Read<BattleData>(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}
