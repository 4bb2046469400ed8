#pragma once
// The two screens of a trip region: the popup "PopupTripRegion" (one row per location, the final
// boss, the event's leaderboard and shops, the region's energy) and the scene "TripScene" (the
// region drawn as a map with the same event, shop and energy elements). Main loop only.
#include <memory>
#include <string>

#include "core/controller/BaseScene.h"
#include "core/popups/Popup.h"
#include "engine/event/Event.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class IndicatingBar;
class LocationDetails;
namespace Orvenna_Main {
class TimerUI;
}
namespace Orvenna_Main::Scripts::GUI {
class SideBar;
}
namespace Kestrune {
class EventRuntime;
class Location;
class Region;
class ResourceRuntime;
class WorldMapUI;
}  // namespace Kestrune

// "N%" of a location's progress: the integer ceiling of 100 * steps / total; a board with no
// finish cell (total 0 or less) counts as finished.
int TripProgressPercent(int playerSteps, int totalSteps);

class LocationPanelUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Text> sliderText;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> locker;
    std::shared_ptr<Kestrune::Location> Location;
    std::shared_ptr<Kestrune::ResourceRuntime> _resource;

    void PopulateWithInfo(std::shared_ptr<Kestrune::Location> location,
                          std::shared_ptr<Kestrune::ResourceRuntime> resourceRuntime);
    void ShowRestartPopup();
    bool finished() const;
};

class PopupTripRegion : public Popup {
public:
    engine::Template locationPrefab;
    engine::Template bossPrefab;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> leaderBordButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<IndicatingBar> energyIndicator;
    engine::Ref<Orvenna_Main::TimerUI> energyTimer;
    engine::Ref<engine::GameObject> bower;
    std::shared_ptr<Kestrune::EventRuntime> _eventRuntime;
    std::shared_ptr<Kestrune::Region> _region;

    static constexpr const char* kTemplate = "PopupTripRegion";

    void PopulateWithInfo(std::shared_ptr<Kestrune::Region> region);
    void OnHomeButtonClick();
};

class TripScene : public BaseScene {
public:
    engine::Ref<engine::GameObject> allWorldsMap;
    engine::Ref<engine::GameObject> backParticleSystem;
    engine::Ref<::LocationDetails> locationDetails;
    engine::Ref<engine::Transform> mapContent;
    engine::Template mapPrefab;
    engine::Ref<Orvenna_Main::Scripts::GUI::SideBar> sideBar;
    engine::Ref<engine::Button> leadboardButton;
    engine::Ref<engine::Button> shopsButton;
    engine::Ref<IndicatingBar> energyIndicator;
    engine::Ref<Orvenna_Main::TimerUI> energyTimer;
    engine::Ref<engine::GameObject> bower;
    engine::Ref<Kestrune::WorldMapUI> WorldMap;
    std::shared_ptr<Kestrune::EventRuntime> _eventRuntime;
    engine::Event<> onMapFullyLoaded;

    static constexpr const char* kSceneName = "TripScene";

    void Start() override;
    void GoToWorldInfo(std::shared_ptr<Kestrune::Region> region);
    void OnHomeClick();

private:
    // A region shown from the loader's callback was wired before the side bar set its buttons up
    // (which drops their runtime actions): it is wired again once the bar has started.
    engine::Task AfterSideBarStart();
    std::shared_ptr<Kestrune::Region> shownBeforeStart_;
    bool started_ = false;
    engine::ListenerHandle openButtonListener_{};
};

namespace TripScreens {
// The leaderboard and shop buttons of a trip event (shared by the popup and the scene).
void WireEventButtons(BaseScene* scene, std::shared_ptr<Kestrune::EventRuntime> event, engine::Button* leaderboard,
                      engine::Button* shops);
// The energy bar, its recovery timer and the full-energy marker.
void ShowEnergy(const std::shared_ptr<Kestrune::ResourceRuntime>& energy, IndicatingBar* bar,
                Orvenna_Main::TimerUI* timer, engine::GameObject* bower);
void RegisterTemplates();
}  // namespace TripScreens
