// The record reader on the game server's answers: the text read as the common answer root (any
// registered class its "$type" names) and as the older root, then written back out; the fast
// reader is checked against the full one on both.
#include <cstddef>
#include <cstdint>

#include "core/net/IOManager.h"
#include "fuzz/FuzzGame.h"
#include "records/ArmyResponses.h"
#include "records/BaseResponse.h"
#include "records/BattleRecords.h"
#include "records/CampaignRecords.h"
#include "records/LoginRecords.h"
#include "records/MailRecords.h"
#include "records/PlayerResponses.h"
#include "records/ProfileRecords.h"
#include "records/ShopRecords.h"
#include "records/SocialRecords.h"

using Kestrune::IOManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietProcess();
    const auto text = fuzz::AsText(data, size);
    fuzz::SameAsFullReader<std::shared_ptr<BaseResponse>>(text);
    fuzz::SameAsFullReader<BaseResponseOld>(text);
    if (auto answer = IOManager::LoadJSONString<BaseResponse>(text)) {
        IOManager::ReadBooleanText(answer->Success);
        IOManager::SerializeData(*answer);
        IOManager::SerializeString(*answer);
    }
    if (auto older = IOManager::LoadJSONString<BaseResponseOld>(text)) IOManager::SerializeData(*older);
    return 0;
}
