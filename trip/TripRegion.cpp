/*
 * Fills the trip's region popup and map scene and leads from them to the board. Both screens look
 * for an active trip event, pass it to TripScreens for the leaderboard and shop buttons, and show
 * the region's energy. In the popup, each location becomes a row whose click opens the board or,
 * once finished, offers a paid restart through the server. In the scene, GoToWorldInfo picks a map
 * template and fills it; it may run before Start, in which case the region is kept and part of the
 * work is repeated a frame after Start.
 */
#include "trip/TripRegion.h"

#include <vector>

#include "arena/PopupEventLeadboard.h"
#include "campaign/CityTargets.h"
#include "campaign/worlds/BossWidgets.h"
#include "campaign/worlds/LocationDetails.h"
#include "campaign/worlds/WorldsMap.h"
#include "campaign/worlds/WorldsScene.h"
#include "core/art/GraphicCollection.h"
#include "core/bundles/BundleNames.h"
#include "core/controller/GameController.h"
#include "core/hooks/OfferHooks.h"
#include "core/net/IOManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "model/campaign/Location.h"
#include "model/campaign/Region.h"
#include "model/events/EventRuntime.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "records/EventRecords.h"
#include "records/SearchRecords.h"
#include "records/WorldsRecords.h"
#include "shop/PopupShop.h"
#include "trip/JourneyEntry.h"
#include "trip/JourneyScene.h"
#include "widgets/IndicatingBar.h"
#include "widgets/PopupUseItem.h"
#include "widgets/SideBar.h"
#include "widgets/TimerUI.h"

using namespace Kestrune;

// Rounds up, so any progress shows at least 1 %: 1 of 3 gives (100 + 2) / 3 = 34. For the same
// reason 199 of 200 already shows 100 %, so use LocationPanelUI::finished, not this number, to
// tell whether a trip is done. A total of zero or less counts as complete. The long long keeps 100
// * p from overflowing.
int TripProgressPercent(int playerSteps, int totalSteps) {
    if (totalSteps <= 0) return 100;
    if (playerSteps <= 0) return 0;
    // Whole numbers: 3 of 10 is 30 %, never 31 % from a rounding error.
    long long p = playerSteps, t = totalSteps;
    return int((100 * p + t - 1) / t);
}

namespace TripScreens {

void WireEventButtons(BaseScene* scene, std::shared_ptr<EventRuntime> event, engine::Button* leaderboard,
                      engine::Button* shops) {
    if (leaderboard) leaderboard->gameObject()->SetActive(event != nullptr);
    if (!event) return;
    // The listeners may outlive the scene they were wired for. They hold a Ref and fall back to
    // whichever scene is current at the time of use.
    engine::Ref<BaseScene> where(scene);
    if (leaderboard) {
        // The buttons are wired again whenever the screen is filled; without this, one click would
        // send several requests.
        leaderboard->onClick.RemoveAllListeners();
        leaderboard->onClick.AddListener([where, event] {
            auto request = std::make_shared<ShowEventRequest>();
            request->eventID = event->Id;
            IOManager::Instance().SendNewRequest<ShowEventsResponse>(
                "api/ShowEvent", request, [where, event](std::shared_ptr<ShowEventsResponse> answer) {
                    // The shared event object is updated in place before the popup opens, so the
                    // popup and other holders of the event see the new data. An answer without an
                    // event leaves the known data in use.
                    if (answer->Event) event->UpdateData(*answer->Event);
                    BaseScene* scene = where ? where.Get() : GameController::Instance().scene();
                    if (!scene) return;
                    // By its own class: the region popup below is a popup too, and the
                    // one-per-class rule would refuse a plain Popup while it is open.
                    scene->OpenPopup<PopupEventLeadboard>("PopupEventLeadboard", [event](PopupEventLeadboard* popup) {
                        if (popup) CityHooks::PopulateEventLeadboard(popup, event);
                    });
                });
        });
    }
    // The list is copied into the click listener, so children that become active later appear only
    // after the buttons are wired again. With no active shop the button is hidden.
    std::vector<std::string> refs;
    for (const auto& child : event->Children)
        if (child && child->isActive && child->Type == "SHOP") refs.push_back(child->TypeRef);
    if (!shops) return;
    shops->gameObject()->SetActive(!refs.empty());
    if (refs.empty()) return;
    shops->onClick.RemoveAllListeners();
    shops->onClick.AddListener([where, refs] {
        BaseScene* scene = where ? where.Get() : GameController::Instance().scene();
        if (!scene) return;
        scene->OpenPopup<PopupShop>("PopupShop", [refs](PopupShop* popup) {
            if (popup) CityHooks::PopulateWithShopByList(popup, refs, "");
        });
    });
}

void ShowEnergy(const std::shared_ptr<ResourceRuntime>& energy, IndicatingBar* bar, Orvenna_Main::TimerUI* timer,
                engine::GameObject* bower) {
    if (bar) bar->gameObject()->SetActive(energy != nullptr);
    if (!energy) return;
    if (bar) {
        // The bar needs its resource name and link set before PopulateWithResourceInfo, which
        // fills it from them.
        bar->haveLinkedResource = true;
        bar->SourceName = energy->type;
        bar->PopulateWithResourceInfo();
    }
    if (timer && energy->RecoveryTimer) timer->PopulateWithInfo(energy->RecoveryTimer, false);
    if (bower) {
        auto stat = energy->AmountStat();
        // Shown only when the energy is full or above its maximum: 10 of 10 shows it, 9 of 10 does
        // not. A resource without an amount hides it.
        bower->SetActive(stat && stat->EffectiveValue() >= stat->MaxValue());
    }
}

}  // namespace TripScreens

