// The newer common handling: an answer read as its root goes through the handling of a logged-in
// game, and the popups it queues open and fill one after the other.
#include <cstddef>
#include <cstdint>

#include "core/net/IOManager.h"
#include "fuzz/FuzzGame.h"
#include "records/BaseResponse.h"

using Kestrune::IOManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietProcess();
    auto answer = IOManager::LoadJSONString<BaseResponse>(fuzz::AsText(data, size));
    // An older answer gets the older handling (its own target).
    if (!answer || dynamic_cast<BaseResponseOld*>(answer.get())) return 0;
    fuzz::Game game;
    if (IOManager::Instance().ResponseHandlerBase(*answer)) game.ShowEveryPopup();
    return 0;
}
