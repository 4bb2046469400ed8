/*
 * Guards each way out of the city: a scene or popup is opened only if it is registered, and
 * otherwise a log line is written and the caller gets false. The hooks start out with a line of
 * the same form as their default, so a target that opens before its subsystem has installed a
 * filler is reported too.
 */
#include "campaign/CityTargets.h"

#include "core/controller/GameController.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace Kestrune {

engine::Hook<void(Popup*)> CityHooks::PopulateWithPublicShops(
    CityTargets::MissingLine("the shop", "the public shops are not filled in"));
engine::Hook<void(Popup*, std::vector<std::string>, std::string)> CityHooks::PopulateWithShopByList(
    CityTargets::MissingLine("the shop", "the shops are not filled in"));
engine::Hook<void(Popup*)> CityHooks::PopulateInventory(
    CityTargets::MissingLine("the inventory", "the inventory is not filled in"));
engine::Hook<void(Popup*, std::shared_ptr<Region>)> CityHooks::PopulateTripRegion(
    CityTargets::MissingLine("the trip", "the trip region is not shown"));
engine::Hook<void(Popup*, std::shared_ptr<EventRuntime>)> CityHooks::PopulateEventLeadboard(
    CityTargets::MissingLine("the game events", "the event is not shown"));
engine::Hook<void(Popup*, std::vector<std::shared_ptr<BossRuntime>>)> CityHooks::PopulateAvailableBosses(
    CityTargets::MissingLine("the location panel", "the bosses are not shown"));
engine::Hook<void(std::shared_ptr<Location>)> CityHooks::OpenJourney(
    CityTargets::MissingLine("the trip", "the journey board is not shown"));
engine::Hook<void(BaseScene*, std::shared_ptr<Region>)> CityHooks::TripGoToWorldInfo(
    CityTargets::MissingLine("the trip", "the trip region is not shown"));
engine::Hook<void(BaseScene*)> CityHooks::WorldsShowAllWorlds(
    CityTargets::MissingLine("the worlds", "the all-worlds map is not shown"));
engine::Hook<void(BaseScene*, int)> CityHooks::WorldsOpenEventRegion(
    CityTargets::MissingLine("the worlds", "the event's region is not shown"));

namespace CityTargets {

// The hooks above call this during static initialisation, so it must not rely on other globals.
// "the trip" and "the journey board is not shown" give "City: the journey board is not shown (not
// built yet: the trip); staying in the city".
std::string MissingLine(const std::string& part, const std::string& what) {
    return "City: " + what + " (not built yet: " + part + "); staying in the city";
}

bool LoadScene(const std::string& sceneName, const std::string& part, bool withLoader,
               std::function<void(BaseScene*)> afterLoad) {
    // Checked before the controller is involved, so a missing target leaves the current scene
    // untouched and afterLoad is never called.
    if (!engine::SceneManager::IsRegistered(sceneName)) {
        engine::Log::Write(MissingLine(part, "no scene \"" + sceneName + "\" is registered"));
        return false;
    }
    GameController& controller = GameController::Instance();
    if (withLoader) controller.LoadSceneWithLoader<BaseScene>(sceneName, engine::LoadSceneMode::Single, std::move(afterLoad));
    else controller.LoadScene<BaseScene>(sceneName, engine::LoadSceneMode::Single, std::move(afterLoad));
    // True means the load was requested; code that needs the new scene belongs in afterLoad.
    return true;
}

bool OpenPopup(BaseScene& scene, const std::string& name, const std::string& part,
               std::function<void(Popup*)> onOpened) {
    // Templates are registered under the folder plus the name, while scene.OpenPopup takes the
    // bare name.
    if (!engine::Resources::IsRegistered(BaseScene::POPUPSFOLDER + name)) {
        engine::Log::Write(MissingLine(part, "no popup \"" + name + "\" is registered"));
        return false;
    }
    scene.OpenPopup<Popup>(name, std::move(onOpened));
    return true;
}

}  // namespace CityTargets
}  // namespace Kestrune
