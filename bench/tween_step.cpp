// One frame of 10,000 running tweens (local moves with the default ease) against a plain loop
// doing the same interpolation over the same transforms. The tweens should cost at most 1.5x.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchRatio.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

// Both benchmarks build the same World and differ only in who moves its transforms: the tween
// manager's Update, or a loop over the plain records. Set-up and the first Update stay outside the
// timed loops.
constexpr int kTweens = 10000;
constexpr float kDt = 1.0f / 60;
constexpr float kDuration = 1e6f;  // long enough that no tween ends while measured

struct World {
    explicit World(bool withTweens) {
        engine::ApplicationOptions options;
        options.clock = std::make_shared<engine::ManualClock>();
        app = std::make_unique<engine::Application>(options);
        for (int i = 0; i < kTweens; ++i) {
            engine::Transform* t = engine::GameObject::Create("unit")->transform();
            t->localPosition = {float(i), 0, 0};
            engine::Vector3 to{float(i), 100, float(i % 7)};
            transforms.push_back(t);
            // Filled for both benchmarks, before anything moves. For i = 9 the move runs from (9,
            // 0, 0) to (9, 100, 2).
            plain.push_back({t, t->localPosition, to});
            if (withTweens) engine::Tweens::LocalMove(t, to, kDuration);
        }
        manager = &engine::TweenManager::Current();
        // Run here so that the timed loop measures running tweens, not their start.
        manager->Update(kDt, kDt);  // the tweens start: they take their start values
    }
    struct Plain {
        engine::Transform* target;
        engine::Vector3 from, to;
        // A double, since a float sum of 1/60 steps would stop growing at 524288, short of
        // kDuration.
        double elapsed = 0;
    };
    std::unique_ptr<engine::Application> app;
    std::vector<engine::Transform*> transforms;
    std::vector<Plain> plain;
    engine::TweenManager* manager = nullptr;
};

void tweens(benchmark::State& state) {
    World world(true);
    for (auto _ : state) {
        world.manager->Update(kDt, kDt);
        // Makes the compiler treat the written positions as read, so it cannot drop the stores.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    if (world.manager->ActiveCount() != size_t(kTweens)) state.SkipWithError("a tween ended early");
    // The last transform starts at y = 0 and heads for 100, so any progress leaves y above zero.
    if (world.transforms.back()->localPosition.y <= 0) state.SkipWithError("the tweens did not move");
}

void plain(benchmark::State& state) {
    World world(false);
    for (auto _ : state) {
        for (World::Plain& p : world.plain) {
            p.elapsed += kDt;
            float t = float(p.elapsed / kDuration);
            // Quadratic ease-out: t = 0.5 gives u = 0.75.
            float u = t * (2 - t);
            p.target->localPosition = p.from + (p.to - p.from) * u;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}

}  // namespace

BENCHMARK(tweens);
BENCHMARK(plain);

// These names must match the functions registered above.
int main(int argc, char** argv) { return bench::RunAndPrintRatios(argc, argv, {{"tweens", "plain", 1.5}}); }
