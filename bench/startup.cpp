// The whole start path, in process, against the sample server on loopback: from a new application
// to the player standing in "City". A new player (fresh data folder: static data, pre-login,
// bundle question and download, hero, name, first login) and a returning one (the same folder
// again: static data, cached bundles, device login). Frames run back to back on a manual clock
// of 30 frames a second, so the scene loads and fades cost frames, not sleeps; while a transfer
// is in flight, frames only pump the network and game time stands still.
//
// Figures per start: total wall time; network wait, the wall time of frames that began with a
// transfer in flight; client time, total minus network wait; game frames (those without a
// transfer in flight), and game frames per second of client time.
//
// The same two starts run again with every answer of the sample server held back 100 ms, as over
// a phone network, and are set against their floor: the longest chain of exchanges that start-up
// makes wait for one another, times 100 ms; each start should take at most 1.1x its floor. That
// chain, in order (each waits for the one before):
//   1. the nine static-data GETs, all in flight together (the start waits for the last);
//   2. "api/PreLogin" (not for a returning player with a stored login): after the static data;
//   3. the bundle manifest GET: after the player is known to be new or returning;
//   4. the size HEADs of the bundles not cached, ten in flight at a time (a new player only);
//   5. each download of those bundles, one after another (a new player only);
//   6. "api/Login": after the bundles are loaded (and, for a new player, the hero and name).
// Cached bundles are read from the local cache and make no exchange.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "campaign/CityScene.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "core/login/AccountPopups.h"
#include "core/popups/Popup.h"
#include "core/startup/LoadingScene.h"
#include "engine/log/Log.h"
#include "engine/net/HttpPump.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "model/config/ClientSettings.h"
#include "tests/support/TestApp.h"
#include "tests/support/UiDriver.h"
#include "tools/sample-server/SampleServer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 30;

constexpr int kLatencyMs = 100;
constexpr int kSizeQueriesInFlight = 10;
constexpr double kFloorTarget = 1.1;  // a start against its floor, at most

struct StartFigures {
    double total = 0, network = 0;
    int frames = 0;
    int exchanges = 0;   // requests the server answered
    int bundles = 0;     // bundles in the manifest
    bool reachedCity = false;
};

// One sample server per latency, started on first use.
Kestrune::Tools::SampleServer& Sample(int latencyMs = 0) {
    static std::map<int, Kestrune::Tools::SampleServer*> servers;
    static const bool registered = [] {
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterAccountPopupTemplates();
        Kestrune::LoadingScene::RegisterScene();
        Kestrune::CityScene::RegisterScene();
        return true;
    }();
    (void)registered;
    auto*& sample = servers[latencyMs];
    if (!sample) {
        Kestrune::Tools::SampleServerOptions options;
        options.requestSalt = Kestrune::ClientSettings::Current().requestSalt;
        options.loginSalt = Kestrune::ClientSettings::Current().loginSalt;
        options.latencyMs = latencyMs;
        sample = new Kestrune::Tools::SampleServer(options);
        if (!sample->Start()) std::fprintf(stderr, "the sample server did not start\n");
    }
    return *sample;
}

// Exchanges in the longest chain (see the top of this file); every bundle is missing for a new player.
int LongestChain(bool newPlayer, int bundles) {
    if (!newPlayer) return 1 + 1 + 1;  // static data, manifest, login
    const int sizeRounds = (bundles + kSizeQueriesInFlight - 1) / kSizeQueriesInFlight;
    return 1 + 1 + 1 + sizeRounds + bundles + 1;
}

bool PopupShown(const std::string& name) {
    for (Popup* p : engine::FindObjectsOfType<Popup>())
        if (!p->IsClosed() && p->gameObject()->name == name) return true;
    return false;
}

bool InCity() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active && active->name() == "City";
}

// One start on `dataDir` with that device; a new player answers the popups as a person would.
StartFigures RunStart(const std::filesystem::path& dataDir, const std::string& deviceId, const std::string& name,
                      int latencyMs = 0) {
    StartFigures figures;
    Kestrune::Tools::SampleServer& sample = Sample(latencyMs);
    const int answeredBefore = sample.AnswerCount();
    const auto started = Clock::now();
    {
        engine::LogCapture quiet;
        engine::testing::TestApp app;
        engine::testing::UiDriver ui(app);
        auto& settings = Kestrune::ClientSettings::Current();
        settings.dataDir = dataDir;
        settings.server = sample.baseUrl();
        settings.bundleHosts = {sample.baseUrl(), sample.baseUrl()};
        engine::services::LocalServicesOptions services;
        services.dataDir = dataDir;
        services.device.deviceId = deviceId;
        engine::services::Services::Current().UseLocal(services);
        Kestrune::GameController::Instance();
        engine::SceneManager::LoadSceneAsync("Loading");

        // What the player does once each popup has faded in.
        int step = 0;
        double shownAt = -1;
        const std::function<bool()> steps[] = {
            [&] { return PopupShown("PopupWithMascote") && ui.Click("Download"); },
            [&] { return PopupShown("PopupSelectHero") && ui.Click("Hero101"); },
            [&] { return PopupShown("PopupPlayerName") && ui.Type("PlayerName", name) && ui.Click("OK"); },
        };
        const auto limit = started + std::chrono::seconds(60);
        for (int frame = 0; Clock::now() < limit && !InCity();) {
            // While a transfer is in flight the loop only pumps: game time stands still, so a
            // fast spin does not run the game's clocks ahead.
            const bool inFlight = engine::net::HttpPump::Current().ActiveCount() > 0;
            const auto t0 = Clock::now();
            app.Step(inFlight ? 0.0 : kFrame);
            const double spent = std::chrono::duration<double>(Clock::now() - t0).count();
            if (inFlight) {
                figures.network += spent;
                continue;
            }
            ++figures.frames;
            ++frame;
            if (step < 3 && PopupShown(step == 0 ? "PopupWithMascote" : step == 1 ? "PopupSelectHero" : "PopupPlayerName")) {
                if (shownAt < 0) shownAt = frame;
                if (frame - shownAt >= 30 && steps[step]()) {
                    ++step;
                    shownAt = -1;
                }
            }
        }
        figures.reachedCity = InCity();
        if (auto* graphics = Kestrune::GameController::Instance().graphics(); graphics && graphics->Manifest)
            figures.bundles = int(graphics->Manifest->GetAllAssetBundles().size());
        if (!figures.reachedCity)
            for (const auto& line : quiet.Lines()) std::fprintf(stderr, "%s\n", line.c_str());
    }
    figures.total = std::chrono::duration<double>(Clock::now() - started).count();
    figures.exchanges = sample.AnswerCount() - answeredBefore;
    return figures;
}

