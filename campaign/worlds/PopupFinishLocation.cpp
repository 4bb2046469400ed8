/*
 * Fills the popup shown at the end of a search and answers its buttons. The campaign path hides
 * the refresh button and makes OK ask the server for the regions, store them in the player and
 * then open the worlds scene. The trip path shows the price, and its refresh button goes through a
 * second popup before the request is sent. Both server answers work from captured values, not from
 * the popup, which may be gone by then. The template builder at the end creates the widgets that
 * both paths fill.
 */
#include "campaign/worlds/PopupFinishLocation.h"

#include "campaign/CityTargets.h"
#include "campaign/worlds/WorldsScene.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "model/campaign/Location.h"
#include "model/campaign/Region.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "records/ItemRecords.h"
#include "records/WorldsRecords.h"
#include "widgets/PopupUseItem.h"

namespace Kestrune {
namespace {

std::string T(const std::string& key) { return GameController::Instance().GetTranslate(key); }

// The region searched last when it holds a location of that id (ids repeat across regions), else
// the first of the player's regions holding one; null without one.
std::shared_ptr<Region> RegionHolding(int locationId) {
    // Without a stored value the id is 0. Example: location 3 is in regions 1 and 2 and the stored
    // id is 2, so this pass returns region 2 although region 1 comes first in the list.
    const int last = Preferences::Current().GetInt("LastRegionID", 0);
    for (const auto& region : Player::Instance().AvailableRegions)
        if (region && region->ID == last)
            for (const auto& location : region->Locations)
                if (location && location->ID == locationId) return region;
    // Reached when the stored region is not in the list or lacks the location; now list order
    // decides.
    for (const auto& region : Player::Instance().AvailableRegions)
        if (region)
            for (const auto& location : region->Locations)
                if (location && location->ID == locationId) return region;
    return nullptr;
}

}  // namespace

// Old click listeners are removed before the new one is added, so filling the popup twice does not
// send the request twice. Every widget is optional, and without an OK button there is nothing left
// to wire.
void PopupFinishLocation::PopulateWithInfo(std::shared_ptr<Location> location) {
    _location = std::move(location);
    if (textField) textField->SetText(T("#FINISH USUAL LOCATION TEXT#"));
    if (refreshButton) {
        refreshButton->onClick.RemoveAllListeners();
        refreshButton->gameObject()->SetActive(false);
    }
    if (!okButton) return;
    okButton->onClick.RemoveAllListeners();
    engine::Ref<PopupFinishLocation> self(this);
    okButton->onClick.AddListener([self] {
        if (self) self->ReturnToRegion();
    });
}

void PopupFinishLocation::ReturnToRegion() {
    // The id is copied out here so that the answer needs neither the popup nor its location. A
    // missing location gives 0.
    const int locationId = _location ? _location->ID : 0;
    IOManager::Instance().SendNewRequest<ShowRegionsResponse>(
        "/api/ShowRegions", std::make_shared<SimpleData>(), [locationId](std::shared_ptr<ShowRegionsResponse> answer) {
            // Success arrives as text; text that cannot be read as a boolean counts as a failure.
            // An empty region list is treated the same way, since there would be no map to return
            // to.
            if (!IOManager::ReadBooleanText(answer->Success).value_or(false) || !answer->Regions ||
                answer->Regions->empty()) {
                CityTargets::LoadScene("City", "the city", false);
                return;
            }
            // This must come before the scene change: RegionHolding and the worlds maps read the
            // player's regions, not the answer.
            Player::Instance().UpdateAvailableRegions(*answer->Regions);
            const bool loading = CityTargets::LoadScene(WorldsScene::kSceneName, "the worlds", false, [locationId](BaseScene* loaded) {
                auto* worlds = dynamic_cast<WorldsScene*>(loaded);
                if (!worlds) return;
                // No region holds it any more: the all-worlds map, where the player picks one.
                if (auto region = RegionHolding(locationId)) worlds->GoToWorldInfo(region);
                else worlds->ShowAllWorlds();
            });
            // The worlds scene could not be started, so its callback cannot be relied on and the
            // city is loaded instead.
            if (!loading) CityTargets::LoadScene("City", "the city", false);
        });
}

// Leaves the OK button's listeners alone, unlike the campaign path, and turns the refresh button
// back on in case that path had hidden it.
void PopupFinishLocation::PopulateWithTripInfo(std::shared_ptr<Location> location) {
    _location = std::move(location);
    if (textField) textField->SetText(T("#FINISH TRIP LOCATION TEXT#"));
    if (priceIndicator && _location && _location->refreshPrice) {
        priceIndicator->customOutput = true;
        priceIndicator->postfix = " " + T("Again");
        priceIndicator->PopulateWithCustomResourceInfo(_location->refreshPrice);
    }
    if (!refreshButton) return;
    refreshButton->gameObject()->SetActive(true);
    refreshButton->onClick.RemoveAllListeners();
    engine::Ref<PopupFinishLocation> self(this);
    refreshButton->onClick.AddListener([self] {
        if (!self || !self->_location || !self->_location->refreshPrice) return;
        // A resource the player has no entry for gets a new runtime with zero amounts, so the next
        // popup still has an item to show.
        const auto* found = Player::Instance().namedResources.Find(self->_location->refreshPrice->type);
        auto item = found && *found ? *found : std::make_shared<ResourceRuntime>(self->_location->refreshPrice->type, 0, 0, 0, false);
        BaseScene* scene = GameController::Instance().scene();
        if (!scene) return;
        scene->OpenPopup<PopupUseItem>("PopupUseItem", [self, item](PopupUseItem* popup) {
            if (!popup) return;
            popup->PopulateWithInfo(item, item->description, "", UseItemTypes::BUY_AND_USE);
            // Set after the general fill, so this text is the one that stays.
            if (popup->Message) popup->Message->SetText(T("#TRIP REFRESH DESCRIPTION#"));
            if (popup->UseButton) {
                // The use button's listeners are replaced so that a press sends the trip refresh.
                popup->UseButton->onClick.RemoveAllListeners();
                popup->UseButton->onClick.AddListener([self] {
                    if (self) self->SendTripRefresh();
                });
            }
        });
    });
}

void PopupFinishLocation::SendTripRefresh() {
    auto request = std::make_shared<SearchRequestData>();
    request->locationID = _location ? _location->ID : 0;
    // The finished location is held by the callback itself, because its fields are needed when the
    // answer comes.
    auto finished = _location;
    IOManager::Instance().SendNewRequest<TripRefreshResponse>(
        "/api/TripRefresh", request, [finished](std::shared_ptr<TripRefreshResponse> answer) {
            if (!IOManager::ReadBooleanText(answer->Success).value_or(false) || !answer->Location) return;
            // Works on a copy, so the fields set below do not change the answer object.
            auto board = std::make_shared<Location>(*answer->Location);
            if (finished) {
                // The carried price is what lets PopulateWithTripInfo offer another refresh when
                // the new board is finished too.
                board->refreshPrice = finished->refreshPrice;
                board->inGameEvent = finished->inGameEvent;
                board->RegionGraphicPartName = finished->RegionGraphicPartName;
            }
            CityHooks::OpenJourney(board);
        });
}

namespace {

engine::GameObject* BuildFinishLocation() {
    auto* root = engine::GameObject::CreateUI("PopupFinishLocation");
    auto* popup = root->AddComponent<PopupFinishLocation>();
    auto* window = PopupFrame::Build(popup, root, {1100, 900});
    popup->textField = UiBuild::AddText(UiBuild::Child(window, "Text", {0, 200}, {1000, 300}), "", 48);
    popup->priceIndicator = IndicatingBar::Build(window, "Price", false);
    popup->priceIndicator->transform()->localPosition = {0, -60, 0};
    popup->okButton = PopupFrame::AddButton(window, "OkButton", {-250, -330}, "OK");
    popup->refreshButton = PopupFrame::AddButton(window, "RefreshButton", {250, -330}, "Refresh");
    // The trip variant keeps this: OK closes.
    engine::Ref<PopupFinishLocation> self(popup);
    // The location is read at the press, not here, as none is set while the template is built. A
    // location with cells closes the popup; one without cells leaves it open.
    popup->okButton->onClick.AddPersistentListener([self] {
        if (self && self->_location && !self->_location->Cells.empty()) self->Close();
    });
    return root;
}

}  // namespace

void RegisterPopupFinishLocationTemplate() {
    engine::Resources::Register(std::string("_Popups/") + PopupFinishLocation::kTemplate, BuildFinishLocation);
}

}  // namespace Kestrune
