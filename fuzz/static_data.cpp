// The record reader on the static-data tables: the text handed to each of the nine downloads of a
// fresh configuration, then the pairing of shards with card types.
#include <cstddef>
#include <cstdint>

#include "engine/loop/Application.h"
#include "fuzz/FuzzGame.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietProcess();
    const auto text = fuzz::AsText(data, size);
    engine::Application app;
    auto& config = *Kestrune::Player::_gameConfiguration;
    bool any = false;
    for (auto& request : config.StaticDataRequests()) any = request.receive(text) || any;
    if (any) config.StaticHandler();
    return 0;
}
