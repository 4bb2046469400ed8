#pragma once
// The analytics sender on the game controller's object (GameController::metric): the one way the
// game reports analytics events. Each event is a name and a parameter dictionary made from an
// event record; every record carries the player's name, id, gems, level and VIP level, read when
// the record is made. Main loop only.
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Dictionary.h"
#include "engine/json/Record.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/services/Attributes.h"
#include "engine/services/Services.h"

namespace Kestrune {

struct SummonResponse;
namespace Shop {
class RuntimeOfferLot;
}

class Metric : public engine::Behaviour {
public:
    // The base members, filled from the player: "" for an unset name, -1 for a missing "Premium
    // money", "LEVEL" or "VIP".
    struct SimpleEvent {
        SimpleEvent();
        std::string playerName;
        int playerId = 0;
        int GemsAmount = -1;
        int Level = -1;
        int VipLevel = -1;
    };
    struct BattleStatisticEvent : SimpleEvent {
        std::string BattleType;
        std::string OpponentType;
        int OpponentID = 0;
        std::string isWin;
    };
    struct ArenaStatisticEvent : BattleStatisticEvent {
        int ArenaID = 0;
        std::optional<std::string> ArenaName;  // never set
    };
    struct StartPurchaseEvent : SimpleEvent {
        std::string purchaseId;
        int offerID = 0;
        std::string Name;
    };
    struct FinishPurchaseEvent : StartPurchaseEvent {
        std::string isSuccess;
    };
    struct ShopPurchaseEvent : SimpleEvent {
        std::string ShopId;
        int LotId = 0;
        std::string LotName;
        bool Success = false;
    };
    struct LevelUpEvent : SimpleEvent {};
    struct SummonEvent : SimpleEvent {
        int SummonID = 0;
        std::string SummonName;
        std::vector<std::string> CardsTypes;
    };

    // The summon event's own name: a summon must not count as a level-up.
    static constexpr const char* kSummonEvent = "Summon";

    void SendSimpleEvent(const std::string& eventName);
    // "Battle": the battle type by its name, the enemy type and id, the result as "True"/"False";
    // an arena fight (arenaId above 0) adds ArenaID and ArenaName (null).
    void SendBattleEvent(const std::string& battleType, const std::string& opponentType, int opponentId, bool isWin,
                         int arenaId);
    // "LevelUp", when the level-up popup opens.
    void SendLevelUpEvent();
    // kSummonEvent: the summon type and, per summoned reward in order, its card type id as text
    // when above 0, else its item-type key.
    void SendSummonEvent(int id, const std::string& name, const SummonResponse& response);
    // "PurchasedShopLot" after a shop item's purchase answer.
    void SendShopEvent(int lotId, const std::string& lotDescription, const std::string& shopId, bool success);
    // "PurchaseOffer_Start" and "PurchaseOffer_Finish".
    void SendStartPurchase(const Shop::RuntimeOfferLot& lot);
    void SendFinishPurchase(const Shop::RuntimeOfferLot& lot, bool isSuccess);

    // Writes the record as compact JSON and reports the dictionary read back from it; an event
    // without a record is reported bare.
    template <class T>
    void AddBuffer(const std::string& eventName, const T* obj) {
        engine::services::Attributes parameters;
        if (obj) {
            std::string error;
            auto text = engine::json::Write(*obj, {}, &error);
            auto read = text ? engine::json::DecodeDictionary(*text, &error) : std::nullopt;
            if (!read) {
                engine::Log::Write("Metric: the event \"" + eventName + "\" could not be written: " + error);
                return;
            }
            parameters = std::move(*read);
        }
        engine::services::Services::Current().Analytics().ReportEvent(eventName, parameters);
    }
};

KESTRUNE_NESTED_RECORD(Metric, SimpleEvent, (), (playerName, playerId, GemsAmount, Level, VipLevel));
KESTRUNE_NESTED_RECORD(Metric, BattleStatisticEvent, (Metric::SimpleEvent), (BattleType, OpponentType, OpponentID, isWin));
KESTRUNE_NESTED_RECORD(Metric, ArenaStatisticEvent, (Metric::BattleStatisticEvent), (ArenaID, ArenaName));
KESTRUNE_NESTED_RECORD(Metric, StartPurchaseEvent, (Metric::SimpleEvent), (purchaseId, offerID, Name));
KESTRUNE_NESTED_RECORD(Metric, FinishPurchaseEvent, (Metric::StartPurchaseEvent), (isSuccess));
KESTRUNE_NESTED_RECORD(Metric, ShopPurchaseEvent, (Metric::SimpleEvent), (ShopId, LotId, LotName, Success));
KESTRUNE_NESTED_RECORD(Metric, LevelUpEvent, (Metric::SimpleEvent), ());
KESTRUNE_NESTED_RECORD(Metric, SummonEvent, (Metric::SimpleEvent), (SummonID, SummonName, CardsTypes));

}  // namespace Kestrune
