#pragma once
// Game-wide limits kept with the configuration; nothing reads them yet.
#include <memory>
#include <vector>

namespace Kestrune {

struct GameActivity;

struct GameProperties {
    std::vector<std::shared_ptr<GameActivity>> gameActivities;
    int maxDeckSize = 0;
    int minDeckSize = 0;
    int turnDuration = 0;
};

}  // namespace Kestrune
