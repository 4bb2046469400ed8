// One frame of a long battle being played back (200 turns, four squads a side, an attack, a spell
// and a squad effect every turn) against the frame loop's empty frame on the same world. Reported
// as a reference figure: what the playback adds to a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/playback/BattleDataPlayer.h"
#include "battle/playback/TurnWindow.h"
#include "battle/scene/ArmyBoard.h"
#include "battle/views/BattleEffectIcon.h"
#include "battle/views/OneCardSquad.h"
#include "bench/BenchRatio.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "model/config/ClientSettings.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kestrune;

constexpr int kTurns = 200;
constexpr int kSquads = 4;
constexpr double kFrame = 1.0 / 60;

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

std::shared_ptr<BattleData> LongLog() {
    auto log = std::make_shared<BattleData>();
    for (int n = 1; n <= kSquads; ++n) {
        for (BattleArmy side : {BattleArmy::PLAYER, BattleArmy::OPPONENT}) {
            BDataSquad s = State(side, n, 100000);
            UniqueCardData card;
            card.ID = n;
            card.TypeID = 1;
            s.Cards.push_back(card);
            (side == BattleArmy::PLAYER ? log->Armies.Player : log->Armies.Opponent).push_back(s);
        }
    }
    for (int turn = 1; turn <= kTurns; ++turn) {
        BdataTurn t;
        t.Turn = turn;
        const int health = 100000 - turn * 10;
        for (int n = 1; n <= kSquads; ++n) {
            t.PlayerState.push_back(State(BattleArmy::PLAYER, n, health));
            t.OpponentState.push_back(State(BattleArmy::OPPONENT, n, health));
        }
        const int a = 1 + turn % kSquads;
        BDataAction attack;
        attack.Action = BattleAction::SQUAD_ATTACK;
        attack.Source = std::make_shared<BDataSquadState>(State(BattleArmy::PLAYER, a, health));
        attack.Targets = {Target(BattleArmy::OPPONENT, a, health - 5, EffectKeyword::DAMAGE)};
        BDataAction spell;
        spell.Action = BattleAction::CARD;
        spell.Source = std::make_shared<BDataSquadState>(State(BattleArmy::OPPONENT, a, health));
        for (int n = 1; n <= kSquads; ++n) spell.Targets.push_back(Target(BattleArmy::PLAYER, n, health - 3, EffectKeyword::HEAL));
        BDataAction effect;
        effect.Action = BattleAction::SQUAD_EFFECT;
        effect.Source = std::make_shared<BDataSquadState>(State(BattleArmy::OPPONENT, a, health - 7));
        t.Actions = {attack, spell, effect};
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
        log = LongLog();
        if (playing) Start();
        app.Step(kFrame);
    }
    void Start() {
        std::vector<IBattleSquad*> mine, theirs;
        std::vector<std::shared_ptr<SquadRuntime>> squads;
        for (auto* side : {&log->Armies.Player, &log->Armies.Opponent}) {
            for (const BDataSquad& data : *side) {
                auto squad = std::make_shared<SquadRuntime>(data);
                ArmyBoard* board = data.Army == BattleArmy::PLAYER ? player : opponent;
                engine::GameObject* object = board->AddSquadOnBattleField();
                auto* view = object->GetComponent<OneCardSquad>();
                view->PrepareForBattle(squad);
                view->SetBodyObject(object);
                (data.Army == BattleArmy::PLAYER ? mine : theirs).push_back(view);
                squads.push_back(squad);
            }
        }
        player->PrepareCards(mine, int(mine.size()));
        opponent->PrepareCards(theirs, int(theirs.size()));
        playback->animationSpeed = 1.0f;
        for (auto* v : mine) v->SetAnimationSpeed(1.0f);
        for (auto* v : theirs) v->SetAnimationSpeed(1.0f);
        playback->StartBattle(log, squads, mine, theirs);
    }

    engine::testing::TestApp app;
    ArmyBoard* player = nullptr;
    ArmyBoard* opponent = nullptr;
    BattleDataPlayer* playback = nullptr;
    std::shared_ptr<BattleData> log;
};

void playback(benchmark::State& state) {
    World world(true);
    for (auto _ : state) {
        world.app.Step(kFrame);
        if (!world.playback->Running()) state.SkipWithError("the 200 turns ended while measured");
    }
}

void empty_frame(benchmark::State& state) {
    World world(false);
    for (auto _ : state) world.app.Step(kFrame);
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetSink([](std::string_view) {});  // the turn lines would measure the terminal
    // 200 turns last about 800 s of play at "x2": 48,000 frames, more than measured.
    benchmark::RegisterBenchmark("playback", playback)->Unit(benchmark::kMicrosecond)->Iterations(20000);
    benchmark::RegisterBenchmark("empty_frame", empty_frame)->Unit(benchmark::kMicrosecond)->Iterations(20000);
    return bench::RunAndPrintRatios(argc, argv, {{"playback", "empty_frame", 0}});
}
