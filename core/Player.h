#pragma once
// The client's copy of the logged-in player's state. This holds what the core needs so far; the
// rest of the state and its refresh from answers arrive with the player-state work.
//
// Player::_gameConfiguration and Player::instance read like the objects they name. The first use of
// either creates the configuration, then the player; both live as long as the current Application
// (one Application at a time) and go with it. Main loop only.
#include <memory>
#include <string>
#include <vector>

#include "cards/Shard.h"
#include "core/GameConfiguration.h"
#include "core/ResourceRuntime.h"
#include "engine/json/OrderedMap.h"
#include "records/CampaignRecords.h"
#include "records/EventRecords.h"

class Region;

namespace Kestrune {

class Player;

// A class-wide object of the player, made on first access.
template <class T>
class PlayerStatic {
public:
    constexpr explicit PlayerStatic(T* (*get)()) : get_(get) {}
    T* operator->() const { return get_(); }
    T& operator*() const { return *get_(); }
    T* get() const { return get_(); }

private:
    T* (*get_)();
};

class Player {
public:
    static const PlayerStatic<GameConfiguration> _gameConfiguration;
    static const PlayerStatic<Player> instance;
    static Player& Instance() { return *instance; }
    GameConfiguration& config() const { return *_gameConfiguration; }

    Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    std::vector<std::shared_ptr<Region>> AvailableRegions;
    bool isLoggedIn = false;  // set by the first successful login, never cleared
    // Every resource the player can hold, by item-type key, in the order they were added.
    engine::json::OrderedMap<std::shared_ptr<ResourceRuntime>> namedResources;
    std::string SessionId;  // copied into every request record; never logged
    std::vector<Shard> Shards;

    // Stand-ins until the player-state work lands: each logs what it would do.
    void UpdateAvailableRegions(const std::vector<RegionData>& regions);
    void EventsUpdate(const std::vector<EventData>& events);
};

}  // namespace Kestrune
