// The record reader on the static-data tables: the text handed to each of the nine downloads of a
// fresh configuration, then the pairing of shards with card types; the fast reader is checked
// against the full one on the tables that take it.
#include <cstddef>
#include <cstdint>

#include "engine/loop/Application.h"
#include "fuzz/FuzzGame.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "records/StaticDataRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietProcess();
    const auto text = fuzz::AsText(data, size);
    fuzz::SameAsFullReader<Kestrune::CardTypesStatic>(text);
    fuzz::SameAsFullReader<Kestrune::BundlesStatic>(text);
    fuzz::SameAsFullReader<Kestrune::ExpToLevel>(text);
    engine::Application app;
    auto& config = *Kestrune::Player::_gameConfiguration;
    bool any = false;
    for (auto& request : config.StaticDataRequests()) any = request.receive(text) || any;
    if (any) config.StaticHandler();
    return 0;
}
