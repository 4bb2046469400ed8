/*
 * Moves the campaign screen between the all-worlds map, one region's map and the embedded search,
 * and keeps the buttons around them in step. GoToWorldInfo is the way into a region: it stores
 * currentRegion, picks the matching event, sets the event, bless and offer buttons, and then has
 * UpdateWorldInfo rebuild the map and side panel from that stored region. GoSearch returns through
 * the same path after asking for fresh regions. Callbacks that use the scene hold an engine::Ref
 * and test it, since answers and events may arrive after the scene is gone. OnDestroy takes back
 * the listeners placed on events shared beyond the scene.
 */
#include "campaign/worlds/WorldsScene.h"

#include <algorithm>
#include <vector>

#include "campaign/CityScene.h"
#include "campaign/CityTargets.h"
#include "campaign/worlds/LocationDetails.h"
#include "campaign/worlds/WorldsHooks.h"
#include "campaign/worlds/WorldsMap.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/hooks/OfferHooks.h"
#include "core/net/IOManager.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutRebuilder.h"
#include "model/campaign/Region.h"
#include "model/events/EventRuntime.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/TimerRuntime.h"
#include "model/shop/RuntimeOfferLot.h"
#include "records/EventRecords.h"
#include "records/ItemRecords.h"
#include "widgets/PopupUseItem.h"

