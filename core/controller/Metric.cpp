/*
 * Turns game events into analytics reports. Each Send method makes a record on the stack, whose
 * base constructor takes a snapshot of the player, then fills in the event's own fields and passes
 * the record to AddBuffer. That turns it into a parameter dictionary before returning, so the
 * record need not outlive the call. The macros at the end supply the JSON reading and writing this
 * relies on.
 */
#include "core/controller/Metric.h"

#include "engine/json/RecordIo.h"

#include "model/player/Player.h"
#include "model/shop/RuntimeOfferLot.h"
#include "records/SummonRecords.h"

namespace Kestrune {
namespace {

// Gives -1 both when the name is not found and when its entry holds an empty pointer, so a
// reported 0 is a real value.
int EffectiveStat(const Player& player, const std::string& name) {
    const auto* stat = player.namedStats.Find(name);
    return stat && *stat ? (*stat)->EffectiveValue() : -1;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

Metric::SimpleEvent::SimpleEvent() {
    const Player& player = Player::Instance();
    playerName = player.playerName();
    playerId = player.playerId;
    GemsAmount = player.gemsAmount();
    Level = EffectiveStat(player, "LEVEL");
    VipLevel = EffectiveStat(player, "VIP");
}

void Metric::SendSimpleEvent(const std::string& eventName) {
    SimpleEvent record;
    AddBuffer(eventName, &record);
}

void Metric::SendBattleEvent(const std::string& battleType, const std::string& opponentType, int opponentId,
                             bool isWin, int arenaId) {
    // Takes the base record by reference, so the same four fields can be filled in an arena record
    // too.
    const auto fill = [&](BattleStatisticEvent& record) {
        record.BattleType = battleType;
        record.OpponentType = opponentType;
        record.OpponentID = opponentId;
        record.isWin = TrueFalse(isWin);
    };
    // AddBuffer is a template that writes the type it is given, so the arena record must be passed
    // as its own type; through a base pointer its arena fields would be lost. An arenaId of 7
    // sends ArenaID 7, while 0 or below sends no arena keys at all.
    if (arenaId > 0) {
        ArenaStatisticEvent record;
        fill(record);
        record.ArenaID = arenaId;
        AddBuffer("Battle", &record);
        return;
    }
    BattleStatisticEvent record;
    fill(record);
    AddBuffer("Battle", &record);
}

void Metric::SendLevelUpEvent() {
    LevelUpEvent record;
    AddBuffer("LevelUp", &record);
}

void Metric::SendSummonEvent(int id, const std::string& name, const SummonResponse& response) {
    SummonEvent record;
    record.SummonID = id;
    record.SummonName = name;
    // A reward with CardTypeID 12 adds "12"; one with CardTypeID 0 adds its Type text. Repeated
    // rewards stay repeated, and an empty list leaves CardsTypes empty.
    for (const ResourceData& reward : response.SummonedRewards)
        record.CardsTypes.push_back(reward.CardTypeID > 0 ? std::to_string(reward.CardTypeID) : reward.Type);
    AddBuffer(kSummonEvent, &record);
}

void Metric::SendShopEvent(int lotId, const std::string& lotDescription, const std::string& shopId, bool success) {
    ShopPurchaseEvent record;
    record.ShopId = shopId;
    record.LotId = lotId;
    record.LotName = lotDescription;
    // Goes out as a JSON boolean, unlike the "True"/"False" texts of the battle and
    // finished-purchase events.
    record.Success = success;
    AddBuffer("PurchasedShopLot", &record);
}

void Metric::SendStartPurchase(const Shop::RuntimeOfferLot& lot) {
    StartPurchaseEvent record;
    record.offerID = lot.OfferID;
    record.purchaseId = lot.purchaseID;
    record.Name = lot.name;
    AddBuffer("PurchaseOffer_Start", &record);
}

void Metric::SendFinishPurchase(const Shop::RuntimeOfferLot& lot, bool isSuccess) {
    FinishPurchaseEvent record;
    record.offerID = lot.OfferID;
    record.purchaseId = lot.purchaseID;
    record.Name = lot.name;
    record.isSuccess = TrueFalse(isSuccess);
    AddBuffer("PurchaseOffer_Finish", &record);
}

}  // namespace Kestrune

// The readers and writers of the records declared in the header.
namespace Kestrune {
KESTRUNE_RECORD_IO(Metric::SimpleEvent);
KESTRUNE_RECORD_IO(Metric::BattleStatisticEvent);
KESTRUNE_RECORD_IO(Metric::ArenaStatisticEvent);
KESTRUNE_RECORD_IO(Metric::StartPurchaseEvent);
KESTRUNE_RECORD_IO(Metric::FinishPurchaseEvent);
KESTRUNE_RECORD_IO(Metric::ShopPurchaseEvent);
KESTRUNE_RECORD_IO(Metric::LevelUpEvent);
KESTRUNE_RECORD_IO(Metric::SummonEvent);
}  // namespace Kestrune
