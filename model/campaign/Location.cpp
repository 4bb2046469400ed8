/*
 * Builds both kinds of location through TakeCommon; each constructor then adds what differs, the
 * defenders and completeness or the cells. Names come from the shared game configuration, which
 * must be set first.
 */
#include "model/campaign/Location.h"

#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"

namespace Kestrune {

engine::Hook<std::string(const std::string&)> Location::Translate([](const std::string& key) { return key; });

void Location::TakeCommon(const LocationData& data) {
    const GameConfiguration& config = *Player::_gameConfiguration;
    ID = data.ID;
    Name = config.Localised(data.Name);
    PlayerSteps = data.PlayerSteps;
    TotalSteps = data.StepCount;
    StepCost = data.StepCost;
    DefenderType = data.DefenderType;
    DefenderID = data.DefenderID;
    DefenderGraphicPartName = data.DefenderGraphicPartName;
    BackImageName = data.BackImageName;
    Shards = data.Shards;
    Available = data.Available;
    for (const auto& reward : data.PossibleRewards) PossibleRewards.push_back(std::make_shared<ResourceRuntime>(reward));
}

Location::Location(const LocationData& data) {
    TakeCommon(data);
    Defenders = data.Defenders;
    const std::string& language = Player::_gameConfiguration->Localisation;
    // Defenders is this location's own copy, so the names filled in here do not reach the caller's
    // record.
    for (auto& defender : Defenders)
        if (!defender.Name.Contains(language)) defender.Name.Set(language, Translate("#defender#"));
    // Complete at 5 of 5 steps and beyond; with 0 of 0 steps it is complete from the start.
    isComplete = PlayerSteps >= TotalSteps;
}

Location::Location(const TripLocation& data) {
    TakeCommon(data);
    Cells = data.Cells;
}

}  // namespace Kestrune
