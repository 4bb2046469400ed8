#pragma once
// What the worlds scene asks of the location search panel embedded in it. The search registers
// its panel template under kSearchScenePath and installs ShowSearch; until then the worlds scene
// builds without the panel and a search press says so in the debug log and stays on the map.
#include <functional>
#include <memory>

#include "engine/event/Hook.h"
#include "engine/object/GameObject.h"

namespace Kestrune {

class Location;
class Region;

struct WorldsHooks {
    static constexpr const char* kSearchScenePath = "SearchScene";  // SearchScene::kTemplate
    // Fills the panel for the location (UpdateCurrentLocationInfo) and replaces its home button's
    // runtime actions with `onHome`.
    static engine::Hook<void(engine::GameObject* searchPanel, std::shared_ptr<Region> region,
                             std::shared_ptr<Location> location, std::function<void()> onHome)>
        ShowSearch;
};

}  // namespace Kestrune
