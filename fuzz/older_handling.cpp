// The older common handling (answers of the ".do" endpoints): counters, rewards, level-ups,
// bottle offers and dialogs on a logged-in game, with every popup it opens shown in turn.
#include <cstddef>
#include <cstdint>

#include "core/net/IOManager.h"
#include "fuzz/FuzzGame.h"
#include "records/BaseResponse.h"

using Kestrune::IOManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietProcess();
    auto answer = IOManager::LoadJSONString<BaseResponseOld>(fuzz::AsText(data, size));
    if (!answer) return 0;
    fuzz::Game game;
    if (IOManager::Instance().BaseResponseHandlerOld(*answer)) game.ShowEveryPopup();
    return 0;
}
