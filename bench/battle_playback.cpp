// The battle scene's two costs that grow with a log:
//   - one frame of a 30-turn log of 5 against 5 squads played back at the highest speed ("x2",
//     every wait times 1.0), in CPU time against the 16.7 ms of a frame at 60 frames a second;
//     each turn has an attack, a spell on every squad of the other side, a squad effect and a
//     combo, so the busiest frames (several tweens per view) are among those measured. The
//     frame loop's empty frame on the same world is the reference beside it.
//   - a 1 MB battle log read into its records, against boost::json::parse of the same bytes
//     (at most half as long).
#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/playback/BattleDataPlayer.h"
#include "battle/playback/TurnWindow.h"
#include "battle/scene/ArmyBoard.h"
#include "battle/views/BattleEffectIcon.h"
#include "battle/views/OneCardSquad.h"
#include "bench/BenchRatio.h"
#include "core/net/IOManager.h"
#include "engine/json/Record.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "model/config/ClientSettings.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kestrune;

constexpr int kTurns = 30;
constexpr int kSquads = 5;
constexpr double kFrame = 1.0 / 60;
constexpr float kFastest = 1.0f;  // "x2"

BDataSquadState State(BattleArmy side, int n, int health) {
    BDataSquadState s;
    s.Army = side;
    s.Squad = n;
    s.Attack = s.MaxAttack = 50;
    s.Health = health;
    s.MaxHealth = 100000;
    return s;
}

BDataTarget Target(BattleArmy side, int n, int health, EffectKeyword shown) {
    BDataTarget t;
    static_cast<BDataSquadState&>(t) = State(side, n, health);
    t.EffectType = shown;
    return t;
}

// `turns` turns of `squads` against `squads`; health falls a little every turn, nobody dies.
std::shared_ptr<BattleData> Log(int turns, int squads) {
    auto log = std::make_shared<BattleData>();
    log->Armies.PlayerAbilities = {1};
    for (int n = 1; n <= squads; ++n) {
        for (BattleArmy side : {BattleArmy::PLAYER, BattleArmy::OPPONENT}) {
            BDataSquad s = State(side, n, 100000);
            UniqueCardData card;
            card.ID = n;
            card.TypeID = 1;
            s.Cards.push_back(card);
            (side == BattleArmy::PLAYER ? log->Armies.Player : log->Armies.Opponent).push_back(s);
        }
    }
    for (int turn = 1; turn <= turns; ++turn) {
        BdataTurn t;
        t.Turn = turn;
        const int health = 100000 - turn * 10;
        for (int n = 1; n <= squads; ++n) {
            BDataSquadState mine = State(BattleArmy::PLAYER, n, health);
            mine.Chances = std::vector<int>{turn % 10};
            t.PlayerState.push_back(mine);
            t.OpponentState.push_back(State(BattleArmy::OPPONENT, n, health));
        }
        const int a = 1 + turn % squads;
        BDataAction attack;
        attack.Action = BattleAction::SQUAD_ATTACK;
        attack.Source = std::make_shared<BDataSquadState>(State(BattleArmy::PLAYER, a, health));
        attack.Targets = {Target(BattleArmy::OPPONENT, a, health - 5, EffectKeyword::DAMAGE)};
        BDataAction spell;
        spell.Action = BattleAction::CARD;
        spell.Source = std::make_shared<BDataSquadState>(State(BattleArmy::OPPONENT, a, health));
        for (int n = 1; n <= squads; ++n) spell.Targets.push_back(Target(BattleArmy::PLAYER, n, health - 3, EffectKeyword::HEAL));
        BDataAction effect;
        effect.Action = BattleAction::SQUAD_EFFECT;
        effect.Source = std::make_shared<BDataSquadState>(State(BattleArmy::OPPONENT, a, health - 7));
        effect.Source->Effects.push_back({turn % 2 ? EffectKeyword::STUN : EffectKeyword::DAMAGE_OVER_TIME, false, 1});
        BDataAction combo;
        combo.Action = BattleAction::ABILITY;
        combo.AbilityID = 1;
        combo.Source = std::make_shared<BDataSquadState>(State(BattleArmy::PLAYER, 1, health));
        BDataAbilityEffect boost;
        boost.Type = EffectKeyword::INCREASE_ATTACK;
        for (int n = 1; n <= squads; ++n) boost.Targets.push_back(Target(BattleArmy::PLAYER, n, health, EffectKeyword::INCREASE_ATTACK));
        combo.AbilityEffects = {boost};
        t.Actions = {attack, spell, effect, combo};
        log->Battle.Turns.push_back(std::move(t));
    }
    return log;
}

