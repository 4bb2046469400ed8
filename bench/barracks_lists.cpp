// Filling the army editor's card list from a reserve of 500 hero cards (50 card types), one card
// view per frame, with the views taken from the card view pool: "fill_first" makes every view (an
// empty pool), "fill_pooled" refills after the editor was hidden, which gave its views back. Both
// are set against instantiating the card view template and filling it once per card
// ("instantiate_each"); the counters give the time per card view and the process's peak memory.
// "reserve_pooled" refills the barracks reserve tab with the same 500 cards, one view per frame,
// each reload giving the earlier views back to the pool first.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <string>

#include "armies/ArmiesSubsystem.h"
#include "armies/EditArmy.h"
#include "armies/ReserveUI.h"
#include "bench/BenchRatio.h"
#include "cards/CardFull_UI.h"
#include "cards/CardsSubsystem.h"
#include "core/controller/CoreTemplates.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "model/player/Player.h"
#include "tests/support/TestApp.h"
#include "widgets/WidgetsSubsystem.h"

namespace {

using Orvenna_Main::Scripts::GUI::EditArmy;

constexpr int kCards = 500;
constexpr int kTypes = 50;

double PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss);
}

struct Barracks {
    engine::testing::TestApp app;
    engine::GameObject* canvas = nullptr;
    EditArmy* editor = nullptr;

    Barracks() {
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterWidgets();
        Kestrune::RegisterCards();
        Kestrune::RegisterArmies();
        auto& config = *Kestrune::Player::_gameConfiguration;
        for (int t = 0; t < kTypes; ++t) {
            auto type = std::make_shared<Kestrune::CardType>();
            type->CardTypeId = 100 + t;
            type->Name = {{"EN", "Hero " + std::to_string(t)}};
            type->Role = "HERO";
            type->Rarity = 1 + t % 6;
            type->Health = 500;
            type->Attack = 100;
            type->GraphicPartName = "hero_" + std::to_string(t);
            config.cardTypes.push_back(type);
        }
        auto& player = Kestrune::Player::Instance();
        for (int i = 0; i < kCards; ++i) {
            Kestrune::UniqueCardData card;
            card.ID = i + 1;
            card.TypeID = 100 + i % kTypes;
            card.Evolution = 1;
            player.cardsInReserv.push_back(std::make_shared<Kestrune::CardRuntime>(card));
        }
        Kestrune::ArmyData army;
        player.UpdateAllArmies({army});
        canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        editor = engine::Instantiate<EditArmy>(engine::Resources::Load("Armies/EditArmy"), canvas->transform());
        editor->armyNumberText = nullptr;  // the title needs the game controller's translations
        auto* tab = engine::GameObject::CreateUI("ReserveTab", canvas->transform());
        reserve = tab->AddComponent<ReserveUI>();
        reserve->cardPrefab = engine::Resources::Load("Cards/CardFull_UI");
        reserve->CardsScrollView = engine::GameObject::CreateUI("CardsScrollView", tab->transform());
        app.Step();
    }
    ReserveUI* reserve = nullptr;
    // Loads the whole reserve into the reserve tab and steps until its follow-up has run.
    bool FillReserve() {
        bool done = false;
        reserve->LoadReservCards(Kestrune::Player::Instance().cardsInReserv, [&done](bool) { done = true; });
        for (int frame = 0; frame < kCards + 10 && !done; ++frame) app.Step();
        return done;
    }
    int Shown() const {
        int n = 0;
        for (auto* view : editor->CardsScrollView->GetComponentsInChildren<CardFull_UI>())
            if (view->card()) ++n;
        return n;
    }
    // Fills the list and steps frames until every card has its view.
    bool Fill() {
        editor->PopulateWithInfo(Kestrune::Player::Instance().Armies.front(), false);
        for (int frame = 0; frame < kCards + 10 && Shown() < kCards; ++frame) app.Step();
        return Shown() == kCards;
    }
    // Hiding the editor gives its views back to the pool.
    void Hide() {
        editor->gameObject()->SetActive(false);
        editor->gameObject()->SetActive(true);
    }
};

void Report(benchmark::State& state) {
    state.counters["time/view"] = benchmark::Counter(double(state.iterations()) * kCards,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_kB"] = PeakMemoryKb();
}

void FillFirst(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto barracks = std::make_unique<Barracks>();
        state.ResumeTiming();
        if (!barracks->Fill()) state.SkipWithError("the list did not fill");
        state.PauseTiming();
        barracks.reset();
        state.ResumeTiming();
    }
    Report(state);
}
BENCHMARK(FillFirst)->Name("fill_first")->Unit(benchmark::kMillisecond)->Iterations(3);

void FillPooled(benchmark::State& state) {
    Barracks barracks;
    if (!barracks.Fill()) return state.SkipWithError("the list did not fill");
    for (auto _ : state) {
        state.PauseTiming();
        barracks.Hide();
        state.ResumeTiming();
        if (!barracks.Fill()) state.SkipWithError("the list did not fill");
    }
    Report(state);
}
BENCHMARK(FillPooled)->Name("fill_pooled")->Unit(benchmark::kMillisecond);

void ReservePooled(benchmark::State& state) {
    Barracks barracks;
    if (!barracks.FillReserve()) return state.SkipWithError("the reserve tab did not fill");
    for (auto _ : state)
        if (!barracks.FillReserve()) state.SkipWithError("the reserve tab did not fill");
    Report(state);
}
BENCHMARK(ReservePooled)->Name("reserve_pooled")->Unit(benchmark::kMillisecond);

void InstantiateEach(benchmark::State& state) {
    Barracks barracks;
    const engine::Template view = engine::Resources::Load("Cards/CardFull_UI");
    const auto& reserve = Kestrune::Player::Instance().cardsInReserv;
    for (auto _ : state) {
        engine::GameObject* list = engine::GameObject::CreateUI("List", barracks.canvas->transform());
        for (const auto& card : reserve)
            if (auto* made = engine::Instantiate<CardFull_UI>(view, list->transform())) made->PopulateWithInfo(card, true);
        state.PauseTiming();
        engine::Object::DestroyImmediate(list);
        barracks.app.Step();
        state.ResumeTiming();
    }
    Report(state);
}
BENCHMARK(InstantiateEach)->Name("instantiate_each")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetSink([](std::string_view) {});  // the game's debug lines are not part of the figures
    return bench::RunAndPrintRatios(argc, argv, {{"fill_pooled", "instantiate_each", 0},
                                                 {"fill_first", "instantiate_each", 0},
                                                 {"reserve_pooled", "instantiate_each", 0}});
}
