#pragma once
// The scene "WorldsScene", where the campaign is played: the all-worlds map, a region's map and
// the embedded location search replace one another; beside the region map sit the location side
// panel, the wandering-bosses button, the "REGION" event's leaderboard and shop buttons, the
// region offer button and the blessing countdown. The scene is the one owner of the region
// offers' stock: a purchase lowers BuyCount here, once, and the views only redraw (onOffersChanged).
// Main loop only.
#include <memory>

#include "core/controller/BaseScene.h"
#include "engine/event/Event.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "widgets/SideBar.h"
#include "widgets/TimerUI.h"

class LocationDetails;

namespace Kestrune {

class EventRuntime;
class Location;
class Region;
class WorldMapUI;
class WorldsManager;

namespace Shop {
class RuntimeOfferLot;
}  // namespace Shop

class WorldsScene : public BaseScene {
public:
    engine::Ref<WorldsManager> allWorldsMap;
    engine::Ref<engine::ParticleSystem> backParticleSystem;
    engine::Ref<::LocationDetails> locationDetails;
    engine::Ref<engine::GameObject> searchScene;  // the embedded search panel; null without one
    engine::Ref<engine::Transform> mapContent;    // its grandparent is the region map view
    engine::Template mapPrefab;
    engine::Event<> onMapFullyLoaded;
    engine::Ref<Orvenna_Main::Scripts::GUI::SideBar> sideBar;
    engine::Ref<WorldMapUI> WorldMap;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> leadboardButton;
    engine::Ref<engine::Button> shopsButton;
    engine::Ref<Orvenna_Main::TimerUI> BlessedTimerUI;
    engine::Ref<engine::Button> BossesButton;
    engine::Ref<engine::Button> OfferButton;
    engine::Ref<engine::Button> toWorldsMapButton;
    std::shared_ptr<EventRuntime> eventRuntime;
    std::shared_ptr<Region> currentRegion;
    engine::Ref<engine::Button> blessButton;  // usable only while the player has "Bless"
    // Raised after a purchase changed the current region's offers.
    engine::Event<> onOffersChanged;

    static constexpr const char* kSceneName = "WorldsScene";

    void Start() override;
    void OnDestroy() override;

    void GoToWorldInfo(std::shared_ptr<Region> region);
    void UpdateWorldInfo();
    void GoSearch(std::shared_ptr<Location> location);
    void CheckBosses();
    void AfterBuyBooster(int lotID);
    // Shows the all-worlds map (hiding the region map and the side bar).
    void ShowAllWorlds();

    void OnHomeClick();
    void OnBackClick();
    void OnInventoryClick();
    void AddBlessButtonOnClick();

    // The region map view: the grandparent of mapContent.
    engine::GameObject* RegionMapView() const;
    // The first offer with purchases left or without end; null without one.
    static std::shared_ptr<Shop::RuntimeOfferLot> FirstOfferInStock(const Region& region);
    // The player's region of that id; null without one.
    static std::shared_ptr<Region> PlayerRegion(int id);
    // The bar's open button shows the region in the panel; `previous`, the action it gave
    // before, is removed. Returns the new action's handle.
    static engine::ListenerHandle WireOpenButton(Orvenna_Main::Scripts::GUI::SideBar* bar, ::LocationDetails* details,
                                                 std::shared_ptr<Region> region, engine::ListenerHandle previous);
    // A complete region whose reward is unclaimed opens the bar's panel on its claim.
    static void OpenClaimIfDue(Orvenna_Main::Scripts::GUI::SideBar* bar, const Region& region);

    static void RegisterScene();

private:
    // The side bar's own start shows its open button: the all-worlds map hides it again after. A
    // region shown from the loader's callback was wired before the side bar set its buttons up
    // (which drops their runtime actions): it is wired again here.
    engine::Task AfterSideBarStart();
    void HideSideBar();
    void ShowOfferButton(std::shared_ptr<Shop::RuntimeOfferLot> offer);
    void WireEventButtons();
    engine::ListenerHandle bossesListener_{};
    engine::ListenerHandle offerListener_{};
    engine::ListenerHandle openButtonListener_{};
    bool offerSubscribed_ = false;
    bool bossesSubscribed_ = false;
    bool started_ = false;
    bool shownBeforeStart_ = false;
};

// Builds the location side panel on a side bar's own object (the worlds scene's and the trip
// map's); `scene` may be none, a panel without it cannot search.
::LocationDetails* BuildLocationDetails(engine::GameObject* sideBarObject, WorldsScene* scene);

// Registers the worlds scene, its popups and the hooks the city calls into them.
void RegisterWorlds();

}  // namespace Kestrune