// The battlefield without a scene around it: two boards of card views and the playback.
struct World {
    explicit World(bool playing) {
        ClientSettings::Current().dataDir = app.dataDir();
        OneCardSquad::RegisterTemplate();
        BattleEffectIcon::RegisterTemplate();
        Battles::TurnWindow::RegisterTemplate();
        auto type = std::make_shared<CardType>();
        type->CardTypeId = 1;
        type->GraphicPartName = "card_1";
        Player::_gameConfiguration->cardTypes = {type};
        auto* root = engine::GameObject::CreateUI("Battle");
        player = engine::GameObject::CreateUI("PlayerBoard", root->transform())->AddComponent<ArmyBoard>();
        opponent = engine::GameObject::CreateUI("OpponentBoard", root->transform())->AddComponent<ArmyBoard>();
        for (ArmyBoard* board : {player, opponent}) board->squadView = engine::Resources::Load(OneCardSquad::kTemplate);
        playback = engine::GameObject::Create("Playback", root->transform())->AddComponent<BattleDataPlayer>();
        playback->playerArmyBoard = player;
        playback->opponentArmyBoard = opponent;
        log = Log(kTurns, kSquads);
        if (playing) Start();
        app.Step(kFrame);
    }
    // Sets the boards up again and plays the log from its first turn, as a replay does.
    void Start() {
        for (auto& view : views)
            if (view) engine::Object::Destroy(view.Get());
        views.clear();
        std::vector<IBattleSquad*> mine, theirs;
        std::vector<std::shared_ptr<SquadRuntime>> squads;
        for (auto* side : {&log->Armies.Player, &log->Armies.Opponent}) {
            for (const BDataSquad& data : *side) {
                auto squad = std::make_shared<SquadRuntime>(data);
                ArmyBoard* board = data.Army == BattleArmy::PLAYER ? player : opponent;
                engine::GameObject* object = board->AddSquadOnBattleField();
                views.emplace_back(object);
                auto* view = object->GetComponent<OneCardSquad>();
                view->PrepareForBattle(squad);
                view->SetBodyObject(object);
                (data.Army == BattleArmy::PLAYER ? mine : theirs).push_back(view);
                squads.push_back(squad);
            }
        }
        player->PrepareCards(mine, int(mine.size()));
        opponent->PrepareCards(theirs, int(theirs.size()));
        playback->animationSpeed = kFastest;
        for (auto* v : mine) v->SetAnimationSpeed(kFastest);
        for (auto* v : theirs) v->SetAnimationSpeed(kFastest);
        playback->StartBattle(log, squads, mine, theirs);
    }

    engine::testing::TestApp app;
    ArmyBoard* player = nullptr;
    ArmyBoard* opponent = nullptr;
    BattleDataPlayer* playback = nullptr;
    std::shared_ptr<BattleData> log;
    std::vector<engine::Ref<engine::GameObject>> views;
};

// Every frame of the whole log, again and again; the set-up between two runs is not measured.
void playback(benchmark::State& state) {
    World world(true);
    int64_t frames = 0;
    for (auto _ : state) {
        world.app.Step(kFrame);
        ++frames;
        if (!world.playback->Running()) {
            state.PauseTiming();
            world.app.Step(2.0);  // the finish and the last tweens
            world.Start();
            state.ResumeTiming();
        }
    }
    state.counters["frames"] = double(frames);
}

void empty_frame(benchmark::State& state) {
    World world(false);
    for (auto _ : state) world.app.Step(kFrame);
}

// About 1 MB of battle log: the 5-against-5 turns above, as many as it takes.
const std::string& BigLog() {
    static const std::string text = [] {
        auto log = Log(1, kSquads);
        const std::size_t perTurn = engine::json::Write(*log).value().size();
        return engine::json::Write(*Log(int(1024 * 1024 / perTurn) + 1, kSquads)).value();
    }();
    return text;
}

void log_records(benchmark::State& state) {
    const std::string& text = BigLog();
    for (auto _ : state) {
        auto log = IOManager::LoadJSONString<BattleData>(text);
        if (!log || log->Battle.Turns.empty()) state.SkipWithError("the log did not read");
        benchmark::DoNotOptimize(log);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void log_boost_json_parse(benchmark::State& state) {
    const std::string& text = BigLog();
    for (auto _ : state) {
        auto value = boost::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetSink([](std::string_view) {});  // the turn lines would measure the terminal
    std::printf("battle log: %zu bytes, %zu turns of %d against %d\n", BigLog().size(),
                IOManager::LoadJSONString<BattleData>(BigLog())->Battle.Turns.size(), kSquads, kSquads);
    // 30 turns at "x2" last about 160 s of play, some 9,600 frames: 20,000 frames plays the log
    // twice.
    benchmark::RegisterBenchmark("playback", playback)->Unit(benchmark::kMicrosecond)->Iterations(20000);
    benchmark::RegisterBenchmark("empty_frame", empty_frame)->Unit(benchmark::kMicrosecond)->Iterations(20000);
    benchmark::RegisterBenchmark("log_records", log_records)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("log_boost_json_parse", log_boost_json_parse)->Unit(benchmark::kMillisecond);
    return bench::RunAndPrintRatios(argc, argv,
                                    {{"playback", "empty_frame", 0}, {"log_records", "log_boost_json_parse", 0.5}},
                                    {{"playback", 16.7}});
}
