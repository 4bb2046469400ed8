// The city's badges and markers: counters from the player's state, the chest badge, and the arena
// and summon markers of the new-activity files.
#include <algorithm>

#include "campaign/ActivityFiles.h"
#include "campaign/CityScene.h"
#include "core/net/IOManager.h"
#include "model/arena/ArenaRuntime.h"
#include "model/cards/CardRuntime.h"
#include "model/cards/Shard.h"
#include "model/cards/SummonRuntime.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "model/shop/TreasureSlotRuntime.h"
#include "records/ArenaRecords.h"
#include "records/RequestData.h"
#include "records/SummonRecords.h"

namespace Kestrune {

// Recomputes the counters from the player's current state, so it can be run again at any time.
// Start calls it through the player's notification event and after the player request. A building
// the scene lacks is skipped.
void CityScene::UpdateBowers() {
    Player& player = Player::Instance();
    const auto& counters = player.Notification;
    if (Mail) Mail->UpdateBower(counters.Mails);
    if (Achivements) Achivements->UpdateBower(counters.Achievements + counters.DailyTasks + counters.Rewards);
    // The army count adds shards that are ready to cards in reserve that can evolve: 2 shards and
    // 1 card show 3.
    if (Armies_btn) {
        int ready = 0;
        for (const auto& shard : player.Shards)
            if (shard.isReady()) ++ready;
        for (const auto& card : player.cardsInReserv)
            if (card && card->isReadyToEvolve()) ++ready;
        Armies_btn->UpdateBower(ready);
    }
    CheckTreasures();
}

// Chests that can be opened come first and show their number. With none ready, the badge becomes
// "!" if the player owns a box and has an unlocked empty slot to put it in; otherwise it stays at
// the 0 set here first.
void CityScene::CheckTreasures() {
    if (!Chests) return;
    Player& player = Player::Instance();
    const auto& slots = player.TreasureSlots;
    const int ready = int(std::count_if(slots.begin(), slots.end(), [](const auto& s) { return s && s->isReadyForOpen(); }));
    Chests->UpdateBower(ready);
    if (ready > 0) return;
    bool ownsBox = false;
    for (const auto& [key, resource] : player.namedResources)
        if (resource && resource->ResourceType == ResourceType::BOX && resource->Amount() > 0) ownsBox = true;
    const bool freeSlot = std::any_of(slots.begin(), slots.end(), [](const auto& s) { return s && s->isEmpty() && !s->isLocked; });
    if (!ownsBox || !freeSlot) return;
    // The count of 1 is set before the text, which then replaces the number with "!".
    Chests->UpdateBower(1);
    if (Chests->Bower) Chests->Bower->SetText("!");
}

void CityScene::RefreshArenas() {
    engine::Ref<CityScene> self(this);
    IOManager::Instance().SendHiddenRequest<ShowArenasResponse>(
        "api/ShowArenas", std::make_shared<SimpleData>(), [self](std::shared_ptr<ShowArenasResponse> answer) {
            if (self) self->ArenasArrived(*answer);
        });
}

// Replaces the player's arena list and then works out which arenas are new since the last stored
// record.
void CityScene::ArenasArrived(const ShowArenasResponse& answer) {
    // A refused answer, or a success text that is not a boolean, leaves the list, the file and the
    // marker as they were.
    if (!IOManager::ReadBooleanText(answer.Success).value_or(false)) return;
    auto& arenas = Player::Instance().AvailableArenas;
    arenas.clear();
    std::vector<int> live;
    for (const auto& arena : answer.Arenas) {
        arenas.push_back(std::make_shared<ArenaRuntime>(arena));
        // Past arenas stay in the player's list but not in the record, so one that becomes live
        // again counts as new.
        if (!arena.IsPast) live.push_back(arena.ArenaID);
    }
    // The old record has to be read before Write replaces it. When it is null, as on a first
    // visit, Rebuild marks nothing as new and the ids stored now are the base for the next
    // comparison.
    auto old = ActivityFiles::Read(ActivityFiles::kArenas);
    ActivityNotification fresh = ActivityFiles::Rebuild(old.get(), live);
    ActivityFiles::Write(ActivityFiles::kArenas, fresh);
    if (!fresh.newActivityUnits.empty() && Arena_btn) Arena_btn->ShowBower(true);
}

void CityScene::RefreshSummons() {
    engine::Ref<CityScene> self(this);
    IOManager::Instance().SendHiddenRequest<SummonTypes>(
        "api/ShowRecruitments", std::make_shared<SimpleData>(), [self](std::shared_ptr<SummonTypes> answer) {
            if (self) self->SummonsArrived(*answer);
        });
}

// Follows the same steps as ArenasArrived, except that the configuration's summon list is updated
// and every recruitment in the answer counts as live.
void CityScene::SummonsArrived(const SummonTypes& answer) {
    if (!IOManager::ReadBooleanText(answer.Success).value_or(false)) return;
    SummonRuntime::UpdateList(Player::Instance().config().summonTypes, answer.Recruitments);
    std::vector<int> live;
    for (const auto& summon : answer.Recruitments) live.push_back(summon.Id);
    auto old = ActivityFiles::Read(ActivityFiles::kSummons);
    ActivityNotification fresh = ActivityFiles::Rebuild(old.get(), live);
    ActivityFiles::Write(ActivityFiles::kSummons, fresh);
    // The record is written at any level, but the marker needs level 20. Ids found new earlier are
    // carried over by Rebuild while they stay live, so they can still raise the marker once the
    // level is reached.
    if (!fresh.newActivityUnits.empty() && PlayerLevel() >= 20 && Altar_btn) Altar_btn->ShowBower(true);
}

}  // namespace Kestrune
