#pragma once
// A treasure slot at run time, kept in the player's TreasureSlots. Built from the player state's
// slot record, or empty (no box, no timer) for a slot the player has not opened. Held by
// std::shared_ptr; main loop only.
#include <algorithm>
#include <cctype>
#include <limits>
#include <memory>
#include <string>

#include "model/player/ResourceRuntime.h"
#include "model/player/Stat.h"
#include "model/player/TimerRuntime.h"
#include "records/ShopRecords.h"

namespace Kestrune {

class TreasureSlotRuntime {
public:
    TreasureSlotRuntime() = default;
    // The box (when Box is not blank), a timer "Player slot timer number N" and the opening cost.
    explicit TreasureSlotRuntime(const TreasureSlot& slot) : SlotId(slot.Slot) {
        constexpr int kMax = std::numeric_limits<int>::max();
        const bool blank = std::all_of(slot.Box.begin(), slot.Box.end(),
                                       [](unsigned char c) { return std::isspace(c) != 0; });
        if (!blank) Resource = std::make_shared<ResourceRuntime>(slot.Box, 1, 0, kMax, true);
        TimerToOpen = TimerRuntime::Create(slot.RemainingTime, "Player slot timer number " + std::to_string(SlotId));
        CostForOpen = std::make_shared<Stat>(slot.RemainingCost, 0, kMax, false);
    }

    int SlotId = 0;
    std::shared_ptr<ResourceRuntime> Resource;  // the box; null when the slot is empty
    std::shared_ptr<TimerRuntime> TimerToOpen;  // null for an empty slot built without a record
    std::shared_ptr<Stat> CostForOpen;
    bool isLocked = false;

    bool isEmpty() const { return !Resource; }
    bool isReadyForOpen() const { return Resource && TimerToOpen && TimerToOpen->TimeRemain() < 1; }
};

}  // namespace Kestrune