// --- Location row -------------------------------------------------------------------------

bool LocationPanelUI::finished() const { return Location && Location->PlayerSteps >= Location->TotalSteps; }

void LocationPanelUI::PopulateWithInfo(std::shared_ptr<Kestrune::Location> location,
                                       std::shared_ptr<ResourceRuntime> resourceRuntime) {
    Location = location;
    _resource = resourceRuntime;
    if (!location) return;
    if (Name) Name->text = location->Name;
    if (Description) Description->text = "";
    auto& graphics = *GameController::Instance().graphics();
    if (Background) {
        auto art = graphics.GetArenaImageUI("cart1");
        if (art.picture) Background->sprite = art.picture;
        Background->material = art.material;
    }
    if (Icon) {
        auto art = graphics.GetIconUI("Endurance");
        if (art.picture) {
            Icon->sprite = art.picture;
            Icon->material = art.material;
        }
    }
    const int percent = TripProgressPercent(location->PlayerSteps, location->TotalSteps);
    if (slider) {
        engine::Ref<engine::Text> label = sliderText;
        slider->onValueChanged.AddListener([label](float v) {
            if (label) label->text = std::to_string(int(v)) + "%";
        });
        slider->SetValue(float(percent));
    }
    // Also set directly, so the label is right even when there is no slider or its change event
    // does not fire.
    if (sliderText) sliderText->text = std::to_string(percent) + "%";
    if (Button) {
        Button->interactable = location->Available;
        Button->onClick.RemoveAllListeners();
        engine::Ref<LocationPanelUI> self(this);
        // Reads the row's Location at the time of the click, so a row that has been filled again
        // acts on its newest location.
        Button->onClick.AddListener([self] {
            if (!self || !self->Location) return;
            if (self->finished()) self->ShowRestartPopup();
            else JourneyEntry::OpenBoard(self->Location);
        });
    }
    if (locker) locker->SetActive(!location->Available);
}

