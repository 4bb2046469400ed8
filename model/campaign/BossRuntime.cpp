/*
 * Builds a boss once from its record, then answers from the live countdowns whether it is there
 * and whether it can be fought, so the answers change without the boss itself being updated.
 */
#include "model/campaign/BossRuntime.h"

#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/TimerRuntime.h"

namespace Kestrune {

BossRuntime::BossRuntime(const BossData& record) : data(record) {
    Name = Player::_gameConfiguration->Localised(record.Name);
    GraphicPartName = record.GraphicPartName;
    BackImage = record.BackImage;
    ID = record.ID;
    Timer = TimerRuntime::Create(record.RemainingTime, "Boss timer " + std::to_string(ID));
    CooldownTimer = TimerRuntime::Create(record.CoolDown, "Boss cooldown timer " + std::to_string(ID));
    Attack = record.Attack;
    Health = record.Health;
    for (const auto& reward : record.Reward) Reward.push_back(std::make_shared<ResourceRuntime>(reward));
    Available = record.Available;
}

bool BossRuntime::IsPresent() const { return Available && Timer && Timer->TimeRemain() > 0; }

// The stay is not looked at: for an available boss with 0 left to stay and 0 of cooldown this is
// true while IsPresent is false.
bool BossRuntime::IsReadyToFight() const { return Available && CooldownTimer && CooldownTimer->TimeRemain() <= 0; }

}  // namespace Kestrune
