// The trip board's navigation at scene start and per walk: building the mesh of a 60-cell board
// from its tile colliders, and planning a 6-tile walk (six waypoint-to-waypoint paths). Each is
// printed, in CPU time, against the 16.7 ms frame budget of 60 frames per second; building the
// mesh on the frame should take at most a quarter of it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRatio.h"
#include "engine/loop/Application.h"
#include "engine/media/Collider.h"
#include "engine/nav/NavMesh.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace {

constexpr int kCells = 60;
constexpr int kLayer = 8;
constexpr double kFrameBudget = 1.0 / 60;
constexpr double kBuildShare = 0.25;  // of a frame, for building the mesh on the frame

// A winding board: rows of ten 2 m tiles, each row joined to the next at alternating ends.
struct BoardWorld {
    BoardWorld() {
        engine::ApplicationOptions options;
        options.clock = std::make_shared<engine::ManualClock>();
        app = std::make_unique<engine::Application>(options);
        for (int i = 0; i < kCells; ++i) {
            int row = i / 10, col = row % 2 ? 9 - i % 10 : i % 10;
            engine::Vector3 at{float(col) * 2.2f, 0, float(row) * 4.4f};
            auto* tile = engine::GameObject::Create("Tile");
            tile->layer = kLayer;
            tile->transform()->localPosition = at;
            tile->AddComponent<engine::BoxCollider>()->size = {2.2f, 0.2f, 2.2f};
            waypoints.push_back({at.x, 0.1f, at.z});
            if (i % 10 == 9 && i + 1 < kCells) {
                auto* bridge = engine::GameObject::Create("Bridge");
                bridge->layer = kLayer;
                bridge->transform()->localPosition = {at.x, 0, at.z + 2.2f};
                bridge->AddComponent<engine::BoxCollider>()->size = {2.2f, 0.2f, 2.2f};
            }
        }
    }
    std::unique_ptr<engine::Application> app;
    std::vector<engine::Vector3> waypoints;
    engine::NavBounds bounds;
};

void build_board_mesh(benchmark::State& state) {
    BoardWorld world;
    for (auto _ : state) {
        auto sources = engine::NavMesh::CollectSources(1 << kLayer, world.bounds);
        auto mesh = engine::NavMesh::Build({}, sources, world.bounds);
        if (!mesh) state.SkipWithError("no mesh");
        benchmark::DoNotOptimize(mesh);
    }
}

void plan_six_tile_walk(benchmark::State& state) {
    BoardWorld world;
    auto mesh = engine::NavMesh::Build({}, engine::NavMesh::CollectSources(1 << kLayer, world.bounds), world.bounds);
    if (!mesh) {
        state.SkipWithError("no mesh");
        return;
    }
    // Across a row's end: tiles 7 to 13.
    for (auto _ : state) {
        size_t corners = 0;
        for (int i = 7; i < 13; ++i) corners += mesh->FindPath(world.waypoints[i], world.waypoints[i + 1]).size();
        if (corners == 0) state.SkipWithError("no path");
        benchmark::DoNotOptimize(corners);
    }
}

// Each benchmark's time (the median of its repetitions) as a share of one frame.
void PrintBudget(const bench::TimeRecorder& recorder, const std::string& name) {
    const double seconds = recorder.CpuSecondsPerIteration(name);
    if (seconds == 0) return;
    const double share = seconds / kFrameBudget;
    std::printf("budget %s: %.3f ms CPU of the 16.7 ms frame (%.1f%%", name.c_str(), seconds * 1e3, 100 * share);
    if (name == "build_board_mesh")
        std::printf(", target <= %g%%%s", 100 * kBuildShare, share <= kBuildShare ? "" : ", MISSED");
    std::printf(")\n");
}

}  // namespace

BENCHMARK(build_board_mesh)->Unit(benchmark::kMillisecond);
BENCHMARK(plan_six_tile_walk)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::TimeRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    for (const char* name : {"build_board_mesh", "plan_six_tile_walk"}) PrintBudget(recorder, name);
    benchmark::Shutdown();
    return 0;
}