// Offers to restart a finished trip. Without a resource or a current scene nothing opens. The
// resource and location are copied into the callbacks, so the popup keeps working if the row is
// destroyed meanwhile.
void LocationPanelUI::ShowRestartPopup() {
    if (!_resource || !Location) return;
    BaseScene* scene = GameController::Instance().scene();
    if (!scene) return;
    auto resource = _resource;
    auto location = Location;
    scene->OpenPopup<PopupUseItem>("PopupUseItem", [resource, location](PopupUseItem* popup) {
        if (!popup) return;
        // The general fill comes first, because the price, message and use button below replace
        // parts of what it sets up.
        popup->PopulateWithInfo(resource, resource->description, "", UseItemTypes::BUY_AND_USE);
        const int price = location->refreshPrice ? location->refreshPrice->Amount() : 0;
        if (popup->BuyPrice) {
            popup->BuyPrice->gameObject()->SetActive(true);
            popup->BuyPrice->PopulateWithCustomItemPrice(resource, price);
        }
        if (popup->Message) popup->Message->text = GameController::Instance().GetTranslate("#TRIP REFRESH DESCRIPTION#");
        if (!popup->UseButton) return;
        popup->UseButton->onClick.RemoveAllListeners();
        engine::Ref<PopupUseItem> self(popup);
        popup->UseButton->onClick.AddListener([location, self] {
            auto request = std::make_shared<SearchRequestData>();
            request->locationID = location->ID;
            IOManager::Instance().SendNewRequest<TripRefreshResponse>(
                "/api/TripRefresh", request, [location, self](std::shared_ptr<TripRefreshResponse> answer) {
                    // A success text that cannot be read counts as a failure. The popup then stays
                    // open and no board is loaded.
                    if (!IOManager::ReadBooleanText(answer->Success).value_or(false) || !answer->Location) return;
                    auto board = std::make_shared<Kestrune::Location>(*answer->Location);
                    // The board is built from the server's location, but these three values are
                    // carried over from the old one, so the restarted trip keeps its price, event
                    // and region art.
                    board->refreshPrice = location->refreshPrice;
                    board->inGameEvent = location->inGameEvent;
                    board->RegionGraphicPartName = location->RegionGraphicPartName;
                    // The player may have closed the popup while the request was under way. The
                    // board opens either way, since the restart has already succeeded.
                    if (self) self->Close();
                    JourneyEntry::OpenBoard(board);
                });
        });
    });
}

// --- Region popup ---------------------------------------------------------------------------

void PopupTripRegion::PopulateWithInfo(std::shared_ptr<Region> region) {
    _region = region;
    _eventRuntime = nullptr;
    // Takes the first active trip event, whatever region it refers to. GoToWorldInfo is stricter
    // and also compares the event's reference with the region's ID.
    for (const auto& event : Player::Instance().InGameEvents)
        if (event && event->Type == "TRIP" && event->isActive) {
            _eventRuntime = event;
            break;
        }
    if (leaderBordButton) leaderBordButton->gameObject()->SetActive(_eventRuntime != nullptr);
    if (_eventRuntime) TripScreens::WireEventButtons(parentScene.Get(), _eventRuntime, leaderBordButton.Get(), shopButton.Get());
    if (!region) return;
    TripScreens::ShowEnergy(region->Energy, energyIndicator.Get(), energyTimer.Get(), bower.Get());
    if (!content) return;
    // Runs backwards so that removing a child cannot shift the index of those still to be visited.
    for (int i = content->childCount() - 1; i >= 0; --i) engine::Object::Destroy(content->GetChild(i)->gameObject());
    for (const auto& location : region->Locations) {
        auto* row = engine::Instantiate<LocationPanelUI>(locationPrefab, content.Get());
        // The region's energy goes along because the row uses it as the resource for a paid
        // restart.
        if (row) row->PopulateWithInfo(location, region->Energy);
    }
    if (region->FinalBoss)
        if (auto* card = engine::Instantiate<BossPanelUI>(bossPrefab, content.Get())) card->PopulateWithInfo(region->FinalBoss);
}

void PopupTripRegion::OnHomeButtonClick() { GameController::Instance().LoadSceneWithLoader<BaseScene>("City"); }

// --- Trip map scene ---------------------------------------------------------------------------

void TripScene::Start() {
    BaseScene::Start();
    // The panel's side bar hides itself when it starts.
    if (sideBar && sideBar->openButton) sideBar->openButton->gameObject()->SetActive(false);
    CheckChat();
    started_ = true;
    // GoToWorldInfo may have run before the side bar started and hid itself, so its side bar work
    // is repeated once that has happened.
    StartCoroutine(AfterSideBarStart());
}

