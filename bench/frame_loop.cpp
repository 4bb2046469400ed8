// One frame of 10,000 active objects, each with one trivial behaviour, against a plain loop making
// the same virtual Update calls over a vector of the same behaviours. The frame should cost at
// most 1.1x the plain loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchRatio.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"

namespace {

constexpr int kObjects = 10000;

struct Tick : engine::Behaviour {
    int64_t count = 0;
    void Update() override { ++count; }
};

// An application on a manual clock holding kObjects objects that have had their Start.
struct World {
    World() {
        engine::ApplicationOptions options;
        options.clock = clock;
        app = std::make_unique<engine::Application>(options);
        behaviours.reserve(kObjects);
        for (int i = 0; i < kObjects; ++i)
            behaviours.push_back(engine::GameObject::Create("unit")->AddComponent<Tick>());
        Frame();
    }
    void Frame() {
        clock->Advance(1.0 / 60);
        app->Step();
    }
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Application> app;
    std::vector<engine::Behaviour*> behaviours;
};

// Both loops run over the one world, so that where its objects happen to lie in memory does not
// favour either.
World& TheWorld() {
    static World world;
    return world;
}

void Frame(benchmark::State& state) {
    World& world = TheWorld();
    const int64_t before = static_cast<Tick*>(world.behaviours.front())->count;
    for (auto _ : state) world.Frame();
    state.SetItemsProcessed(state.iterations() * kObjects);
    if (static_cast<Tick*>(world.behaviours.front())->count - before != int64_t(state.iterations()))
        state.SkipWithError("a behaviour missed an Update");
}

void Plain(benchmark::State& state) {
    World& world = TheWorld();
    for (auto _ : state) {
        for (engine::Behaviour* b : world.behaviours) b->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("frame", Frame)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("plain", Plain)->Unit(benchmark::kMicrosecond);
    return bench::RunAndPrintRatios(argc, argv, {{"frame", "plain", 1.1}});
}
