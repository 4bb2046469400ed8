// The player refresh of a large player block (10,000 distinct stats, 10,000 login offers), against
// decoding the same bytes alone. "refresh_new" refreshes a player that holds none of them yet (the
// first login), "refresh_held" one that holds them all (every later answer); both include the
// decode. Target: a refresh costs at most 3x its decode, so it grows with the block, not with the
// square of it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "bench/BenchRatio.h"
#include "engine/json/Reader.h"
#include "engine/json/Writer.h"
#include "engine/log/Log.h"
#include "model/player/Player.h"
#include "model/shop/LoginOfferRuntime.h"
#include "records/PlayerRecords.h"
#include "tests/support/TestApp.h"

namespace {

constexpr int kStats = 10000;
constexpr int kOffers = 10000;

const std::string& Document() {
    static const std::string text = [] {
        PlayerServerData data;
        data.Name = "Odin";
        data.PlayerId = 1001;
        data.Stats.emplace();
        for (int i = 0; i < kStats; ++i) {
            const int v = i % 97;
            data.Stats->push_back({v, v, 1000, 0, "STAT_" + std::to_string(i)});
        }
        data.LoginOffers.emplace();
        for (int i = 0; i < kOffers; ++i) {
            LoginOfferData offer;
            offer.Id = i + 1;
            offer.GraphicPartName = "offer_" + std::to_string(i);
            offer.Name = Kestrune::LocalizedText{{"EN", "Offer " + std::to_string(i)}};
            offer.Description = Kestrune::LocalizedText{{"EN", "A welcome gift"}};
            data.LoginOffers->push_back(std::move(offer));
        }
        return engine::json::Write(data).value();
    }();
    return text;
}

bool Holds(const Kestrune::Player& player) {
    return player.namedStats.size() == kStats && player.AvailableLoginOffers.size() == kOffers;
}

void Refresh(benchmark::State& state, const std::string& text) {
    auto data = engine::json::Read<PlayerServerData>(text);
    if (!data) return state.SkipWithError("decode failed");
    Kestrune::Player::Instance().PlayerStateUpdater(&*data);
}

void RefreshNew(benchmark::State& state) {
    engine::testing::TestApp app;
    auto& player = Kestrune::Player::Instance();
    const std::string& text = Document();
    for (auto _ : state) {
        state.PauseTiming();
        player.namedStats.clear();
        player.AvailableLoginOffers.clear();
        state.ResumeTiming();
        Refresh(state, text);
    }
    if (!Holds(player)) state.SkipWithError("the player does not hold every stat and offer");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void RefreshHeld(benchmark::State& state) {
    engine::testing::TestApp app;
    auto& player = Kestrune::Player::Instance();
    const std::string& text = Document();
    Refresh(state, text);
    for (auto _ : state) Refresh(state, text);
    if (!Holds(player)) state.SkipWithError("the player does not hold every stat and offer");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void Decode(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        auto data = engine::json::Read<PlayerServerData>(text);
        if (!data || !data->Stats || data->Stats->size() != kStats) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetSink([](std::string_view) {});  // the game's debug lines are not part of the figures
    std::printf("player block: %zu bytes, %d stats, %d login offers\n", Document().size(), kStats, kOffers);
    benchmark::RegisterBenchmark("refresh_new", RefreshNew)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("refresh_held", RefreshHeld)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("decode", Decode)->Unit(benchmark::kMillisecond);
    return bench::RunAndPrintRatios(argc, argv, {{"refresh_new", "decode", 3.0}, {"refresh_held", "decode", 3.0}});
}
