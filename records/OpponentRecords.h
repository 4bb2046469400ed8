#pragma once
// Wire records of the opponents that answers carry: the common opponent and its boss and
// defender forms.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/ArmyRecords.h"
#include "records/ResourceRecords.h"

namespace Kestrune {

// An opponent as answers carry it: the base of bosses, location defenders and trip defenders;
// the battle launcher shows it in the versus popup and the army preview shows its squads.
struct OpponentData {
    virtual ~OpponentData() = default;  // the versus popup tells a boss apart

    int ID = 0;
    LocalizedText Name;  // by language code; empty when built
    int Attack = 0;
    int Health = 0;
    std::string GraphicPartName;  // avatar art name
    std::string Type;             // the enemy type the battle launcher routes by
    std::vector<BDataSquad> Squads;  // its army; the versus popup previews it when not empty
};
KESTRUNE_RECORD(OpponentData, (), (ID, Name, Attack, Health, GraphicPartName, Type, Squads));

// A boss as answers carry it: an answer's boss to fight at once and the player state's wandering
// bosses.
struct BossData : OpponentData {
    std::string BackImage;  // art name of the fight background
    std::vector<ResourceData> Reward;
    bool Available = false;
    std::int64_t CoolDown = 0;       // seconds until it can be fought again
    std::int64_t RemainingTime = 0;  // seconds it stays
};
KESTRUNE_RECORD(BossData, (OpponentData), (BackImage, Reward, Available, CoolDown, RemainingTime));

// A location defender as an answer carries it, to fight at once.
struct Defender : OpponentData {
    bool Defeated = false;
};
KESTRUNE_RECORD(Defender, (OpponentData), (Defeated));

}  // namespace Kestrune
