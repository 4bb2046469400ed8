/*
 * Gathers the bundle names a trip board needs, has them fetched behind a loader, then loads the
 * scene and hands it the location. The steps run one after another through callbacks, and each
 * callback holds the shared location so that it outlives the wait.
 */
#include "trip/JourneyEntry.h"

#include <algorithm>

#include "core/art/GraphicCollection.h"
#include "core/bundles/BundleNames.h"
#include "core/controller/GameController.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "model/campaign/Location.h"
#include "trip/JourneyScene.h"

using namespace Kestrune;

namespace JourneyEntry {
namespace {

void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (!BundleNames::IsSafeBundleName(name)) {
        engine::Log::Write("Trip: the bundle name " + BundleNames::Printable(name) + " is refused");
        return;
    }
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace

std::vector<std::string> BundlesOf(const Location& location) {
    std::vector<std::string> names;
    AddOnce(names, "trip/maps/" + location.RegionGraphicPartName);
    AddOnce(names, "trip/heroes/hero");
    for (const auto& cell : location.Cells)
        if (cell.Box) AddOnce(names, "trip/boxes/" + cell.Box->GraphicPartName);
    // A second pass over the cells, so that bosses come after all the boxes. Two cells with the
    // same graphic add one name.
    for (const auto& cell : location.Cells)
        if (cell.Boss) AddOnce(names, "bosses/" + cell.Boss->GraphicPartName);
    return names;
}

void OpenBoard(std::shared_ptr<Location> location) {
    if (!location) return;
    auto& controller = GameController::Instance();
    engine::Ref<engine::GameObject> loader(controller.ShowLoader());
    // The result flag is ignored: the scene loads even after a failed download, and
    // PopulateWithInfo deals with a map it cannot get.
    controller.graphics()->UpdateBundles(BundlesOf(*location), [loader, location](bool) {
        // The loader may already be gone when the download ends, hence the test on the Ref.
        if (loader) engine::Object::Destroy(loader.Get());
        GameController::Instance().LoadSceneWithLoader<JourneySceneScript>(
            JourneySceneScript::kSceneName, engine::LoadSceneMode::Single, [location](JourneySceneScript* board) {
                if (board) board->PopulateWithInfo(location);
            });
    });
}

}  // namespace JourneyEntry
