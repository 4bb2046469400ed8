/*
 * Keeps one configuration and one player per Application and hands them out through two constant
 * accessors that look the pair up again on every use.
 */
#include "core/Player.h"

#include "engine/log/Log.h"
#include "engine/loop/Application.h"

namespace Kestrune {
namespace {

// The class-wide objects of the current Application.
struct PlayerStatics {
    std::unique_ptr<GameConfiguration> configuration;
    std::unique_ptr<Player> player;
};

// Testing the configuration alone is enough, since both are made together. It is stored before the
// player is made, and members are destroyed in reverse order, so the player goes first.
PlayerStatics& Statics() {
    auto& statics = engine::Application::Current().Service<PlayerStatics>();
    if (!statics.configuration) {
        statics.configuration = std::make_unique<GameConfiguration>();
        statics.player = std::make_unique<Player>();
    }
    return statics;
}

GameConfiguration* ConfigurationOfApp() { return Statics().configuration.get(); }
Player* PlayerOfApp() { return Statics().player.get(); }

}  // namespace

// Only a function pointer is stored, at compile time; no Application is needed until the first
// access.
constinit const PlayerStatic<GameConfiguration> Player::_gameConfiguration{&ConfigurationOfApp};
constinit const PlayerStatic<Player> Player::instance{&PlayerOfApp};

void Player::UpdateAvailableRegions(const std::vector<RegionData>& regions) {
    engine::Log::Write("Player: would rebuild the available regions from " + std::to_string(regions.size()) +
                       " region records");
}

void Player::EventsUpdate(const std::vector<EventData>& events) {
    engine::Log::Write("Player: would update the game events from " + std::to_string(events.size()) +
                       " event records");
}

}  // namespace Kestrune