engine::Task TripScene::AfterSideBarStart() {
    co_await engine::NextFrame{};
    // Moving the region out empties the member, so the repeat happens once and only for a region
    // shown before Start.
    auto region = std::move(shownBeforeStart_);
    if (!region) co_return;
    // The earlier listener's handle is passed in and the new one stored, so the next wiring knows
    // which listener it replaces.
    openButtonListener_ = WorldsScene::WireOpenButton(sideBar.Get(), locationDetails.Get(), region, openButtonListener_);
    WorldsScene::OpenClaimIfDue(sideBar.Get(), *region);
}

void TripScene::GoToWorldInfo(std::shared_ptr<Region> region) {
    if (!region) return;
    const std::string ref = std::to_string(region->ID);
    _eventRuntime = nullptr;
    for (const auto& event : Player::Instance().InGameEvents)
        if (event && event->Type == "TRIP" && event->TypeRef == ref && event->isActive) {
            _eventRuntime = event;
            break;
        }
    TripScreens::WireEventButtons(this, _eventRuntime, leadboardButton.Get(), shopsButton.Get());
    TripScreens::ShowEnergy(region->Energy, energyIndicator.Get(), energyTimer.Get(), bower.Get());
    if (!mapContent) return;
    // Only children that carry a region map are removed; anything else placed under the content
    // stays.
    for (int i = mapContent->childCount() - 1; i >= 0; --i)
        if (mapContent->GetChild(i)->gameObject()->GetComponent<WorldMapUI>())
            engine::Object::Destroy(mapContent->GetChild(i)->gameObject());
    // Tried in order: the map supplied by the graphics collection, the built-in map of that name,
    // then the fallback. The first one that yields a WorldMapUI is used.
    std::vector<engine::Template> candidates{GameController::Instance().graphics()->GetWorldMapPrefab(region->GraphicPartName)};
    // The server's name becomes a built-in path only when it passes the name check.
    if (BundleNames::IsSafeBundleName(region->GraphicPartName))
        candidates.push_back(engine::Resources::Load("_graphic/WorldsPrefabs/" + region->GraphicPartName));
    candidates.push_back(mapPrefab);
    if (auto* up = mapContent->parent() ? mapContent->parent()->parent() : nullptr) up->gameObject()->SetActive(true);
    // A template without a region map on it (another art piece under that name) counts as none.
    WorldMap = nullptr;
    for (const auto& candidate : candidates) {
        if (!candidate) continue;
        WorldMap = engine::Instantiate<WorldMapUI>(candidate, mapContent.Get());
        if (!WorldMap) continue;
        // Remembered as the fallback, so a later region without a map of its own shows this one.
        mapPrefab = candidate;
        break;
    }
    if (allWorldsMap) allWorldsMap->SetActive(false);
    if (locationDetails) {
        locationDetails->PopulateWithWorld(region);
        openButtonListener_ = WorldsScene::WireOpenButton(sideBar.Get(), locationDetails.Get(), region, openButtonListener_);
    }
    if (!started_) shownBeforeStart_ = region;
    if (WorldMap) WorldMap->PopulateWithInfoWorld(region, locationDetails.Get(), true);
    if (backParticleSystem) backParticleSystem->SetActive(false);
    if (sideBar && sideBar->openButton) sideBar->openButton->gameObject()->SetActive(true);
    // Has to come after PopulateWithInfoWorld, because the map was only just created and its last
    // location is known once it has been filled.
    if (WorldMap && WorldMap->lastLocation) {
        auto* marker = WorldMap->lastLocation->transform()->parent();
        // Shifts the content so the last location's marker lands at x = 500: a marker at 1200
        // moves it to -700. The vertical position is reset to 0.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(mapContent.Get()); rect && marker)
            rect->SetAnchoredPosition({500 - marker->localPosition.x, 0});
    }
    // The size test protects the access to the second location. While that one is still locked,
    // the first offer in stock is shown.
    if (region->Locations.size() > 1 && !region->Locations[1]->Available)
        if (auto offer = WorldsScene::FirstOfferInStock(*region)) OfferHooks::ShowOffer(*this, offer);
    WorldsScene::OpenClaimIfDue(sideBar.Get(), *region);
    // Raised last, so listeners find the map, details and buttons in place. It also fires when no
    // template gave a map, so listeners must allow for WorldMap being null.
    onMapFullyLoaded.Invoke();
}

void TripScene::OnHomeClick() { GameController::Instance().LoadScene<BaseScene>("City"); }
