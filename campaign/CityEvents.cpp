// The city's three event buildings: the ship ("TRIP"), the totem ("TOTEM_QUEST") and the dark
// portal ("REGION").
#include <algorithm>

#include "campaign/CityScene.h"
#include "campaign/CityTargets.h"
#include "core/controller/GameController.h"
#include "core/net/IOManager.h"
#include "model/campaign/Region.h"
#include "model/events/EventRuntime.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/Stat.h"
#include "model/player/TimerRuntime.h"
#include "records/EventRecords.h"
#include "records/RequestData.h"

namespace Kestrune {
namespace {

// Null when the player does not have the region, which callers use to tell an event they cannot
// show.
std::shared_ptr<Region> PlayerRegion(int id) {
    for (const auto& region : Player::Instance().AvailableRegions)
        if (region && region->ID == id) return region;
    return nullptr;
}

// The buildings are refreshed repeatedly, so the old listeners go first; otherwise one press would
// run the action once for each refresh. Null buttons are accepted because a building may lack its
// prop.
void ReplaceClick(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

// Brings the three event buildings up to date from the player's event list, then asks the server
// for arenas and summons. It runs after the event update in Start and again when an event
// countdown ends.
void CityScene::UpdateActivitiesStates() {
    UpdateShip();
    UpdateTotem();
    UpdatePortal();
    // Arenas are asked for from level 19 on; summons at any level, since SummonsArrived makes its
    // own level check for the marker.
    if (PlayerLevel() > 18) RefreshArenas();
    RefreshSummons();
    // Gets the event as found, without the region check of UpdatePortal; PortalMarkers looks the
    // region up itself.
    PortalMarkers(FindEvent("REGION"));
}

// Has the configuration update the events and then redraws the buildings, unless the city is gone
// by then.
void CityScene::RefreshEvents() {
    engine::Ref<CityScene> self(this);
    Player::Instance().config().EventUpdater([self] {
        if (self) self->UpdateActivitiesStates();
    });
}

// Shared display of one event building. Returns false, having changed nothing, when there is no
// event, and the caller then uses ShowNoEvent. An active event counts down to its end, another one
// to its start. Button, label and timer may each be null.
bool CityScene::ShowEvent(const EventBuilding& building, const std::shared_ptr<EventRuntime>& event,
                          std::function<void()> onActiveEnd, std::function<void()> onStartEnd) {
    if (!event) return false;
    // The label's parent is the "no event" panel that ShowNoEvent turns on, so it is hidden again
    // here.
    if (engine::Text* label = building.label)
        if (engine::Transform* panel = label->gameObject()->transform()->parent()) panel->gameObject()->SetActive(false);
    // An empty levelAllows means the building has no level limit of its own.
    const bool levelAllows = !building.levelAllows || building.levelAllows();
    // All three conditions must hold. An event that has not started keeps the button off, even at
    // a sufficient level.
    if (building.button) building.button->interactable = event->isActive && levelAllows && !buildingsLocked;
    Orvenna_Main::TimerUI* timer = building.timer;
    // Still true without a timer: the event exists, and the caller goes on to bind the click.
    if (!timer) return true;
    timer->gameObject()->SetActive(true);
    GameController& controller = GameController::Instance();
    // The countdown can end after the scene or the button is destroyed, so the listeners hold
    // references they can test instead of raw pointers.
    engine::Ref<CityScene> self(this);
    engine::Ref<engine::Button> button(building.button);
    if (event->isActive) {
        timer->prefix = controller.GetTranslate("Finish in:");
        timer->PopulateWithInfo(event->EndTimer, building.showIfExpired);
        // At the end of the event the button closes at once, without waiting for the refresh; then
        // the building's own action runs, and the refresh decides what is shown next.
        timer->onTimeEnd.AddListener([self, button, onActiveEnd] {
            if (!self) return;
            if (button) button->interactable = false;
            if (onActiveEnd) onActiveEnd();
            self->RefreshEvents();
        });
    } else {
        // Counts down to the start; at zero the events are read again, which opens the building.
        timer->prefix = controller.GetTranslate("Start in:");
        timer->PopulateWithInfo(event->StartTimer, false);
        engine::Ref<Orvenna_Main::TimerUI> view(timer);
        auto startTimer = event->StartTimer;
        timer->onTimeEnd.AddListener([self, view, startTimer, onStartEnd] {
            if (!self) return;
            if (view) {
                view->PopulateWithInfo(startTimer, false);
                view->onTimeEnd.RemoveAllListeners();
            }
            if (onStartEnd) onStartEnd();
            self->RefreshEvents();
        });
    }
    return true;
}

// Counterpart of ShowEvent for a building without an event: timer hidden, notice panel shown,
// button off.
void CityScene::ShowNoEvent(const EventBuilding& building) {
    if (building.timer) building.timer->gameObject()->SetActive(false);
    if (engine::Text* label = building.label) {
        if (engine::Transform* parent = label->gameObject()->transform()->parent()) parent->gameObject()->SetActive(true);
        label->SetText(GameController::Instance().GetTranslate("Event will start in few days..."));
    }
    if (building.button) building.button->interactable = false;
}

// The ship is put together from two objects: button and timer come from the animated prop, the
// label from the city button. Either may be missing, which leaves its fields null.
void CityScene::UpdateShip() {
    EventBuilding building;
    if (JourneyAnimation* prop = ship.Get()) {
        building.button = prop->button();
        building.timer = prop->timerUi.Get();
    }
    building.label = Ship_btn ? Ship_btn->label.Get() : nullptr;
    building.levelAllows = [] { return PlayerLevel() >= kShipLevel; };
    auto event = FindEvent("TRIP");
    if (!ShowEvent(building, event, nullptr, nullptr)) {
        ShowNoEvent(building);
        return;
    }
    // The click is bound after ShowEvent has confirmed the event. The listener shares ownership of
    // it, so the event outlives a replacement of the player's list.
    engine::Ref<CityScene> self(this);
    ReplaceClick(building.button, [self, event] {
        if (self) self->OnTripEventClick(event);
    });
    // The marker depends on region data from the server, so it is set when the answer arrives; the
    // request needs just the event's region id text.
    const std::string typeRef = event->TypeRef;
    IOManager::Instance().SendHiddenRequest<ShowTripRestonse>(
        "/api/TripShowRegions", std::make_shared<SimpleData>(), [self, typeRef](std::shared_ptr<ShowTripRestonse> answer) {
            if (self) self->ShipMarker(*answer, typeRef);
        });
}

// The totem has no level check of its own here, so its button follows the event and the general
// lock of the buildings.
void CityScene::UpdateTotem() {
    EventBuilding building;
    if (CityButton* totem = Totem_btn.Get()) {
        building.button = totem->button.Get();
        building.timer = totem->timerUi.Get();
        building.label = totem->label.Get();
    }
    building.showIfExpired = true;  // the totem keeps "EXPIRED" once its countdown ends
    auto event = FindEvent("TOTEM_QUEST");
    if (!ShowEvent(building, event, nullptr, nullptr)) {
        ShowNoEvent(building);
        return;
    }
    engine::Ref<CityScene> self(this);
    ReplaceClick(building.button, [self, event] {
        if (self) self->OnTotemClick(event);
    });
    // The marker is recounted from the event's children while the event is active.
    if (event->isActive) TotemMarker(event);
}

// Unlike the other two buildings, the portal also has an open and a closed state: it is activated
// here for an active event and deactivated when the countdown ends.
void CityScene::UpdatePortal() {
    DarkPortal* portal = Darkportal.Get();
    EventBuilding building;
    if (portal) {
        building.button = portal->button.Get();
        building.timer = portal->timerUi.Get();
        building.label = portal->label.Get();
    }
    building.levelAllows = [] { return PlayerLevel() >= kPortalLevel; };
    auto event = FindEvent("REGION");
    // An event naming a region the player does not have counts as no event.
    if (event) {
        // A TypeRef that is not a whole number is dropped in the same way as an unknown region, so
        // the building shows the "no event" notice.
        auto id = RegionIdOf(event->TypeRef);
        if (!id || !PlayerRegion(*id)) event = nullptr;
    }
    engine::Ref<DarkPortal> portalRef(portal);
    // Runs from the countdown, possibly after the portal is destroyed, hence the test of the
    // reference.
    auto deactivate = [portalRef] {
        if (portalRef) portalRef->DeactivatePortal();
    };
    if (!ShowEvent(building, event, deactivate, nullptr)) {
        ShowNoEvent(building);
        return;
    }
    engine::Ref<CityScene> self(this);
    ReplaceClick(building.button, [self, event] {
        if (self) self->OnDarkPortalClick(event);
    });
    if (event->isActive && portal) portal->ActivatePortal();
}

// Asks for the trip regions again on each press, so the popup shows the server's current data. A
// failed answer, an empty list, an unreadable id or a region that is not listed opens nothing.
void CityScene::OnTripEventClick(std::shared_ptr<EventRuntime> event) {
    engine::Ref<CityScene> self(this);
    IOManager::Instance().SendNewRequest<ShowTripRestonse>(
        "/api/TripShowRegions", std::make_shared<SimpleData>(), [self, event](std::shared_ptr<ShowTripRestonse> answer) {
            if (!self || !IOManager::ReadBooleanText(answer->Success).value_or(false) || !answer->Regions ||
                answer->Regions->empty())
                return;
            auto id = RegionIdOf(event->TypeRef);
            if (!id) return;
            auto record = std::find_if(answer->Regions->begin(), answer->Regions->end(),
                                       [&](const TripRegionData& r) { return r.ID == *id; });
            if (record == answer->Regions->end()) return;
            // The popup gets its own Region built from the record, which does not depend on the
            // answer staying alive.
            auto region = std::make_shared<Region>(*record);
            CityTargets::OpenPopup(*self, "PopupTripRegion", "the trip", [region](Popup* popup) {
                if (popup) CityHooks::PopulateTripRegion(popup, region);
            });
        });
}

void CityScene::OnTotemClick(std::shared_ptr<EventRuntime> event) {
    auto request = std::make_shared<ShowEventRequest>();
    request->eventID = event->Id;
    engine::Ref<CityScene> self(this);
    IOManager::Instance().SendNewRequest<ShowEventsResponse>(
        "api/ShowEvent", request, [self, event](std::shared_ptr<ShowEventsResponse> answer) {
            // Updates the shared event in place, so that the popup and the later marker check see
            // the new data. Without an event in the answer the popup opens with what is already
            // known.
            if (answer->Event) event->UpdateData(*answer->Event);
            // The player may have moved to another scene while the request ran, so the popup opens
            // on the scene that is current now, and nothing opens if there is none.
            BaseScene* current = GameController::Instance().scene();
            if (!current) return;
            CityTargets::OpenPopup(*current, "PopupEventLeadboard", "the game events", [self, event](Popup* popup) {
                if (!popup) return;
                CityHooks::PopulateEventLeadboard(popup, event);
                // Rewards may have been claimed in the popup, so the marker is counted again when
                // it closes, if the city still exists.
                popup->onClosePopup.AddListener([self, event] {
                    if (self) self->TotemMarker(event);
                });
            });
        });
}

void CityScene::OnDarkPortalClick(std::shared_ptr<EventRuntime> event) {
    if (Player::Instance().AvailableRegions.empty()) return;
    // UpdatePortal binds this click for events whose id can be read; 0 is the fallback if that no
    // longer holds at the press.
    const int regionId = RegionIdOf(event->TypeRef).value_or(0);
    CityTargets::LoadScene("WorldsScene", "the worlds", true, [regionId](BaseScene* worlds) {
        if (worlds) CityHooks::WorldsOpenEventRegion(worlds, regionId);
    });
}

// Marks the ship when the energy of the event's region is full. An answer that fails or lacks the
// region returns early and leaves the marker as it was.
void CityScene::ShipMarker(const ShowTripRestonse& answer, const std::string& typeRef) {
    if (!IOManager::ReadBooleanText(answer.Success).value_or(false) || !answer.Regions || answer.Regions->empty()) return;
    auto id = RegionIdOf(typeRef);
    if (!id) return;
    auto record = std::find_if(answer.Regions->begin(), answer.Regions->end(),
                               [&](const TripRegionData& r) { return r.ID == *id; });
    if (record == answer.Regions->end()) return;
    // Stays false below the ship's level or when the player lacks the energy resource, which hides
    // the marker. With a maximum of 10, an amount of 10 or more shows it and 9 does not.
    bool full = false;
    if (PlayerLevel() >= kShipLevel)
        if (const auto* energy = Player::Instance().namedResources.Find(record->ResourceEnergy); energy && *energy)
            if (auto amount = (*energy)->AmountStat()) full = amount->EffectiveValue() >= amount->MaxValue();
    if (Ship_btn) Ship_btn->ShowBower(full);
}

// One child event with unclaimed rewards is enough to show the marker; null children are skipped.
void CityScene::TotemMarker(const std::shared_ptr<EventRuntime>& event) {
    if (!Totem_btn || !event) return;
    const bool unclaimed = std::any_of(event->Children.begin(), event->Children.end(),
                                       [](const auto& child) { return child && child->hasNotClaimedRewards(); });
    Totem_btn->ShowBower(unclaimed);
}

// Sets two separate markers: the ordinary portal's when the final boss of any of the player's
// regions can be fought, and the dark portal's for the boss of the event's region alone.
void CityScene::PortalMarkers(const std::shared_ptr<EventRuntime>& regionEvent) {
    bool anyReady = false;
    for (const auto& region : Player::Instance().AvailableRegions)
        if (region && region->FinalBoss && region->FinalBoss->IsReadyToFight()) anyReady = true;
    if (Portal_btn) Portal_btn->ShowBower(anyReady);
    if (!Darkportal) return;
    // Each step has to hold: an active event, a readable id, a region the player has, and a boss
    // ready to fight. Otherwise the dark portal's marker is hidden.
    bool eventReady = false;
    if (regionEvent && regionEvent->isActive)
        if (auto id = RegionIdOf(regionEvent->TypeRef))
            if (auto region = PlayerRegion(*id)) eventReady = region->FinalBoss && region->FinalBoss->IsReadyToFight();
    Darkportal->ShowBower(eventReady);
}

}  // namespace Kestrune