// The figures against the floor, printed after the benchmark table.
std::vector<std::string>& Summaries() {
    static std::vector<std::string> lines;
    return lines;
}

void Add(StartFigures& sum, const StartFigures& f) {
    sum.total += f.total, sum.network += f.network, sum.frames += f.frames;
    sum.exchanges += f.exchanges, sum.bundles += f.bundles;
}

void Report(benchmark::State& state, const StartFigures& sum, int runs, int latencyMs, bool newPlayer) {
    if (runs == 0) return;
    const double client = sum.total - sum.network;
    state.counters["total_ms"] = 1000 * sum.total / runs;
    state.counters["network_ms"] = 1000 * sum.network / runs;
    state.counters["client_ms"] = 1000 * client / runs;
    state.counters["frames"] = double(sum.frames) / runs;
    // A zero client time gives no rate.
    state.counters["client_fps"] = client > 0 ? sum.frames / client : 0;
    state.counters["exchanges"] = double(sum.exchanges) / runs;
    if (latencyMs == 0) return;
    const int chain = LongestChain(newPlayer, sum.bundles / runs);
    const double floor = chain * latencyMs / 1000.0;
    state.counters["floor_ms"] = 1000 * floor;
    state.counters["chain"] = chain;
    const double ratio = sum.total / runs / floor;
    char line[300];
    std::snprintf(line, sizeof line,
                  "%s player at %d ms per exchange: total %.2f s, floor %.2f s (%d exchanges in the longest chain, "
                  "%d made): %.2fx (target <= %gx%s)",
                  newPlayer ? "new" : "returning", latencyMs, sum.total / runs, floor, chain, sum.exchanges / runs, ratio,
                  kFloorTarget, ratio <= kFloorTarget ? "" : ", MISSED");
    Summaries().push_back(line);
}

std::filesystem::path FreshFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    return dir;
}

void StartNewPlayer(benchmark::State& state, int latencyMs) {
    StartFigures sum;
    int runs = 0;
    for (auto _ : state) {
        const std::string id = "bench-new-" + std::to_string(latencyMs) + "-" + std::to_string(runs);
        auto dir = FreshFolder("kestrune-bench-" + id);
        StartFigures f = RunStart(dir, id, "Bench" + std::to_string(runs) + "x", latencyMs);
        if (!f.reachedCity) state.SkipWithError("the new player did not reach City");
        state.SetIterationTime(f.total);
        Add(sum, f);
        ++runs;
        std::filesystem::remove_all(dir);
    }
    Report(state, sum, runs, latencyMs, true);
}

void StartReturningPlayer(benchmark::State& state, int latencyMs) {
    const std::string id = "bench-returning-" + std::to_string(latencyMs);
    auto dir = FreshFolder("kestrune-bench-" + id);
    if (!RunStart(dir, id, "Returner", latencyMs).reachedCity) state.SkipWithError("the first start did not reach City");
    StartFigures sum;
    int runs = 0;
    for (auto _ : state) {
        StartFigures f = RunStart(dir, id, "Returner", latencyMs);
        if (!f.reachedCity) state.SkipWithError("the returning player did not reach City");
        state.SetIterationTime(f.total);
        Add(sum, f);
        ++runs;
    }
    Report(state, sum, runs, latencyMs, false);
    std::filesystem::remove_all(dir);
}

void BM_StartNewPlayer(benchmark::State& state) { StartNewPlayer(state, 0); }
void BM_StartReturningPlayer(benchmark::State& state) { StartReturningPlayer(state, 0); }
void BM_StartNewPlayerAt100ms(benchmark::State& state) { StartNewPlayer(state, kLatencyMs); }
void BM_StartReturningPlayerAt100ms(benchmark::State& state) { StartReturningPlayer(state, kLatencyMs); }

BENCHMARK(BM_StartNewPlayer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartReturningPlayer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
// Each start waits seconds on the network: a few runs only.
BENCHMARK(BM_StartNewPlayerAt100ms)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_StartReturningPlayerAt100ms)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    for (const std::string& line : Summaries()) std::printf("%s\n", line.c_str());
    benchmark::Shutdown();
    return 0;
}