namespace Kestrune {

engine::Hook<void(engine::GameObject*, std::shared_ptr<Region>, std::shared_ptr<Location>, std::function<void()>)>
    WorldsHooks::ShowSearch(std::string("Worlds: the search is not shown (not built yet: the location search); "
                                        "staying on the map"));

namespace {

// Clearing first keeps a single runtime action however often a button is wired: after three region
// visits one tap still opens one popup.
void ReplaceClick(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// A regions answer replaces the player's regions only when it succeeded and carries them.
bool TakeRegions(const ShowRegionsResponse& answer) {
    // Success arrives as text, and text that cannot be read counts as a failure. Both tests must
    // pass before Regions is dereferenced; otherwise the regions already held stay as they are.
    if (!IOManager::ReadBooleanText(answer.Success).value_or(false) || !answer.Regions) return false;
    Player::Instance().UpdateAvailableRegions(*answer.Regions);
    return true;
}

}  // namespace

// Null entries are skipped. GoSearch uses this to pick up a region again by its id after an
// answer, because the pointer it held before may no longer be the one in the player's list.
std::shared_ptr<Region> WorldsScene::PlayerRegion(int id) {
    for (const auto& region : Player::Instance().AvailableRegions)
        if (region && region->ID == id) return region;
    return nullptr;
}

// List order decides, not the amount left: with BuyCount 0, 2 and 5 the second offer is returned.
// An infinite offer qualifies whatever its BuyCount says.
std::shared_ptr<Shop::RuntimeOfferLot> WorldsScene::FirstOfferInStock(const Region& region) {
    for (const auto& offer : region.Offers)
        if (offer && (offer->BuyCount > 0 || offer->IsInfinite)) return offer;
    return nullptr;
}

// Each step up the tree is tested, so a missing mapContent or a tree that is too shallow gives
// null. Callers have to check the result before switching the view.
engine::GameObject* WorldsScene::RegionMapView() const {
    engine::Transform* parent = mapContent ? mapContent->parent() : nullptr;
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    return grand ? grand->gameObject() : nullptr;
}

void WorldsScene::Start() {
    BaseScene::Start();
    // The panel's side bar hides itself when it starts.
    if (sideBar && sideBar->openButton) sideBar->openButton->gameObject()->SetActive(false);
    CheckChat();
    CheckBosses();
    engine::Ref<WorldsScene> self(this);
    bossesListener_ = Player::Instance().AvailableBossesChanged.AddListener([self] {
        if (self) self->CheckBosses();
    });
    // The flag tells OnDestroy that the handle is real; a scene destroyed before its start has
    // nothing to remove.
    bossesSubscribed_ = true;
    // From here on UpdateWorldInfo stops marking regions as shown too early, so the repair in
    // AfterSideBarStart concerns only what came before this point.
    started_ = true;
    StartCoroutine(AfterSideBarStart());
}

engine::Task WorldsScene::AfterSideBarStart() {
    co_await engine::NextFrame{};
    if (allWorldsMap && allWorldsMap->gameObject()->activeSelf() && sideBar && sideBar->openButton)
        sideBar->openButton->gameObject()->SetActive(false);
    // Set by UpdateWorldInfo while started_ was still false. Without it the region was wired after
    // the start, or none was shown, and there is nothing to repeat.
    if (!shownBeforeStart_ || !currentRegion) co_return;
    shownBeforeStart_ = false;
    engine::GameObject* view = RegionMapView();
    // The player may have left the region during the waited frame; opening a claim then would put
    // the panel over another view.
    if (!view || !view->activeSelf()) co_return;
    openButtonListener_ = WireOpenButton(sideBar.Get(), locationDetails.Get(), currentRegion, openButtonListener_);
    // Repeated after the wiring above, because the claim opens through the button's click and
    // needs the region action to be in place.
    OpenClaimIfDue(sideBar.Get(), *currentRegion);
}

engine::ListenerHandle WorldsScene::WireOpenButton(Orvenna_Main::Scripts::GUI::SideBar* bar, ::LocationDetails* details,
                                                   std::shared_ptr<Region> region, engine::ListenerHandle previous) {
    // Nothing is touched when a part is missing, and the old handle is returned, so callers can
    // store the result in every case.
    if (!details || !bar || !bar->openButton) return previous;
    // Removes only the action given earlier. Clearing all listeners here could also take away
    // actions the side bar itself put on the button.
    bar->openButton->onClick.RemoveListener(previous);
    engine::Ref<::LocationDetails> panel(details);
    // The shared pointer keeps the region alive for as long as this action stays on the button,
    // while the panel is held weakly and tested.
    return bar->openButton->onClick.AddListener([panel, region] {
        if (panel) panel->PopulateWithWorld(region);
    });
}

// Opens by invoking the button's click, so WireOpenButton has to run first for the panel to be
// filled with this region. With 5 of 5 cards and the reward not yet obtained the click fires; with
// 4 of 5 it does not.
void WorldsScene::OpenClaimIfDue(Orvenna_Main::Scripts::GUI::SideBar* bar, const Region& region) {
    if (region.CardsForRewardObtained >= region.CardsForRewardCount && !region.RewardCardsObtained && bar &&
        bar->openButton)
        bar->openButton->onClick.Invoke();
}

void WorldsScene::OnDestroy() {
    if (offerSubscribed_) OfferHooks::OfferIsBought.RemoveListener(offerListener_);
    if (bossesSubscribed_) Player::Instance().AvailableBossesChanged.RemoveListener(bossesListener_);
    offerSubscribed_ = bossesSubscribed_ = false;
    BaseScene::OnDestroy();
}

// Runs at the start and again whenever AvailableBossesChanged is raised, so both the count and the
// click action have to be replaceable at any time.
void WorldsScene::CheckBosses() {
    engine::Button* button = BossesButton.Get();
    if (!button) return;
    int present = 0;
    for (const auto& boss : Player::Instance().AvailableBosses)
        if (boss && boss->IsPresent()) ++present;
    engine::Ref<WorldsScene> self(this);
    // The bosses are gathered at the tap rather than captured now, so one that has gone since the
    // last check is not listed.
    ReplaceClick(button, [self] {
        if (!self) return;
        std::vector<std::shared_ptr<BossRuntime>> bosses;
        for (const auto& boss : Player::Instance().AvailableBosses)
            if (boss && boss->IsPresent()) bosses.push_back(boss);
        CityTargets::OpenPopup(*self, "PopupAvailableBosses", "the location panel", [bosses](Popup* popup) {
            if (popup) CityHooks::PopulateAvailableBosses(popup, bosses);
        });
    });
    button->gameObject()->SetActive(present > 0);
}

void WorldsScene::HideSideBar() {
    if (!sideBar) return;
    // Slides out (and goes inactive) rather than switching off at once, so the bar's own start
    // still runs before it is first shown.
    if (sideBar->gameObject()->activeSelf()) sideBar->HidePanel(true);
    if (sideBar->openButton) sideBar->openButton->gameObject()->SetActive(false);
}

void WorldsScene::ShowAllWorlds() {
    if (engine::GameObject* view = RegionMapView()) view->SetActive(false);
    if (searchScene) searchScene->SetActive(false);
    if (allWorldsMap) {
        allWorldsMap->Scene = this;
        allWorldsMap->gameObject()->SetActive(true);
        // A map that is already built is laid out and filled again to show current regions; one
        // that is not built yet is only activated. Positions come before the regions that are
        // placed on them.
        if (allWorldsMap->built()) {
            allWorldsMap->CreateWoldsPositions();
            allWorldsMap->PopulateMapWithWorlds();
        }
    }
    SetActive(backParticleSystem.Get(), true);
    HideSideBar();
}

void WorldsScene::GoToWorldInfo(std::shared_ptr<Region> region) {
    if (!region) return;
    // Stored before anything else, since the steps below and the purchase listener read the region
    // from this field and not from the argument.
    currentRegion = region;
    // Cleared first so that the event of the region shown before does not stay attached to one
    // without an event.
    eventRuntime = nullptr;
    // Events name their region as text, so region 7 matches a TypeRef of "7". The first active
    // match wins.
    const std::string id = std::to_string(region->ID);
    for (const auto& event : Player::Instance().InGameEvents)
        if (event && event->Type == "REGION" && event->TypeRef == id && event->isActive) {
            eventRuntime = event;
            break;
        }
    SetActive(leadboardButton.Get(), bool(eventRuntime));
    if (blessButton) {
        const auto* bless = Player::Instance().namedResources.Find("Bless");
        // The lookup yields a pointer to an entry that may itself be empty, so both levels are
        // tested.
        blessButton->interactable = bless && *bless;
    }
    if (BlessedTimerUI) {
        for (const auto& timer : Player::Instance().Timers)
            if (timer && timer->ID == "BLESSED_TIME") BlessedTimerUI->PopulateWithInfo(timer, true);
    }
    WireEventButtons();
    ShowOfferButton(FirstOfferInStock(*region));
    // Subscribed at most once in the scene's life, at the first region with an offer in stock. The
    // listener works on currentRegion at the time of the purchase, so it needs no rewiring when
    // the region changes.
    if (auto offer = FirstOfferInStock(*region); offer && !offerSubscribed_) {
        engine::Ref<WorldsScene> self(this);
        offerListener_ = OfferHooks::OfferIsBought.AddListener([self](int lotID) {
            if (self) self->AfterBuyBooster(lotID);
        });
        offerSubscribed_ = true;
    }
    if (allWorldsMap) allWorldsMap->gameObject()->SetActive(false);
    SetActive(backParticleSystem.Get(), false);
    if (sideBar && sideBar->openButton) sideBar->openButton->gameObject()->SetActive(true);
    UpdateWorldInfo();
    // Raised last, when WorldMap already points at the new map: the tutor's listener reads that
    // map's last location. It is also raised when no map template was found, so listeners must
    // accept a null WorldMap.
    onMapFullyLoaded.Invoke();
}

void WorldsScene::WireEventButtons() {
    if (!shopsButton) return;
    std::vector<std::string> shops;
    // Only active children of type "SHOP" count. Without an event the list stays empty and the
    // button is hidden.
    if (eventRuntime)
        for (const auto& child : eventRuntime->Children)
            if (child && child->isActive && child->Type == "SHOP") shops.push_back(child->TypeRef);
    shopsButton->gameObject()->SetActive(!shops.empty());
    engine::Ref<WorldsScene> self(this);
    ReplaceClick(shopsButton.Get(), [self, shops] {
        if (!self) return;
        CityTargets::OpenPopup(*self, "PopupShop", "the shop", [shops](Popup* popup) {
            if (popup) CityHooks::PopulateWithShopByList(popup, shops, "");
        });
    });
    auto event = eventRuntime;
    if (!event) return;
    // Captures the event instead of the scene: the answer may arrive after a scene change, so the
    // popup opens on whichever scene is current by then.
    ReplaceClick(leadboardButton.Get(), [event] {
        auto request = std::make_shared<ShowEventRequest>();
        request->eventID = event->Id;
        IOManager::Instance().SendNewRequest<ShowEventsResponse>(
            "api/ShowEvent", request, [event](std::shared_ptr<ShowEventsResponse> answer) {
                // Refreshes the same object that is handed to the popup, so this has to happen
                // before the popup opens.
                if (answer->Event) event->UpdateData(*answer->Event);
                BaseScene* current = GameController::Instance().scene();
                if (!current) return;
                CityTargets::OpenPopup(*current, "PopupEventLeadboard", "the game events", [event](Popup* popup) {
                    if (popup) CityHooks::PopulateEventLeadboard(popup, event);
                });
            });
    });
}

// A null offer hides the button. The click action holds one particular offer, which is why a
// purchase has to call this again with the next one.
void WorldsScene::ShowOfferButton(std::shared_ptr<Shop::RuntimeOfferLot> offer) {
    if (!OfferButton) return;
    OfferButton->gameObject()->SetActive(bool(offer));
    if (!offer) return;
    engine::Ref<WorldsScene> self(this);
    ReplaceClick(OfferButton.Get(), [self, offer] {
        if (self) OfferHooks::ShowOffer(*self, offer);
    });
}

void WorldsScene::AfterBuyBooster(int lotID) {
    if (!currentRegion) return;
    auto& offers = currentRegion->Offers;
    auto it = std::find_if(offers.begin(), offers.end(), [lotID](const auto& o) { return o && o->OfferID == lotID; });
    // A lot that is not in the current region, or one without end, changes no stock and raises no
    // event.
    if (it == offers.end() || (*it)->IsInfinite) return;
    // Works on the region's own list through the reference: a BuyCount of 2 becomes 1 and the
    // offer stays, while 1 becomes 0 and the offer is erased. The iterator must not be used after
    // this line.
    if (--(*it)->BuyCount <= 0) offers.erase(it);
    auto next = FirstOfferInStock(*currentRegion);
    if (next) engine::Log::Write("WE HAVE AN OFFER");
    ShowOfferButton(next);
    // Raised once the stock and the button are settled, so views that redraw now read the new
    // state.
    onOffersChanged.Invoke();
}

void WorldsScene::UpdateWorldInfo() {
    if (!currentRegion || !mapContent) return;
    // The argument true includes inactive maps, so one left in a hidden state is cleared away too.
    for (auto* old : mapContent->gameObject()->GetComponentsInChildren<WorldMapUI>(true)) {
        // Out of the tree at once: a destroyed map must not take the taps meant for the new one.
        old->gameObject()->SetActive(false);
        engine::Object::Destroy(old->gameObject());
    }
    // Tried in order: the art collection, then the resource path built from the region's name,
    // then the template kept in mapPrefab. The first one that yields a WorldMapUI is used.
    std::vector<engine::Template> candidates;
    if (GraphicCollection* art = GameController::Instance().graphics())
        candidates.push_back(art->GetWorldMapPrefab(currentRegion->GraphicPartName));
    candidates.push_back(engine::Resources::Load("_graphic/WorldsPrefabs/" + currentRegion->GraphicPartName));
    candidates.push_back(mapPrefab);
    if (engine::GameObject* view = RegionMapView()) view->SetActive(true);
    // A template without a region map on it (another art piece under that name) counts as none.
    WorldMapUI* map = nullptr;
    for (const auto& candidate : candidates) {
        if (!candidate) continue;
        map = engine::Instantiate<WorldMapUI>(candidate, mapContent.Get());
        if (!map) continue;
        mapPrefab = candidate;
        break;
    }
    WorldMap = map;
    auto region = currentRegion;
    if (!started_) shownBeforeStart_ = true;
    // Done before the check for a map, so a region without any usable template still gets its side
    // panel and a working open button.
    if (locationDetails) {
        locationDetails->PopulateWithWorld(region);
        openButtonListener_ = WireOpenButton(sideBar.Get(), locationDetails.Get(), region, openButtonListener_);
    }
    if (!map) {
        engine::Log::Write("Worlds: no region map template for \"" + region->GraphicPartName + "\"");
        return;
    }
    map->PopulateWithInfoWorld(region, locationDetails.Get(), false);
    map->gameObject()->SetActive(true);
    if (searchScene) searchScene->SetActive(false);
    // The height and the anchor position read below are only right once the layout is settled, so
    // it is rebuilt now instead of being left for later.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(mapContent.Get()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    if (map->lastLocation) {
        auto* mapRect = dynamic_cast<engine::RectTransform*>(map->transform());
        engine::Transform* anchor = map->lastLocation->transform()->parent();
        const float h = mapRect ? mapRect->rect().height : 0;
        const float y = anchor ? anchor->localPosition.y : 0;
        // Scrolls the last open row to a fixed place on the screen. With a map 1400 high and an
        // anchor at -560 the content goes to 1400 + 560 + 500 = 2460; an anchor at -80 gives 1980,
        // so higher rows pull the content down.
        mapContent->localPosition = {0, h - y + 500, mapContent->localPosition.z};
    }
    // The size test guards the index. An offer pops up by itself only while the region's second
    // location is still closed.
    if (region->Locations.size() > 1 && !region->Locations[1]->Available && !region->Offers.empty())
        if (auto offer = FirstOfferInStock(*region)) OfferHooks::ShowOffer(*this, offer);
    OpenClaimIfDue(sideBar.Get(), *region);
}

void WorldsScene::GoSearch(std::shared_ptr<Location> location) {
    if (!searchScene) {
        // Still goes through the hook when there is no panel, passing null, so the hook decides
        // what is reported; the map on screen is left untouched.
        WorldsHooks::ShowSearch(nullptr, currentRegion, location, nullptr);
        return;
    }
    if (engine::GameObject* view = RegionMapView()) view->SetActive(false);
    if (allWorldsMap) allWorldsMap->gameObject()->SetActive(false);
    searchScene->SetActive(true);
    HideSideBar();
    engine::Ref<WorldsScene> self(this);
    WorldsHooks::ShowSearch(searchScene.Get(), currentRegion, location, [self] {
        IOManager::Instance().SendNewRequest<ShowRegionsResponse>(
            "/api/ShowRegions", std::make_shared<SimpleData>(), [self](std::shared_ptr<ShowRegionsResponse> answer) {
                // The regions belong to the player, so they are taken even if the scene is gone.
                // The result is ignored on purpose of the return: after a failed answer the region
                // held before is shown again.
                TakeRegions(*answer);
                if (!self) return;
                if (self->allWorldsMap) self->allWorldsMap->gameObject()->SetActive(false);
                auto shown = self->currentRegion ? PlayerRegion(self->currentRegion->ID) : nullptr;
                self->GoToWorldInfo(shown ? shown : self->currentRegion);
            });
    });
}

void WorldsScene::OnHomeClick() {
    // Sent alongside the scene change. The callback captures nothing from this scene, so the
    // answer can be used after it has been left.
    IOManager::Instance().SendHiddenRequest<ShowRegionsResponse>(
        "/api/ShowRegions", std::make_shared<SimpleData>(),
        [](std::shared_ptr<ShowRegionsResponse> answer) { TakeRegions(*answer); });
    CityTargets::LoadScene("City", "the city", false);
}

void WorldsScene::OnBackClick() {
    if (engine::GameObject* view = RegionMapView()) view->SetActive(false);
    if (allWorldsMap) {
        // Activated before it is laid out and filled, the same order as in ShowAllWorlds.
        allWorldsMap->gameObject()->SetActive(true);
        allWorldsMap->CreateWoldsPositions();
        allWorldsMap->PopulateMapWithWorlds();
    }
    SetActive(backParticleSystem.Get(), true);
    HideSideBar();
}

void WorldsScene::OnInventoryClick() {
    CityTargets::OpenPopup(*this, "PopupInventory", "the inventory", [](Popup* popup) {
        if (popup) CityHooks::PopulateInventory(popup);
    });
}

void WorldsScene::AddBlessButtonOnClick() {
    const auto* found = Player::Instance().namedResources.Find("Bless");
    if (!found || !*found) return;
    auto bless = *found;
    engine::Ref<WorldsScene> self(this);
    OpenPopup<PopupUseItem>("PopupUseItem", [self, bless](PopupUseItem* popup) {
        if (!popup || !self) return;
        popup->PopulateWithInfo(bless, bless->description, "", UseItemTypes::BUY_AND_USE);
        // Set after PopulateWithInfo, which was given the plain description, so that the longer
        // text is the one left standing.
        if (popup->Message)
            popup->Message->SetText(bless->description + GameController::Instance().GetTranslate("Use it to activate Bonus!"));
        // Hands the popup the very timer the scene's countdown shows, so both count the same
        // blessing. Without a running one the popup's timer is left alone.
        if (self->BlessedTimerUI && self->BlessedTimerUI->Timer && popup->Timer) {
            popup->Timer->PopulateWithInfo(self->BlessedTimerUI->Timer, true);
            engine::Log::Write("Timers Player timers count = " + std::to_string(Player::Instance().Timers.size()));
        }
    });
}

}  // namespace Kestrune
