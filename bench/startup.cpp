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
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "campaign/CityScene.h"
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

struct StartFigures {
    double total = 0, network = 0;
    int frames = 0;
    bool reachedCity = false;
};

Kestrune::Tools::SampleServer& Sample() {
    static auto* sample = [] {
        Kestrune::Tools::SampleServerOptions options;
        options.requestSalt = Kestrune::ClientSettings::Current().requestSalt;
        options.loginSalt = Kestrune::ClientSettings::Current().loginSalt;
        auto* s = new Kestrune::Tools::SampleServer(options);
        if (!s->Start()) std::fprintf(stderr, "the sample server did not start\n");
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterAccountPopupTemplates();
        Kestrune::LoadingScene::RegisterScene();
        Kestrune::CityScene::RegisterScene();
        return s;
    }();
    return *sample;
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
StartFigures RunStart(const std::filesystem::path& dataDir, const std::string& deviceId, const std::string& name) {
    StartFigures figures;
    const auto started = Clock::now();
    {
        engine::LogCapture quiet;
        engine::testing::TestApp app;
        engine::testing::UiDriver ui(app);
        auto& settings = Kestrune::ClientSettings::Current();
        settings.dataDir = dataDir;
        settings.server = Sample().baseUrl();
        settings.bundleHosts = {Sample().baseUrl(), Sample().baseUrl()};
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
        if (!figures.reachedCity)
            for (const auto& line : quiet.Lines()) std::fprintf(stderr, "%s\n", line.c_str());
    }
    figures.total = std::chrono::duration<double>(Clock::now() - started).count();
    return figures;
}

void Report(benchmark::State& state, const StartFigures& sum, int runs) {
    const double client = sum.total - sum.network;
    state.counters["total_ms"] = 1000 * sum.total / runs;
    state.counters["network_ms"] = 1000 * sum.network / runs;
    state.counters["client_ms"] = 1000 * client / runs;
    state.counters["frames"] = double(sum.frames) / runs;
    // A zero client time gives no rate.
    state.counters["client_fps"] = client > 0 ? sum.frames / client : 0;
}

std::filesystem::path FreshFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    return dir;
}

void BM_StartNewPlayer(benchmark::State& state) {
    StartFigures sum;
    int runs = 0;
    for (auto _ : state) {
        const std::string id = "bench-new-" + std::to_string(runs);
        auto dir = FreshFolder("kestrune-bench-" + id);
        StartFigures f = RunStart(dir, id, "Bench" + std::to_string(runs) + "x");
        if (!f.reachedCity) state.SkipWithError("the new player did not reach City");
        state.SetIterationTime(f.total);
        sum.total += f.total, sum.network += f.network, sum.frames += f.frames, ++runs;
        std::filesystem::remove_all(dir);
    }
    Report(state, sum, runs);
}

void BM_StartReturningPlayer(benchmark::State& state) {
    const std::string id = "bench-returning";
    auto dir = FreshFolder("kestrune-bench-" + id);
    if (!RunStart(dir, id, "Returner").reachedCity) state.SkipWithError("the first start did not reach City");
    StartFigures sum;
    int runs = 0;
    for (auto _ : state) {
        StartFigures f = RunStart(dir, id, "Returner");
        if (!f.reachedCity) state.SkipWithError("the returning player did not reach City");
        state.SetIterationTime(f.total);
        sum.total += f.total, sum.network += f.network, sum.frames += f.frames, ++runs;
    }
    Report(state, sum, runs);
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_StartNewPlayer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartReturningPlayer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
