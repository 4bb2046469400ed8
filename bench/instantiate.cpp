// Instantiating a registered 50-node template: a root, 7 rows and 6 cells a row, each node a UI
// object with a RectTransform and two components (one behaviour with Awake and OnEnable). Reports
// template nodes made per second; the trees are destroyed outside the timed part.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Resources.h"

namespace {

constexpr int kRows = 7;
constexpr int kCells = 6;
// One root, 7 rows and 7 * 6 = 42 cells make 50. The assertion below stops the build if a changed
// row or cell count no longer gives the 50 named in the benchmark's error text.
constexpr int kNodes = 1 + kRows + kRows * kCells;
static_assert(kNodes == 50);
constexpr int kBatch = 10;

struct Tint : engine::Component {
    engine::Color color;
};

struct Label : engine::Behaviour {
    std::string text;
    Tint* tint = nullptr;
    bool shown = false;
    void Awake() override { tint = GetComponent<Tint>(); }
    void OnEnable() override { shown = true; }
};

engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, parent);
    engine::RectTransform* rt = go->rectTransform();
    // Anchors and pivot share the parent's top left corner, so positions count right and down from
    // there, with y negative: row 6 is placed at -1200 and its 200 units end at the grid's 1400.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = size;
    // Tint is added before Label, so that the lookup in Label's Awake can find it however early
    // Awake runs.
    go->AddComponent<Tint>()->color = engine::Color::white();
    go->AddComponent<Label>()->text = name;
    return go;
}

engine::GameObject* BuildGrid() {
    engine::GameObject* root = Node("Grid", nullptr, {1440, 1400});
    root->rectTransform()->Stretch();
    for (int r = 0; r < kRows; ++r) {
        engine::GameObject* row = Node("Row " + std::to_string(r), root->transform(), {1440, 200});
        row->rectTransform()->SetAnchoredPosition({0, -200.0f * r});
        for (int c = 0; c < kCells; ++c) {
            engine::GameObject* cell = Node("Cell " + std::to_string(c), row->transform(), {220, 180});
            // Cells are 220 wide at a step of 236, a gap of 16. The last starts at 20 + 5 * 236 =
            // 1200 and ends at 1420, leaving a margin of 20 on the right as on the left.
            cell->rectTransform()->SetAnchoredPosition({20 + 236.0f * c, -10});
        }
    }
    return root;
}

void InstantiateTemplate(benchmark::State& state) {
    engine::ApplicationOptions options;
    auto clock = std::make_shared<engine::ManualClock>();
    options.clock = clock;
    engine::Application app(options);
    engine::Resources::Register("Bench/Grid", BuildGrid);
    engine::Template grid = engine::Resources::Load("Bench/Grid");
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    std::vector<engine::GameObject*> made;
    made.reserve(kBatch);
    for (auto _ : state) {
        // A batch spreads the cost of pausing and resuming the timer over 500 nodes. The reserved
        // capacity outlives clear(), so push_back does not reallocate in the timed part.
        for (int i = 0; i < kBatch; ++i) made.push_back(engine::Instantiate(grid, canvas->transform()));
        state.PauseTiming();
        if (!made.back() || made.back()->GetComponentsInChildren<Label>().size() != size_t(kNodes))
            state.SkipWithError("the template did not make 50 nodes");
        for (engine::GameObject* go : made) engine::Object::DestroyImmediate(go);
        made.clear();
        clock->Advance(1.0 / 60);
        app.Step();  // drains the start queue of the destroyed trees
        state.ResumeTiming();
    }
    const double nodes = double(state.iterations()) * kBatch * kNodes;
    state.counters["nodes/s"] = benchmark::Counter(nodes, benchmark::Counter::kIsRate);
    // An inverted rate is time per item: an iteration of 2 ms over ten templates shows as 200 us
    // each.
    state.counters["time/template"] = benchmark::Counter(
        double(state.iterations()) * kBatch, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
