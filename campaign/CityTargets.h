#pragma once
// Where the city's buildings lead: scenes by name and popups by template path, each registered by
// its own subsystem. A target that is not registered yet is not opened: the press says in the
// debug log which part of the game is missing and the player stays in the city. What a target
// needs filled after it opens goes through the hooks below, which that subsystem installs when it
// registers; until then each says in the log what it would have filled. Main loop only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/controller/BaseScene.h"
#include "core/popups/Popup.h"
#include "engine/event/Hook.h"

namespace Kestrune {

class BossRuntime;
class EventRuntime;
class Location;
class Region;

namespace CityTargets {

// Loads the scene (single mode, behind the scene-change overlay when `withLoader`) and hands the
// new root to `afterLoad` (may be empty); false, with the log line, when no such scene is
// registered. `part` names the missing part in that line ("the arena").
bool LoadScene(const std::string& sceneName, const std::string& part, bool withLoader,
               std::function<void(BaseScene*)> afterLoad = nullptr);
// Opens "_Popups/" + name on the scene; onOpened (may be empty) gets it. False, with the log
// line, when no such template is registered.
bool OpenPopup(BaseScene& scene, const std::string& name, const std::string& part,
               std::function<void(Popup*)> onOpened = nullptr);
// The line written for a missing target.
std::string MissingLine(const std::string& part, const std::string& what);

}  // namespace CityTargets

// The filling calls of the targets, by the target's own operation.
struct CityHooks {
    // "PopupShop": PopulateWithPublicShops.
    static engine::Hook<void(Popup* shop)> PopulateWithPublicShops;
    // "PopupShop": PopulateWithShopByList with those shop ids and the shop to open first (empty: none).
    static engine::Hook<void(Popup* shop, std::vector<std::string> shopIds, std::string preselected)>
        PopulateWithShopByList;
    // "PopupInventory": PopulateWithInfo.
    static engine::Hook<void(Popup* inventory)> PopulateInventory;
    // "PopupTripRegion": filled with the trip region.
    static engine::Hook<void(Popup* popup, std::shared_ptr<Region> region)> PopulateTripRegion;
    // "PopupEventLeadboard": PopulateWithInfo for the event.
    static engine::Hook<void(Popup* popup, std::shared_ptr<EventRuntime> event)> PopulateEventLeadboard;
    // "PopupAvailableBosses": filled with the bosses present.
    static engine::Hook<void(Popup* popup, std::vector<std::shared_ptr<BossRuntime>> bosses)> PopulateAvailableBosses;
    // "JourneyScene": downloads the board's bundles, loads the board and fills it with the location.
    static engine::Hook<void(std::shared_ptr<Location> location)> OpenJourney;
    // "TripScene": GoToWorldInfo with the trip region.
    static engine::Hook<void(BaseScene* tripScene, std::shared_ptr<Region> region)> TripGoToWorldInfo;
    // "WorldsScene": shows the all-worlds map and gives it the scene.
    static engine::Hook<void(BaseScene* worldsScene)> WorldsShowAllWorlds;
    // "WorldsScene": opens the region of a "REGION" event (GoToWorldInfo) and rewires its home and
    // to-worlds-map buttons to load "City" behind the overlay.
    static engine::Hook<void(BaseScene* worldsScene, int regionId)> WorldsOpenEventRegion;
};

}  // namespace Kestrune
