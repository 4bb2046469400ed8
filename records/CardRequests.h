#pragma once
// Wire records of the card operations: level-up ("/api/ImproveCard"), evolve and create from
// shards ("/api/EvolveCard") and disenchant ("/api/DisenchantCard").
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"
#include "records/CardRecords.h"
#include "records/RequestData.h"

namespace Kestrune {

// One dust item type spent on a level-up and how many of it.
struct SpendedResources {
    std::string type;
    int count = 0;
};
KESTRUNE_RECORD(SpendedResources, (), (type, count));

struct UpgradeCardData : SimpleData {
    int cardID = 0;
    std::vector<SpendedResources> items;  // one per dust row, rows that give nothing included
};
KESTRUNE_RECORD(UpgradeCardData, (SimpleData), (cardID, items));

// The answer of a level-up, evolve or create: the card as the server now has it.
struct UpgradeCardResponse : BaseResponse {
    std::optional<UniqueCardData> Card;  // absent or null in a malformed or refused answer
};
KESTRUNE_RECORD(UpgradeCardResponse, (BaseResponse), (Card));

// Evolve: cardID set, cardTypeID 0. Create from shards: cardTypeID set, cardID 0.
struct MergeCardsData : SimpleData {
    int cardID = 0;
    int cardTypeID = 0;
};
KESTRUNE_RECORD(MergeCardsData, (SimpleData), (cardID, cardTypeID));

}  // namespace Kestrune

// How many stash cards of one type a bulk disenchant gives.
struct TypeAndCount {
    int type = 0;
    int count = 0;
};
KESTRUNE_RECORD(TypeAndCount, (), (type, count));

// A single-card disenchant carries cardID and null stashCards; a bulk one the stash cards.
struct DisenchantData : SimpleData {
    int cardCount = 0;
    int cardID = 0;
    int cardType = 0;
    std::optional<std::vector<TypeAndCount>> stashCards;
};
KESTRUNE_RECORD(DisenchantData, (SimpleData), (cardCount, cardID, cardType, stashCards));

namespace Kestrune {

// "MoveFromStashToReserv.do": `count` stash cards of one type become reserve cards.
struct MoveToReservRequest : SimpleData {
    int cardTypeID = 0;
    int count = 0;
};
KESTRUNE_RECORD(MoveToReservRequest, (SimpleData), (cardTypeID, count));

// The ids of the reserve cards made from the moved stash cards.
struct MoveToReaservCardResponse : BaseResponseOld {
    std::vector<int> MovedCards;
};
KESTRUNE_RECORD(MoveToReaservCardResponse, (BaseResponseOld), (MovedCards));

}  // namespace Kestrune
